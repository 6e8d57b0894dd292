/*
 * Hides the frozen hero while the well's skeleton plays his climb, then shows him again and gives
 * back control.
 */
#include "Scripts/Game.h"

/// Quorin climbs out of the well.
class StartCutsceneMill final : public Component {
public:
    Ref<Skeleton> wellSA;

    void Describe(Fields& fields) override { FIELDS(wellSA); }
    void Start() override {
        player = Player::Instance;
        StartRoutine(C_StartCutscene());
    }

private:
    Routine C_StartCutscene() {
        player->Freez();
        player->node->SetActive(false);
        co_await Seconds(0.5f);
        co_await wellSA->Play(0, "play");
        player->node->SetActive(true);
        co_await NextFrame();
        player->UnFreez();
        // The target is his own position, so he is released with no walk ahead of him.
        player->NewPath(player->node->Position());
    }

    Ref<Player> player;
};

COMPONENT(StartCutsceneMill);
