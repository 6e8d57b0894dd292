/*
 * Plays the hanging scene once, with the hero frozen and his skeleton hidden, and switches the
 * jump's trigger on when the animation has ended.
 */
#include "Scripts/LVLs/LVL1/HelpLVL1.h"

/// The first liana. Hanging from it waters the toadstool, which opens the jump.
class LianaLVL1 final : public ActionObject {
public:
    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(skeletonAnimation, jumpTriggerCollider, help);
    }

    void Start() override {
        ActionObject::Start();
        jumpTriggerCollider->SetEnabled(false);
    }

    void StartAction() override {
        goCollider->SetEnabled(false);
        // EndPhase also stops the hint's delayed start, so a hero who gets here within the first
        // second does not see it appear later.
        help->EndPhase();
        StartRoutine(Action());
    }

private:
    Routine Action() {
        player->Freez();
        co_await EndOfFrame();

        playerSA->node->SetActive(false);
        co_await skeletonAnimation->Play(0, "active");

        jumpTriggerCollider->SetEnabled(true);
        playerSA->node->SetActive(true);
        player->UnFreez();
    }

    Ref<Skeleton> skeletonAnimation;
    Ref<Collider> jumpTriggerCollider;
    Ref<HelpLVL1> help;
};
COMPONENT(LianaLVL1);
