/*
 * Plays the opening animation once when the scene starts and keeps the player frozen until it has
 * ended, so he cannot walk off during it.
 */
#include "Scripts/Game.h"

/// Quorin's drop from the flying machine into the hay.
class StartCutsceneGarden final : public Component {
public:
    Ref<Skeleton> startQuorinSA;

    void Describe(Fields& fields) override { FIELDS(startQuorinSA); }
    void Start() override { StartRoutine(C_StartCutscene(Player::Instance)); }

private:
    Routine C_StartCutscene(Ref<Player> player) {
        player->Freez(true);
        co_await startQuorinSA->Play(0, "play");
        player->UnFreez();
    }
};

COMPONENT(StartCutsceneGarden);
