/*
 * Plays the bubble on each use and, after the first full play, sends the swarm to its trigger's
 * place. Start hides the swarm and shuts that trigger, which opens only when the flight has ended.
 */
#include "Scripts/LVLs/LVL3/SwarmLVL3.h"

/// The green creature's wish. The first time that it is heard out, the flies leave its pot.
class BubbleLVL3 final : public ActionObject {
public:
    Ref<Skeleton> bubbleSA;
    bool isFirst = true;
    Ref<Node> swarmT;
    Ref<Node> swarmTriggerT;
    Ref<Collider> swarmTriggerColidder;

    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(bubbleSA, isFirst, swarmT, swarmTriggerT, swarmTriggerColidder);
    }

    void Start() override {
        ActionObject::Start();
        swarmTriggerColidder->SetEnabled(false);
        swarmT->SetActive(false);
    }

    void StartAction() override {
        goCollider->SetEnabled(false);
        player->FaceLeft();
        StartRoutine(Action());
    }

private:
    static constexpr float kFlightSeconds = 8;

    Routine Action() {
        co_await bubbleSA->Play(0, "play");
        // Open again before the flight, so the bubble can be replayed while the flies are still in
        // the air.
        goCollider->SetEnabled(true);
        // Reads the flag and clears it in one step, so a replay ends here and does not launch the
        // swarm again.
        if (!std::exchange(isFirst, false)) co_return;

        swarmT->SetActive(true);
        co_await SwarmLVL3::C_Fly(swarmT, swarmTriggerT->Position(), kFlightSeconds);
        swarmTriggerColidder->SetEnabled(true);
    }
};
COMPONENT(BubbleLVL3);
