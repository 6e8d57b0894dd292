#include "Scripts/Game.h"

/// The bounce from the lower path to the ledge. There is no way back down.
class JumpLianaLVL1 final : public ActionObject {
public:
    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(skeletonAnimation, endPosT, moveZoneTopGO, moveZoneBottomGO);
    }

    void Start() override {
        ActionObject::Start();
        moveZoneBottomCollider = moveZoneBottomGO->Get<Collider>();
        moveZoneTopCollider = moveZoneTopGO->Get<Collider>();
        moveZoneTopCollider->SetEnabled(false);
    }

    void StartAction() override {
        goCollider->SetEnabled(false);
        StartRoutine(Action());
        player->Freez();
    }

private:
    Routine Action() {
        moveZoneBottomCollider->SetEnabled(false);
        co_await EndOfFrame();

        // The rig shows the jump. The hidden hero rides along, so that the camera does.
        player->node->SetActive(false);
        const Ref<Node> oldParent = player->node->Parent();
        player->node->SetParent(endPosT);
        co_await skeletonAnimation->Play(0, "jump");

        moveZoneTopCollider->SetEnabled(true);
        player->node->SetParent(oldParent);
        player->FaceRight();
        player->node->SetActive(true);
        player->UnFreez();
    }

    Ref<Skeleton> skeletonAnimation;
    Ref<Node> endPosT;
    Ref<Node> moveZoneTopGO;
    Ref<Node> moveZoneBottomGO;
    Ref<Collider> moveZoneTopCollider;
    Ref<Collider> moveZoneBottomCollider;
};
COMPONENT(JumpLianaLVL1);
