/*
 * Freezes the hero, walks him to a fixed point, and loads the next scene only once the walk is
 * over.
 */
#include "Scripts/Game.h"

/// The gate on the pass.
class ExitTriggerMountains final : public ActionObjectBee {
public:
    void StartAction() override {
        player->Freez();
        StartRoutine(C_Action());
    }

private:
    static constexpr Vec2 kBeyondGate{37, -18};

    Routine C_Action() {
        co_await player->C_MoveTowards(kBeyondGate);
        GameManager::Instance->LoadNextScene();
    }
};
COMPONENT(ExitTriggerMountains);
