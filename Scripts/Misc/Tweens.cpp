/*
 * Reads a start value from a node, renderer or sound source, then hands eased values to a setter
 * until the end is reached. The straight moves are the curved ones without a pull. Routines whose
 * setters capture by reference await the tween themselves, which keeps the captured parameters and
 * locals alive in the coroutine's frame.
 */
#include "Scripts/Misc/Tweens.h"

Routine C_ColorChange(Ref<Renderer> target, Color endColor, float seconds, Ease ease) {
    return C_FieldChange(target, &Renderer::color, endColor, seconds, ease);
}

Routine C_VolumeChange(Ref<AudioSource> source, float endVolume, float seconds, Ease ease) {
    return C_FieldChange(source, &AudioSource::volume, endVolume, seconds, ease);
}

Routine C_ScaleChange(Ref<Node> target, Vec2 endScale, float seconds, Ease ease) {
    co_await C_ValueChange(
        target->LocalScale(), endScale, seconds, [&](Vec2 to) { target->SetLocalScale(to); }, ease);
}

Routine C_ScaleChange(Ref<Node> target, float endScale, float seconds, Ease ease) {
    return C_ScaleChange(target, Vec2(endScale), seconds, ease);
}

Routine C_Move(Ref<Node> target, Vec2 endPos, float seconds, Ease ease) {
    // Without a pull the control point is the midpoint, and the curve becomes an even, straight
    // line: share 0.25 is a quarter of the way.
    return C_CurvedMove(target, endPos, Vec2(0), seconds, ease);
}

Routine C_CurvedMove(Ref<Node> target, Vec2 endPos, Vec2 pull, float seconds, Ease ease) {
    // The control point weighs 0.5 at half way, so the curve bends by half the pull: (0, 2) passes
    // 1 above the midpoint.
    const Arc arc{target->Position(), endPos, pull};
    co_await C_ValueChange(
        0.0f, 1, seconds, [&](float share) { target->SetPosition(arc.At(share)); }, ease);
}

Routine C_LocalMove(Ref<Node> target, Vec2 endPos, float seconds, Ease ease) {
    return C_LocalCurvedMove(target, endPos, Vec2(0), seconds, ease);
}

Routine C_LocalCurvedMove(Ref<Node> target, Vec2 endPos, Vec2 pull, float seconds, Ease ease) {
    const Arc arc{target->LocalPosition(), endPos, pull};
    co_await C_ValueChange(
        0.0f, 1, seconds, [&](float share) { target->SetLocalPosition(arc.At(share)); }, ease);
}

Routine C_Turn(Ref<Node> target, float endAngle, float seconds, Ease ease) {
    // From 350 to 10 the shorter turn is +20, so the blend runs from -10 to 10 instead of back
    // through 180.
    const float startAngle = endAngle - DeltaAngle(target->LocalAngle(), endAngle);
    co_await C_ValueChange(
        startAngle, endAngle, seconds, [&](float angle) { target->SetLocalAngle(angle); }, ease);
}

Routine C_Swell(Ref<Node> target, float scale, float outSeconds, float backSeconds) {
    co_await C_ScaleChange(target, scale, outSeconds, Easing::OutQuart);
    co_await C_ScaleChange(target, 1, backSeconds);
}

Routine C_Refuse(Ref<Node> target, float degrees, float seconds) {
    constexpr float kRocks = 3;
    const float rest = target->LocalAngle();
    // Three full swings that die away: with 10 degrees, the first peak is near share 1/12, at 10 *
    // 11/12, about 9.2.
    co_await C_ValueChange(
        0.0f, 1, seconds,
        [&](float share) { target->SetLocalAngle(rest + degrees * (1 - share) * std::sin(share * kRocks * 2 * kPi)); },
        Easing::Linear);
    target->SetLocalAngle(rest);
}

Routine C_ItemMoveInHand(Ref<Node> itemT, Ref<Node> handT, Vec2 endPos, float seconds) {
    itemT->SetParent(handT);
    co_await C_LocalMove(itemT, endPos, seconds);
}

Routine C_ItemMoveInHand(Ref<Node> itemT, Ref<Node> handT, Vec2 endPos, float endAngle, float seconds) {
    itemT->SetParent(handT);
    // Read after SetParent, so that the start is in the hand's space, as endPos is.
    const Vec2 startPos = itemT->LocalPosition();
    const float startAngle = endAngle - DeltaAngle(itemT->LocalAngle(), endAngle);
    co_await Tween(seconds, [&](float t) {
        itemT->SetLocalPosition(Mix(startPos, endPos, Easing::InOutSine(t)));
        itemT->SetLocalAngle(Mix(startAngle, endAngle, Easing::InOutSine(t)));
    });
}

Routine C_Approach(float start, float end, float rate, std::function<void(float)> set) {
    // MoveTowards stops at the end, so the exact comparison can finish the loop, given a rate
    // above 0. If start equals end, set is not called.
    for (float value = start; value != end;) {
        value = MoveTowards(value, end, rate * Time::Delta());
        set(value);
        co_await NextFrame();
    }
}
