#include "Scripts/Game.h"

/// The stone that the owl dropped. Taking it opens the holder by the door.
class StoneItemLVL2 final : public ActionObjectBee {
public:
    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(handT, itemT, setItemCollider);
    }

    void Start() override {
        ActionObjectBee::Start();
        setItemCollider->SetEnabled(false);
    }

    void StartAction() override {
        goCollider->SetEnabled(false);
        player->Freez();
        player->FaceLeft();
        StartRoutine(C_Action());
    }

private:
    Routine C_Action() {
        const TrackEntry take = playerSA->Play(1, "take_stone");
        co_await Seconds(1);  // the hand reaches the ground
        itemT->SetParent(handT);
        co_await take;
        setItemCollider->SetEnabled(true);
        player->UnFreez();
    }

    Ref<Node> handT;
    Ref<Node> itemT;
    Ref<Collider> setItemCollider;
};
COMPONENT(StoneItemLVL2);
