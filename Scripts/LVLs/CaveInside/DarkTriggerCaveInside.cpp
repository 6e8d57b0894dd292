#include "Scripts/Game.h"

/// The border of a dark passage: the hero holds his lantern up on one side of it and lowers it on the other.
class DarkTriggerCaveInside final : public Component {
public:
    List<std::string> idleAnimNameList{"idle1_up_lantern", "idle2_up_lantern", "idle3_up_lantern"};
    List<std::string> moveAnimNameList{"walk_up_lantern", "run_up_lantern"};
    /// The dark lies to the right; otherwise below.
    bool isXCheck = true;

    void Describe(Fields& fields) override { FIELDS(idleAnimNameList, moveAnimNameList, isXCheck); }
    void Start() override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<Player> player;
    List<std::string> defIdleAnimNameList;
    List<std::string> defMoveAnimNameList;
};
COMPONENT(DarkTriggerCaveInside);

void DarkTriggerCaveInside::Start() {
    player = Player::Instance;
    defIdleAnimNameList = player->idleAnimNameList;
    defMoveAnimNameList = player->moveAnimNameList;
}

void DarkTriggerCaveInside::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other)) return;
    const Vec2 side = player->node->Position() - node->Position();
    if (isXCheck ? side.x > 0 : side.y < 0) {
        player->SetAnimation(idleAnimNameList, moveAnimNameList, false);
    } else {
        player->SetAnimation(defIdleAnimNameList, defMoveAnimNameList, false);
    }
}
