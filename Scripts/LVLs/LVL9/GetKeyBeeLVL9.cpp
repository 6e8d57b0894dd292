/*
 * Sends the bee to the fallen keys and hangs them on it. The lock's collider is off from Start
 * until the keys are carried, so the lock cannot be tapped too early, and the hint's collider goes
 * off at that same point.
 */
#include "Scripts/LVLs/LVL9/BeeFlightLVL9.h"

/// The fallen keys, which the bee picks up and carries from then on.
class GetKeyBeeLVL9 final : public ActionObjectBee {
public:
    Ref<Node> keyT;
    Ref<Node> beeSAT;
    Ref<Collider> lockBeeCollider;
    Ref<Collider> keyBubbleCollider;

    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(keyT, beeSAT, lockBeeCollider, keyBubbleCollider);
    }

    void Start() override {
        ActionObjectBee::Start();
        lockBeeCollider->SetEnabled(false);
    }

    void StartAction() override {
        goCollider->SetEnabled(false);
        bee->isFreezed = true;
        bee->ActiveBee();
        StartRoutine(Action());
    }

private:
    Routine Action() {
        co_await BeeFlightLVL9::C_FlyTo(*keyT, *beeSAT);
        // Hung on the bobbing body, so the keys bob with it.
        keyT->SetParent(beeSAT);
        keyT->Get<SpriteRenderer>()->sortingOrder = 0;
        lockBeeCollider->SetEnabled(true);
        keyBubbleCollider->SetEnabled(false);
        bee->isFreezed = false;
    }
};

COMPONENT(GetKeyBeeLVL9);
