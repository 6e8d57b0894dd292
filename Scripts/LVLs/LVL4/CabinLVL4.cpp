#include "Scripts/LVLs/LVL4/CabinLVL4.h"

#include "Scripts/ActionObject/ActiveAreaIcon.h"
#include "Scripts/Misc/Tweens.h"

COMPONENT(CabinLVL4);

namespace {
constexpr float kCaterpillarSeconds = 5;
/// The box's pointing: a swell, its ease back, and a rest. The light is small, and swells more than the dial.
constexpr float kLightPointScale = 1.5f, kDialPointScale = 1.2f;
constexpr float kPointSeconds = 0.15f, kPointBackSeconds = 0.3f, kPointRestSeconds = 0.9f;
/// After the calming, it waits until the owl has given his advice and a moment more.
constexpr float kAfterAdviceSeconds = 0.6f;
}  // namespace

void CabinLVL4::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(cabinSA, caterpilarSA, owlSA, flyPigSA, elevatorPuzzleLVL4, elevatorBeeCollider, Optional(tapRhythm));
}

void CabinLVL4::Start() {
    ActionObjectBee::Start();
    elevatorBeeCollider->SetEnabled(false);
    marker = node->Parent()->GetInChildren<ActiveAreaIcon>();
    owlSA->Play(0, "move");
    owlSA->Queue(0, "idle", /*looping=*/true);
}

void CabinLVL4::StartAction() {
    goCollider->SetEnabled(false);
    if (inside) {
        // Out while the caterpillar peeps is the first of the two steps that his thought shows: it ticks that step,
        // asks for the next, and jolts the twig.
        if (state == Caterpillar::Shown) {
            cabinSA->Play(1, "think-in");
            StartRoutine(C_Wobble());
        }
        StartRoutine(C_OutsideAction());
    } else {
        StartRoutine(C_InsideAction());
        ShakeTree();
    }
    inside = !inside;
}

void CabinLVL4::ShakeTree() {
    if (state == Caterpillar::Hidden) {
        caterpilarSA->Play(0, "show");
        StartRoutine(C_CaterpilarTimer());
        state = Caterpillar::Shown;
        // His thought asks for out and straight back in, a numbered step each, before its time runs out with the
        // caterpillar.
        cabinSA->Play(1, "think");
        cabinSA->Play(2, "think-time");
        TapRhythm::Invite(marker.Get(), tapRhythm.Get(), true);
    } else if (state == Caterpillar::Shown) {
        caterpilarSA->Play(0, "cutscene");
        owlAdvice = owlSA->Play(0, "cutscene");
        flyPigSA->ClearTracks();
        flyPigSA->Play(0, "cutscene");
        elevatorPuzzleLVL4->isAngry = false;
        state = Caterpillar::Done;
        TapRhythm::Invite(marker.Get(), tapRhythm.Get(), false);
        cabinSA->Play(1, "think-done");
        cabinSA->Empty(2, 0);
        RestartRoutine(pointing, C_PointAtBox());
    }
}

Routine CabinLVL4::C_InsideAction() {
    // Calm already before this entry: this is no entry that calms the pig, whose cutscene has the screen to itself.
    const bool wasCalm = state == Caterpillar::Done;
    player->Freez(/*isHide=*/true);
    player->FaceRight();
    co_await cabinSA->Play(0, "inside");
    if (elevatorPuzzleLVL4->state == ElevatorPuzzleLVL4::State::Down) elevatorBeeCollider->SetEnabled(true);
    if (wasCalm) RestartRoutine(pointing, C_PointAtBox());
    goCollider->SetEnabled(true);
}

Routine CabinLVL4::C_OutsideAction() {
    elevatorBeeCollider->SetEnabled(false);
    StopPointing();
    co_await cabinSA->Play(0, "outside");
    player->FaceLeft();
    player->UnFreez();
    goCollider->SetEnabled(true);
}

Routine CabinLVL4::C_Wobble() {
    const bool completed = co_await caterpilarSA->Play(1, "wobble");
    if (completed) caterpilarSA->Empty(1, 0.1f);
}

Routine CabinLVL4::C_CaterpilarTimer() {
    co_await Seconds(kCaterpillarSeconds);
    if (state == Caterpillar::Done) co_return;
    state = Caterpillar::Hidden;
    TapRhythm::Invite(marker.Get(), tapRhythm.Get(), false);
    cabinSA->Play(1, "unthink");
    cabinSA->Empty(2, 0);
}

Routine CabinLVL4::C_PointAtBox() {
    if (owlAdvice && !owlAdvice.IsComplete()) {
        co_await owlAdvice;
        co_await Seconds(kAfterAdviceSeconds);
    }
    while (inside && elevatorPuzzleLVL4->state != ElevatorPuzzleLVL4::State::Down) {
        const bool isUnsolved = elevatorPuzzleLVL4->state == ElevatorPuzzleLVL4::State::Unsolved;
        pointedT =
            isUnsolved ? Ref<Node>(elevatorPuzzleLVL4->gameLightSR->node) : elevatorPuzzleLVL4->gameButtonsPanelT;
        co_await C_Swell(pointedT, isUnsolved ? kLightPointScale : kDialPointScale, kPointSeconds, kPointBackSeconds);
        co_await Seconds(kPointRestSeconds);
    }
}

void CabinLVL4::StopPointing() {
    pointing.Stop();
    if (pointedT) pointedT->SetLocalScale(1);
}
