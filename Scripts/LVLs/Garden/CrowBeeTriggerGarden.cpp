#include "Scripts/LVLs/Garden/CrowsGarden.h"

/// Sends the bee at one crow.
class CrowBeeTriggerGarden final : public ActionObjectBee {
public:
    int crowIndex = 0;
    Ref<CrowsGarden> crowsGarden;
    /// Off during the flight, since the scarecrow takes taps even while the hero is frozen.
    Ref<Node> scarecrowTriggerGO;

    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(crowIndex, crowsGarden, scarecrowTriggerGO);
    }
    void StartAction() override {
        if (bee->isFreezed) return;
        goCollider->SetEnabled(false);
        player->Freez();
        bee->ActiveBee();
        StartRoutine(Action());
    }

private:
    static constexpr Vec2 kUp{0, 1};
    static constexpr float kBulge = 4, kFlightSeconds = 2;

    Routine Action() {
        scarecrowTriggerGO->SetActive(false);
        co_await bee->C_CurvedMoveTowards(node->Position(), kUp, kBulge, kFlightSeconds);
        scarecrowTriggerGO->SetActive(true);
        crowsGarden->CrowFly(crowIndex);
        bee->isFreezed = false;
        player->UnFreez();
    }
};

COMPONENT(CrowBeeTriggerGarden);
