/*
 * Freezes and hides the hero while the roof shows for a second and fades over the next, then waits
 * for the door's animation before it shows and frees him.
 */
#include "Scripts/Game.h"

/// The arrival: the front of the house melts away, and Quorin comes in by the back door.
class StartCutsceneAirplane final : public Component {
public:
    Ref<SpriteRenderer> roofSR;
    Ref<Node> playerSAGO;
    Ref<Skeleton> doorSA;

    void Describe(Fields& fields) override { FIELDS(roofSR, playerSAGO, doorSA); }

    void Start() override {
        player = Player::Instance;
        // The scene may have been saved with the roof off, and the fade needs something to melt.
        roofSR->node->SetActive(true);
        StartRoutine(C_StartCutscene());
    }

private:
    Routine C_StartCutscene() {
        constexpr float kOutsideSeconds = 1, kMeltSeconds = 1;

        player->Freez();
        playerSAGO->SetActive(false);
        co_await Seconds(kOutsideSeconds);
        co_await C_AlphaChange(roofSR, 0, kMeltSeconds);
        roofSR->node->SetActive(false);
        co_await doorSA->Play(0, "play");
        playerSAGO->SetActive(true);
        player->UnFreez();
    }

    Ref<Player> player;
};
COMPONENT(StartCutsceneAirplane);
