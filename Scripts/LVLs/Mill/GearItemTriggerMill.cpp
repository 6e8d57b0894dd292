/*
 * Lets the hero pick up a gear. Start fixes the spot to stand on, StartAction shuts the collider
 * and runs C_Action, which walks him there and moves the item to his hand partway through the take
 * animation. The puzzle learns of the find through isFindGear, which GearsPuzzleMill::C_Show reads
 * and clears.
 */
#include "Scripts/LVLs/Mill/GearsPuzzleMill.h"

/// The lost gear, which lies beside the dozing robot.
class GearItemTriggerMill final : public ActionObjectBee {
public:
    Ref<Node> itemT;
    Ref<Node> handT;
    Ref<Skeleton> robotSA;
    Ref<GearsPuzzleMill> gearsPuzzle;

    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(itemT, handT, robotSA, gearsPuzzle);
    }
    void Start() override {
        ActionObjectBee::Start();
        // Worked out once, from where the item lies at Start: an item at (5, 1) is taken from
        // (6.1, 0.7).
        targetPos = itemT->Position() + kStandOff;
        itemSR = itemT->Get<SpriteRenderer>();
    }
    void StartAction() override {
        goCollider->SetEnabled(false);
        StartRoutine(C_Action());
    }

private:
    static constexpr Vec2 kStandOff{1.1f, -0.3f};
    static constexpr Vec2 kPlaceInHand{0.35f, 0};

    Routine C_Action() {
        co_await player->C_MoveTowards(targetPos);
        player->FaceLeft();
        const TrackEntry take = playerSA->Play(1, "take_stone");
        co_await Seconds(1);  // the hand reaches the ground

        StartRoutine(C_ItemMoveInHand(itemT, handT, kPlaceInHand, 0.3f));
        itemSR->sortingOrder = 1;
        robotSA->Play(0, "play");
        robotSA->Queue(0, "idle", true);
        co_await take;

        gearsPuzzle->isFindGear = true;
        player->UnFreez();
        node->SetActive(false);
    }

    Vec2 targetPos{0};
    Ref<SpriteRenderer> itemSR;
};

COMPONENT(GearItemTriggerMill);
