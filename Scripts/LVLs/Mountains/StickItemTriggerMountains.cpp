/*
 * Swaps the hero for a skeleton that plays him pulling out the stick, then brings him back with
 * other idle and walking animations. It also moves the rope's trigger to its last state, so that
 * the next tap there starts the climb.
 */
#include "Scripts/LVLs/Mountains/MountainRopeTriggerMountains.h"

/// The snowman's arm, which makes a handle for the rope.
class StickItemTriggerMountains final : public ActionObjectBee {
public:
    /// The stick, and the Quorin who pulls it out.
    Ref<Skeleton> quorinSA;
    List<std::string> idleAnimNameList;
    List<std::string> moveAnimNameList;
    Ref<MountainRopeTriggerMountains> mountainRopeTrigger;

    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(quorinSA, idleAnimNameList, moveAnimNameList, mountainRopeTrigger);
    }

    void StartAction() override {
        goCollider->SetEnabled(false);
        StartRoutine(C_Action());
    }

private:
    Routine C_Action() {
        player->Freez();
        player->FaceLeft();
        playerSA->node->SetActive(false);
        co_await quorinSA->Play(0, "take_stick");

        quorinSA->node->SetActive(false);
        // Set while his own skeleton is still hidden, so that he reappears already in the new
        // animations.
        player->SetAnimation(idleAnimNameList, moveAnimNameList, true);
        playerSA->node->SetActive(true);
        mountainRopeTrigger->stateIndex = MountainRopeTriggerMountains::kReady;
        player->UnFreez();
    }
};
COMPONENT(StickItemTriggerMountains);
