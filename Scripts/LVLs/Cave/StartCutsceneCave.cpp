/*
 * Runs two routines side by side when the scene starts: the hero walks to `targetT` and is then
 * released, while the butterfly flies off in its own time.
 */
#include "Scripts/Game.h"

/// Quorin comes down from the mountains and startles a butterfly.
class StartCutsceneCave final : public Component {
public:
    Ref<Node> targetT;
    Ref<Skeleton> butterflySA;
    Ref<AudioSource> butterflyAS;

    void Describe(Fields& fields) override { FIELDS(targetT, butterflySA, butterflyAS); }
    void Start() override { StartRoutine(C_StartCutscene(Player::Instance)); }

private:
    Routine C_StartCutscene(Ref<Player> player) {
        StartRoutine(C_Butterfly());
        co_await Seconds(0.1f);
        co_await player->C_MoveTowards(targetT->Position());
        player->UnFreez();
    }

    Routine C_Butterfly() {
        const TrackEntry flight = butterflySA->Play(0, "flyaway");
        // The sound comes two seconds into the flight, but the node is hidden only when the whole
        // animation is over.
        co_await Seconds(2);
        butterflyAS->Play();
        co_await flight;
        butterflySA->node->SetActive(false);
    }
};

COMPONENT(StartCutsceneCave);
