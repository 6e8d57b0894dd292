#include "Scripts/Game.h"

/// Moves the game on when the film of the ride down is over.
class CutsceneLVL7 final : public Component {
public:
    void Start() override { StartRoutine(LoadNextLVL()); }

private:
    static constexpr float kRunningSeconds = 24;

    Routine LoadNextLVL() {
        co_await Seconds(kRunningSeconds);
        GameManager::Instance->LoadNextScene();
    }
};
COMPONENT(CutsceneLVL7);
