/*
 * Pairs each knob with the wheel of the same index, and lends the main camera to the projector
 * while the console is open. A click goes through HologramChange to C_RotateHologram, and the
 * shared `isAction` flag lets one wheel turn at a time. PreparePuzzle must run first, since it
 * stores the camera settings that PrepareClosePuzzle puts back.
 */
#include "Scripts/LVLs/Airplane/Puzzle/Holograf/HolografPuzzleAirplane.h"

COMPONENT(HolografPuzzleAirplane);

void HolografPuzzleAirplane::Describe(Fields& fields) {
    Puzzle::Describe(fields);
    FIELDS(holografSA, gameHologramsT, colorArray, changeAC);
}

void HolografPuzzleAirplane::PreparePuzzle() {
    cameraMovement = Camera::Main()->node->GetInParents<CameraMovement>();
    defOffset = cameraMovement->offset;
    defOrthographicSize = cameraMovement->orthographicSize;

    for (const Ref<Interactable> knob : node->GetAllInChildren<Interactable>()) {
        // The count before the push is this knob's index, so `gameHologramsT` needs a child and
        // `colorArray` a colour for each knob.
        const int index = hologramArray.Count();
        knob->OnClick(this, [this, index] { HologramChange(index); });
        const Ref<Node> wheel = gameHologramsT->Child(index)->Child(0);
        for (const Ref<Image> image : wheel->GetAllInChildren<Image>()) image->color = colorArray[index];
        hologramArray.push_back({wheel, knob->node});
    }
}

void HolografPuzzleAirplane::PrepareActivePuzzle() {
    constexpr Vec2 kViewOffset{4, 4};
    constexpr float kViewSize = 6;

    cameraMovement->targetT = holografSA->node;
    cameraMovement->offset = kViewOffset;
    cameraMovement->orthographicSize = kViewSize;
}

void HolografPuzzleAirplane::PrepareClosePuzzle() {
    cameraMovement->targetT = player->node;
    cameraMovement->offset = defOffset;
    cameraMovement->orthographicSize = defOrthographicSize;
}

void HolografPuzzleAirplane::HologramChange(int index) {
    if (isAction) return;
    PlaySound(changeAC);
    StartRoutine(C_RotateHologram(hologramArray[index]));
}

Routine HolografPuzzleAirplane::C_RotateHologram(Hologram hologram) {
    constexpr float kTurn = 120, kTurnSeconds = 1;

    isAction = true;
    const float start = hologram.gameHologramT->LocalAngle();
    co_await Tween(kTurnSeconds, [&](float t) {
        // The last step skips the easing and lands on exactly start + 120, so no error builds up
        // over many turns: from 0 the wheel rests at 120, then 240, then 360. The knob is set from
        // the wheel's angle, not its own, which keeps the two in step.
        hologram.gameHologramT->SetLocalAngle(Mix(start, start + kTurn, t < 1 ? Easing::InOutBack(t) : 1));
        hologram.interactablT->SetLocalAngle(start + kTurn * t);
    });
    isAction = false;
}
