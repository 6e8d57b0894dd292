#include "Scripts/Game.h"

/// A robot rusting in the reeds. Waved at, it wakes for one last flight.
class RoboEasterEggTriggerLVL3 final : public ActionObjectBee {
public:
    Ref<Skeleton> roboEasterEggSA;
    /// From here to where the hero stands.
    Vec2 offset{1, -1.5f};

    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(roboEasterEggSA, offset);
    }

    void StartAction() override {
        goCollider->SetEnabled(false);
        StartRoutine(C_Action());
    }

private:
    static constexpr float kWaveSeconds = 1.4f;

    Routine C_Action() {
        player->Freez();
        co_await player->C_MoveTowards(node->Position() + offset);

        player->FaceLeft();
        playerSA->Play(1, "swarm_flies");
        playerSA->Queue(1, "look_up_start", false, kWaveSeconds);
        co_await Seconds(kWaveSeconds);
        co_await roboEasterEggSA->Play(0, "play");

        player->UnFreez();
        node->SetActive(false);
    }
};
COMPONENT(RoboEasterEggTriggerLVL3);
