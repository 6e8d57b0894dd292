/*
 * Takes the item from the player and plays the scene that opens the exit. StartAction freezes the
 * player, Action glides the item to the target and starts two animations, and EndAction, called
 * when the snail's one completes, frees the player and opens the exit.
 */
#include "Scripts/Game.h"

/// The keeper of the ferry. Given its snail back, it raises the gate to the boat.
class GreenCreatureLVL3 final : public ActionObject {
public:
    Ref<Node> targetT;
    Ref<Node> itemT;
    Ref<Collider> exitColidder;
    Ref<Skeleton> snailSA;
    Ref<Skeleton> greenCreatureSA;

    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(targetT, itemT, exitColidder, snailSA, greenCreatureSA);
    }

    void Start() override {
        ActionObject::Start();
        exitColidder->SetEnabled(false);
    }

    void StartAction() override {
        goCollider->SetEnabled(false);
        player->Freez();
        player->FaceLeft();
        playerSA->Play(1, "take_stone");
        StartRoutine(Action());
    }

private:
    static constexpr float kStoopSeconds = 0.5f;
    static constexpr float kGlideSeconds = 0.5f;
    static constexpr int kGivenOrder = 8;

    Routine Action() {
        co_await Seconds(kStoopSeconds);
        itemT->Get<Renderer>()->sortingOrder = kGivenOrder;
        co_await C_ItemMoveInHand(itemT, targetT, Vec2(0), 0, kGlideSeconds);
        co_await NextFrame();

        // This completion releases the player, not the end of the routine, which goes on to wait
        // for the creature's own animation. The two may therefore finish in either order.
        snailSA->Play(0, "show").OnComplete(this, [this] { EndAction(); });
        co_await greenCreatureSA->Play(0, "snail");
        greenCreatureSA->Loop(0, "snail_loop");
    }

    void EndAction() {
        snailSA->Loop(0, "show_loop");
        player->UnFreez();
        exitColidder->SetEnabled(true);
    }
};
COMPONENT(GreenCreatureLVL3);
