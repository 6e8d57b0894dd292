/*
 * Works the lift from three places: at its open panel, inside the cabin and outside it. Each call
 * makes one move, and both the cabin and the button wait for isReady, which the panel's own state
 * decides.
 */
#include "Scripts/LVLs/LVL4/CabinLVL4.h"
#include "Tests/Playtest/Solver.h"

namespace {

/// Calls the cabin up, or readies the ride down and leaves the button to the bee.
bool WorkTheLiftPanel(Driver& play, const ElevatorPuzzleLVL4& panel) {
    // The knobs are set while panelIsUP differs from isUP; when the two are equal the panel is
    // turned first.
    if (panel.panelIsUP == panel.isUP) return play.Press(panel.rotateButton.Get());
    // Each knob is pressed until it reads 0, one press per call.
    for (int i = 0; i < ElevatorPuzzleLVL4::kKnobs; ++i) {
        if (panel.currentIndexs[i] != 0) return play.Press(panel.buttonsT->Child(i).Get());
    }
    return play.Press(panel.isUP ? panel.closeButton.Get() : panel.actionButton.Get());
}

const ActionObjectBee* LiftObject(std::string_view zone) {
    return Scenes::FindNode(zone)->GetInChildren<ActionObjectBee>().Get();
}

}  // namespace

SOLVER(LVL4) {
    const Ref<ElevatorPuzzleLVL4> panel = Scenes::Find<ElevatorPuzzleLVL4>();
    const Ref<CabinLVL4> cabin = Scenes::Find<CabinLVL4>();
    const bool isReady = panel->isUP && panel->state == ElevatorPuzzleLVL4::State::Down;

    if (panel->node->ActiveInHierarchy()) {
        WorkTheLiftPanel(play, *panel);
    } else if (cabin->inside) {
        play.TapObject(isReady ? LiftObject("PressButton") : cabin.Get());
    } else if (panel->isAngry) {
        // Once is asked only with extras, so the controls are tried a single time here and the
        // cabin is used on later calls.
        play.Use(play.Extras() && play.Once("be scared by the pig") ? LiftObject("UseControls") : cabin.Get());
    } else {
        play.Use(isReady ? cabin.Get() : LiftObject("UseControls"));
    }
}
