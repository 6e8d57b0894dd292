#include "Scripts/Game.h"

/// The mole, who looks out of his hill now and then and can be met once while he does.
class BenderTriggerGarden final : public ActionObjectBee {
public:
    Ref<Skeleton> benderSA;

    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(benderSA);
    }
    void Start() override {
        ActionObjectBee::Start();
        idle = StartRoutine(C_Idle());
    }
    void StartAction() override { StartRoutine(C_Action()); }

private:
    static constexpr int kShortestWait = 10, kLongestWait = 29;

    Routine C_Idle() {
        while (true) {
            co_await Seconds(static_cast<float>(Random::Range(kShortestWait, kLongestWait + 1)));
            goCollider->SetEnabled(true);
            co_await benderSA->Play(0, "idle");
            goCollider->SetEnabled(false);
        }
    }

    Routine C_Action() {
        idle.Stop();
        goCollider->SetEnabled(false);
        player->Freez();
        player->FaceRight();
        co_await player->C_MoveTowards(benderSA->node->Position());
        player->FaceRight();  // as the mole's rig draws him, from whichever side he came
        co_await EndOfFrame();
        player->node->SetActive(false);
        co_await benderSA->Play(0, "play");
        player->node->SetActive(true);
        player->UnFreez();
    }

    RoutineHandle idle;
};

COMPONENT(BenderTriggerGarden);
