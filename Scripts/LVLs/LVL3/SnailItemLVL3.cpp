/*
 * Puts the item in the player's hand and changes which places can be used next. C_Action plays the
 * taking while C_TakeSnail moves the item beside it, then opens setItemColidder, which Start had
 * shut, closes bubbleColidder and frees the player.
 */
#include "Scripts/Game.h"

/// The snail that the frog sat on. With it in hand, the hero can go back to the green creature.
class SnailItemLVL3 final : public ActionObject {
public:
    Ref<Node> handT;
    Ref<Node> itemT;
    Ref<Collider> setItemColidder;
    Ref<Collider> bubbleColidder;

    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(handT, itemT, setItemColidder, bubbleColidder);
    }

    void Start() override {
        ActionObject::Start();
        itemMR = itemT->Get<Renderer>();
        setItemColidder->SetEnabled(false);
    }

    void StartAction() override {
        goCollider->SetEnabled(false);
        StartRoutine(C_Action());
    }

private:
    static constexpr float kReachSeconds = 1;
    static constexpr float kGlideSeconds = 0.5f;
    static constexpr Vec2 kPlaceInHand{0.7f, 0};
    static constexpr int kCarriedOrder = 1;

    Routine C_Action() {
        player->Freez();
        player->FaceRight();
        // Not awaited, so that the glide falls within the animation. It begins after 1 second and
        // takes 0.5, so the animation must last at least 1.5 seconds for the snail to be in hand
        // when the player is freed.
        StartRoutine(C_TakeSnail());
        co_await playerSA->Play(1, "take_snail");

        setItemColidder->SetEnabled(true);
        bubbleColidder->SetEnabled(false);
        player->UnFreez();
    }

    Routine C_TakeSnail() {
        co_await Seconds(kReachSeconds);
        itemMR->sortingOrder = kCarriedOrder;
        co_await C_ItemMoveInHand(itemT, handT, kPlaceInHand, 0, kGlideSeconds);
    }

    Ref<Renderer> itemMR;
};
COMPONENT(SnailItemLVL3);
