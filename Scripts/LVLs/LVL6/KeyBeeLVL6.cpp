/*
 * Sends the bee for the key, hands it to the crane, and finishes the scene that the door began.
 * DoorLVL6 sees beeAction and stops early, so this routine must hide the keeper, switch the door's
 * collider on and free the hero.
 */
#include "Scripts/LVLs/LVL6/CraneLVL6.h"
#include "Scripts/LVLs/LVL6/DoorLVL6.h"

/// The key in the keeper's hand, which the bee snatches while he looks for whoever knocked.
class KeyBeeLVL6 final : public ActionObjectBee {
public:
    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(keyKepperSA, keyT, doorLVL6, beeSAT, craneLVL6, keyPuzzleImageGO);
    }

    void StartAction() override {
        // Set at the tap and not at the grab: the flight takes 3 seconds and the door's window
        // only 2.5, so the door would give up first.
        doorLVL6->beeAction = true;
        doorLVL6->InviteTap(false, true);
        goCollider->SetEnabled(false);
        player->Freez();
        bee->isFreezed = true;
        bee->ActiveBee();
        StartRoutine(Action());
    }

private:
    /// How far beneath her middle she holds it.
    static constexpr float kGrip = 0.35f;
    static constexpr float kFlightSeconds = 3;
    static constexpr float kRise = 8;

    Routine Action() {
        const Vec2 start = bee->node->Position();
        // Aims her node so that beeSAT ends kGrip above the key. With the key at y 2 and beeSAT at
        // local y 1, she flies to 1.35, which puts beeSAT at 2.35.
        const Vec2 end = keyT->Position() - Vec2(0, beeSAT->LocalPosition().y - kGrip);
        co_await bee->C_CurvedMoveTowards(end, Vec2(0, 1), kRise, kFlightSeconds);

        keyT->SetParent(beeSAT);
        keyT->Get<SpriteRenderer>()->sortingOrder = 0;
        bee->FaceLeft();
        craneLVL6->key = true;
        keyPuzzleImageGO->SetActive(true);
        co_await bee->C_MoveTowards(start, kFlightSeconds);

        bee->isFreezed = false;
        co_await keyKepperSA->Play(0, "hide");
        doorLVL6->ColliderEnable();
        player->UnFreez();
    }

    Ref<Skeleton> keyKepperSA;
    Ref<Node> keyT;
    Ref<DoorLVL6> doorLVL6;
    Ref<Node> beeSAT;
    Ref<CraneLVL6> craneLVL6;
    Ref<Node> keyPuzzleImageGO;
};
COMPONENT(KeyBeeLVL6);
