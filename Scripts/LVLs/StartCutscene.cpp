#include "Scripts/Player.h"

/// Walks the hero into the scene and hands him to the player.
class StartCutscene final : public Component {
public:
    Ref<Node> targetT;

    void Describe(Fields& fields) override { FIELDS(targetT); }
    void Start() override { StartRoutine(C_StartCutscene(Player::Instance)); }

private:
    static constexpr float kDelay = 0.1f;

    Routine C_StartCutscene(Ref<Player> player) {
        co_await Seconds(kDelay);
        co_await player->C_MoveTowards(targetT->Position());
        player->UnFreez();
    }
};

COMPONENT(StartCutscene);
