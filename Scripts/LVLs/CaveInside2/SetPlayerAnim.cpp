/*
 * Replaces the hero's idle and movement animations with the two lantern lists, a twentieth of a
 * second after the component starts and not in Start itself.
 */
#include "Scripts/Game.h"

/// Has the hero hold his lantern up for the whole scene.
class SetPlayerAnim final : public Component {
public:
    List<std::string> idleAnimNameList{"idle1_up_lantern", "idle2_up_lantern", "idle3_up_lantern"};
    List<std::string> moveAnimNameList{"walk_up_lantern", "run_up_lantern"};

    void Describe(Fields& fields) override { FIELDS(idleAnimNameList, moveAnimNameList); }

    void Start() override {
        CallLater(kDelaySeconds, [this] { SetAnimation(); });
    }

private:
    static constexpr float kDelaySeconds = 0.05f;

    void SetAnimation() { Player::Instance->SetAnimation(idleAnimNameList, moveAnimNameList, /*isClearTracks=*/true); }
};

COMPONENT(SetPlayerAnim);
