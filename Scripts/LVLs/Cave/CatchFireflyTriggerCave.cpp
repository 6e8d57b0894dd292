/*
 * Blinks a firefly in and out, opening its tap zone as it lights up, and answers a tap in one of
 * two ways. With a broken lantern the hero only holds it up and the blinking goes on. With a
 * mended one the blinking stops, the glow flies to the lantern and the lantern counts the catch.
 */
#include "Scripts/LVLs/Cave/CatchFireflyTriggerCave.h"

COMPONENT(CatchFireflyTriggerCave);

namespace {
constexpr Vec2 kBlinkSeconds{1, 3};
}  // namespace

void CatchFireflyTriggerCave::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(fireflySA, lanternT, lanternFireflysPuzzleTrigger, Optional(poolSR));
}

void CatchFireflyTriggerCave::Start() {
    ActionObjectBee::Start();
    srArray = fireflySA->node->GetAllInChildren<SpriteRenderer>();
    bfArray = fireflySA->node->GetAllInChildren<BoneFollower>();
    SetGlow(0);
    if (poolSR) poolAlpha = poolSR->color.a;
    triggerCollider = goCollider;
    triggerCollider->SetEnabled(false);
    actionObjectGO->SetActive(false);
}

void CatchFireflyTriggerCave::OpenZone(bool isOpen) {
    // Before activation the collider is left as Start set it, which is off.
    if (isActivated) triggerCollider->SetEnabled(isOpen);
}

void CatchFireflyTriggerCave::SetShine(float alpha) {
    fireflySA->SetAlpha(alpha);
    // The pool's own alpha is the ceiling: one that starts at 0.4 is at 0.2 when the firefly is
    // half lit.
    if (poolSR) poolSR->color = poolSR->color.WithAlpha(poolAlpha * alpha);
}

void CatchFireflyTriggerCave::SetGlow(float alpha) {
    for (SpriteRenderer* glow : srArray) glow->color = {1, 1, 1, alpha};
}

Routine CatchFireflyTriggerCave::C_Blinck() {
    co_await Seconds(1);
    OpenZone(true);
    while (true) {
        co_await Seconds(Random::Range(kBlinkSeconds));
        // The zone shuts before the fade out and opens before the fade in, so a tap counts from
        // the first glimmer but not on a dying one.
        OpenZone(false);
        co_await C_SkeletonAlphaChange(1, 0);
        co_await Seconds(Random::Range(kBlinkSeconds));
        OpenZone(true);
        co_await C_SkeletonAlphaChange(0, 1);
    }
}

void CatchFireflyTriggerCave::StartAction() {
    // The blink loop has to end before a catch, or it would light the firefly again after C_Action
    // has hidden it.
    if (!isBrokenLantern) StopAllRoutines();
    StartRoutine(isBrokenLantern ? C_ActionBroken() : C_Action());
}

TrackEntry CatchFireflyTriggerCave::RaiseLantern() {
    player->Freez();
    triggerCollider->SetEnabled(false);
    player->Direction(node->Position().x);
    return player->skeletonAnimation->Play(1, "use_lantern");
}

Routine CatchFireflyTriggerCave::C_ActionBroken() {
    co_await RaiseLantern();
    player->UnFreez();
    triggerCollider->SetEnabled(true);
}

Routine CatchFireflyTriggerCave::C_Action() {
    RaiseLantern();
    co_await Seconds(2);  // he holds it out as a lure

    SetShine(0);
    // A follower left on would pull its sprite back to the bone during the flight.
    for (BoneFollower* follower : bfArray) follower->SetEnabled(false);
    for (const SpriteRenderer* glow : srArray) StartRoutine(C_Catch(glow->node));
    // Clear since Start, the glow jumps to full here and fades over the same second in which
    // C_Catch carries it.
    StartRoutine(C_SpriteRendererAlphaChange(1, 0));
    co_await Seconds(1);

    lanternFireflysPuzzleTrigger->GetFirefly();
    co_await Seconds(1);

    player->UnFreez();
    fireflySA->node->SetActive(false);
    actionObjectGO->SetActive(false);
}

Routine CatchFireflyTriggerCave::C_SkeletonAlphaChange(float startA, float endA) {
    return C_ValueChange(startA, endA, 0.5f, [this](float alpha) { SetShine(alpha); });
}

Routine CatchFireflyTriggerCave::C_SpriteRendererAlphaChange(float startA, float endA) {
    return C_ValueChange(startA, endA, 1, [this](float alpha) { SetGlow(alpha); });
}

Routine CatchFireflyTriggerCave::C_Catch(Ref<Node> fireflyT) {
    return Tween(1, [this, fireflyT, start = fireflyT->Position()](float t) {
        // The lantern's position is read at each step, so the glow still lands if the hand moves.
        fireflyT->SetPosition(Mix(start, lanternT->Position(), Easing::InOutSine(t)));
    });
}
