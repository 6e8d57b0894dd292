/*
 * Lets the hero knock and the owl answer, with one of two animations depending on `isGlasses`. The
 * hero is frozen until the answer has played. An event within the owl's animation drops the frames
 * in a routine of its own, which ends by switching on the puzzle's trigger.
 */
#include "Scripts/LVLs/Turtle/TreeHoleTriggerTurtle.h"

COMPONENT(TreeHoleTriggerTurtle);

namespace {

constexpr float kFramePieceInterval = 0.2f;

}  // namespace

void TreeHoleTriggerTurtle::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(owlSA, eventName, glassesFramesT, glassesPuzzleTriggerGO);
}

void TreeHoleTriggerTurtle::Start() {
    ActionObjectBee::Start();
    // Gathered before the fall, because the pieces then leave this parent one by one.
    glassSAArray = glassesFramesT->GetAllInChildren<Skeleton>();
    glassesSG = glassesFramesT->GetInParents<SortingGroup>();
    glassesPuzzleTriggerGO->SetActive(false);
    owlSA->onEvent.Add(this, &TreeHoleTriggerTurtle::HandleEvent);
}

Routine TreeHoleTriggerTurtle::C_Action() {
    return C_Knock("look");
}

Routine TreeHoleTriggerTurtle::C_GlassesAction() {
    // The other answer leaves the collider on, so that knock can be repeated.
    goCollider->SetEnabled(false);
    co_await C_Knock("play");
}

Routine TreeHoleTriggerTurtle::C_Knock(const char* answer) {
    player->Freez();
    player->FaceRight();
    co_await playerSA->Play(1, "knock_knock");
    co_await owlSA->Play(0, answer);
    player->UnFreez();
}

void TreeHoleTriggerTurtle::HandleEvent(const TrackEntry&, const std::string& event) {
    if (event != eventName) return;
    glassesSG->SetEnabled(false);
    StartRoutine(C_GlassCrush());
}

Routine TreeHoleTriggerTurtle::C_GlassCrush() {
    for (const Ref<Skeleton> piece : glassSAArray) {
        piece->Play(0, "play");
        // The animation is not awaited: a piece falls for 0.2 seconds, changes its parent, and the
        // next one starts.
        co_await Seconds(kFramePieceInterval);
        piece->node->SetParent(glassesFramesT->Parent()->Parent());
    }
    glassesPuzzleTriggerGO->SetActive(true);
}
