#include "Scripts/Game.h"

/// Sends the fireflies round and round in the lantern.
class LanternCaveInside final : public Component {
public:
    void OnEnable() override { RestartRoutine(circling, C_Circle()); }

private:
    static constexpr float kTurnSeconds = 3;

    Routine C_Circle() {
        while (true) {
            co_await Tween(kTurnSeconds, [&](float t) { node->SetLocalAngle(360 * t); });
        }
    }

    RoutineHandle circling;
};
COMPONENT(LanternCaveInside);
