/*
 * Turns a screw after the pointer until it has made its turns, then drops it. It ignores drags
 * until the last key sets `isActive`. Dragging only stores a target point, while C_Rotate does the
 * turning frame by frame and calls Win at the end. The door is told before the fall begins, so its
 * count does not wait for the animation.
 */
#include "Scripts/LVLs/CaveInside/Puzzle/Door/ScrewDoorPuzzleCaveInside.h"

COMPONENT(ScrewDoorPuzzleCaveInside);

void ScrewDoorPuzzleCaveInside::Describe(Fields& fields) {
    FIELDS(gameScrewGO);
}

// The overlay may have closed in the middle of its fall.
void ScrewDoorPuzzleCaveInside::OnEnable() {
    // `canvasGroup` is empty until Start has run. Its raycasts go off as the fall begins, so they
    // mark a fallen screw that must stay unseen.
    if (canvasGroup && !canvasGroup->blocksRaycasts) canvasGroup->alpha = 0;
}

void ScrewDoorPuzzleCaveInside::Start() {
    doorPuzzleCaveInside = node->GetInParents<DoorPuzzleCaveInside>();
    screwAS = doorPuzzleCaveInside->screwAS;
    canvasGroup = node->Get<CanvasGroup>();
}

void ScrewDoorPuzzleCaveInside::ScrewPrepare(int turns, int direction) {
    turnCount = turns;
    direct = direction;
}

void ScrewDoorPuzzleCaveInside::OnBeginDrag(const PointerEvent& event) {
    if (!isActive) return;
    screwAS->node->SetLocalPosition(node->LocalPosition());
    screwAS->Play();
    // Sets the target before C_Rotate first reads it.
    OnDrag(event);
    RestartRoutine(turning, C_Rotate());
}

void ScrewDoorPuzzleCaveInside::OnDrag(const PointerEvent& event) {
    if (isActive) targetPos = node->ToWorld(event.In(*node));
}

void ScrewDoorPuzzleCaveInside::OnEndDrag(const PointerEvent&) {
    if (isActive) StopTurning();
}

void ScrewDoorPuzzleCaveInside::StopTurning() {
    screwAS->Stop();
    turning.Stop();
}

Routine ScrewDoorPuzzleCaveInside::C_Rotate() {
    constexpr float kMostBackwards = 45;
    constexpr float kSoundPerFrameSecond = 100;
    const auto sign = static_cast<float>(direct);
    while (true) {
        // The handle hangs down at angle 0, so a pointer straight below, at -90 degrees, asks for
        // no turn.
        const float handleAtPointer = AngleOf(targetPos - node->Position()) + 90;
        // Takes the shorter way round, by a share equal to the frame time: a gap of 90 degrees at
        // 60 frames a second gives 1.5 degrees.
        const float step = Clamp01(Time::Delta()) * DeltaAngle(node->Angle(), handleAtPointer);
        screwAS->pitch = kSoundPerFrameSecond * Time::Delta();
        screwAS->volume = Clamp01(screwAS->pitch);
        // `sign` makes the wanted direction positive. Steps that would take it 45 degrees or more
        // behind the start are dropped.
        if ((angle + step) * sign > -kMostBackwards) {
            angle += step;
            node->SetAngle(node->Angle() + step);
            // `angle` adds up over whole turns and separate drags, so two turns need more than 720
            // degrees.
            if (angle * sign > static_cast<float>(turnCount) * 360) co_return Win();
        }
        co_await NextFrame();
    }
}

void ScrewDoorPuzzleCaveInside::Win() {
    isActive = false;  // or another pointer could count it again
    StopTurning();
    doorPuzzleCaveInside->CheckWin();
    StartRoutine(C_Fall());
    gameScrewGO->SetActive(false);
}

Routine ScrewDoorPuzzleCaveInside::C_Fall() {
    constexpr Vec2 kDrop{0, -500};
    canvasGroup->blocksRaycasts = false;
    const Vec2 start = node->LocalPosition();
    const float startAngle = node->Angle();
    // It tumbles on by 10 to 90 degrees in the direction in which it was unscrewed.
    const auto tumble = static_cast<float>(direct * Random::Range(10, 90));
    co_await C_ValueChange(
        0.0f, 1, kFallSeconds,
        [&](float share) {
            node->SetLocalPosition(start + kDrop * share);
            node->SetAngle(startAngle + tumble * share);
            canvasGroup->alpha = 1 - share;
        },
        Easing::InSine);
}
