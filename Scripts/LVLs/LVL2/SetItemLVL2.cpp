/*
 * Sets a carried item into its target within one routine, then hands over to the next collider.
 * Start shuts that collider, StartAction shuts its own and holds the player, and Action opens the
 * other once the item is in place and the player is free. goCollider is not switched on again
 * here, so the placing runs once.
 */
#include "Scripts/Game.h"

/// The holder in front of the house. With the stone in it, the door's lock can be tried.
class SetItemLVL2 final : public ActionObjectBee {
public:
    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(targetT, itemT, puzzleColidder);
    }

    void Start() override {
        ActionObjectBee::Start();
        puzzleColidder->SetEnabled(false);
        itemSR = itemT->GetInChildren<SpriteRenderer>();
    }

    void StartAction() override {
        goCollider->SetEnabled(false);
        player->Freez();
        player->FaceLeft();
        StartRoutine(Action());
    }

private:
    static constexpr float kSeatedAngle = -10;
    static constexpr float kSeatSeconds = 0.5f;
    static constexpr int kSeatedOrder = 2;

    Routine Action() {
        const TrackEntry set = playerSA->Play(1, "set_stone");
        co_await Seconds(1);  // the hand reaches the holder
        co_await C_ItemMoveInHand(itemT, targetT, Vec2(0), kSeatedAngle, kSeatSeconds);
        co_await set;
        // Changed after both the glide and the animation have ended, so the item keeps its former
        // order until then.
        itemSR->sortingOrder = kSeatedOrder;
        player->UnFreez();
        puzzleColidder->SetEnabled(true);
    }

    Ref<Node> targetT;
    Ref<Node> itemT;
    Ref<SpriteRenderer> itemSR;
    Ref<Collider> puzzleColidder;
};
COMPONENT(SetItemLVL2);
