#pragma once

#include <type_traits>

#include "Scripts/Misc/Easing.h"

// Timed changes, to await or to start. Each begins from the value that it finds when it first runs, takes its first
// step at once and lands exactly on its end. Unless told otherwise, movements ease by sine and the rest by smoothstep.

using Ease = float (*)(float);

/// A parameter that is converted to `T` and has no say in what `T` is.
template <class T>
using Given = std::type_identity_t<T>;

/// `Lerp` that is exact at 1.
template <class T>
T Mix(T start, T end, float share) {
    return share == 1 ? end : Lerp(start, end, share);
}

/// A curved way between two points, whose middle is drawn aside by `pull`.
struct Arc {
    Vec2 start, end, pull;

    Vec2 At(float share) const {
        return share == 1 ? end : QuadraticBezier(start, (start + end) / 2.0f + pull, end, share);
    }
};

/// Hands `set` each value on the way: a number, a point or a colour.
template <class T>
Routine C_ValueChange(T start, Given<T> end, float seconds, Given<std::function<void(T)>> set, Ease ease = SmoothStep) {
    static_assert(!std::is_integral_v<T>, "write the start as 0.0f, not 0");
    return Tween(seconds, [=](float t) { set(t < 1 ? Lerp(start, end, ease(t)) : end); });
}

/// `C_FieldChange(camera, &CameraMovement::right, 1, 5)`
template <class Owner, class T>
Routine C_FieldChange(Given<Ref<Owner>> owner, T Owner::*field, Given<T> end, float seconds, Ease ease = SmoothStep) {
    co_await C_ValueChange((*owner).*field, end, seconds, [&](T value) { (*owner).*field = value; }, ease);
}

/// Of a canvas group, a skeleton, an image or any other renderer.
template <class T>
Routine C_AlphaChange(Ref<T> target, float endAlpha, float seconds, Ease ease = SmoothStep) {
    co_await C_ValueChange(
        target->Alpha(), endAlpha, seconds, [&](float alpha) { target->SetAlpha(alpha); }, ease);
}

Routine C_ColorChange(Ref<Renderer> target, Color endColor, float seconds, Ease ease = SmoothStep);
Routine C_VolumeChange(Ref<AudioSource> source, float endVolume, float seconds, Ease ease = SmoothStep);
Routine C_ScaleChange(Ref<Node> target, Vec2 endScale, float seconds, Ease ease = SmoothStep);
Routine C_ScaleChange(Ref<Node> target, float endScale, float seconds, Ease ease = SmoothStep);

/// In the world.
Routine C_Move(Ref<Node> target, Vec2 endPos, float seconds, Ease ease = Easing::InOutSine);
Routine C_CurvedMove(Ref<Node> target, Vec2 endPos, Vec2 pull, float seconds, Ease ease = Easing::InOutSine);
/// In the parent's space, which is the one to use on a canvas.
Routine C_LocalMove(Ref<Node> target, Vec2 endPos, float seconds, Ease ease = Easing::InOutSine);
Routine C_LocalCurvedMove(Ref<Node> target, Vec2 endPos, Vec2 pull, float seconds, Ease ease = Easing::InOutSine);
/// To a local angle, the shorter way round.
Routine C_Turn(Ref<Node> target, float endAngle, float seconds, Ease ease = Easing::InOutSine);
/// Swells it to `scale`, quickly (out-quart), and back to scale 1 (smoothstep): once, to point at it.
Routine C_Swell(Ref<Node> target, float scale, float outSeconds, float backSeconds);
/// Rocks it to and fro about its local angle, dying away, as a thing that will not go: a "no". It ends where it began.
Routine C_Refuse(Ref<Node> target, float degrees, float seconds);

/// Puts an item into a hand or a holder, and glides it to its place there; with an angle, it also turns to that.
Routine C_ItemMoveInHand(Ref<Node> itemT, Ref<Node> handT, Vec2 endPos, float seconds);
Routine C_ItemMoveInHand(Ref<Node> itemT, Ref<Node> handT, Vec2 endPos, float endAngle, float seconds);

/// At a steady `rate` a second rather than in a set time. It ends a frame after it has arrived.
Routine C_Approach(float start, float end, float rate, std::function<void(float)> set);
