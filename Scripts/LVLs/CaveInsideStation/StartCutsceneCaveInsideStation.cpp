/*
 * Plays the arrival as one routine, with the player frozen from Start until its last step. The
 * train eases to its place, the waiting creatures and the figure on the train play their
 * animations, and the playable figure then takes over. Each stage awaits the one before it.
 */
#include "Scripts/Game.h"

/// The arrival: the train rolls in and stops, those who wait greet it, and Quorin steps down onto the platform.
class StartCutsceneCaveInsideStation final : public Component {
public:
    /// Placed where it stops.
    Ref<Node> locomotiveT;
    /// Shows him until he stands on the platform.
    Ref<Skeleton> locoPlayerSA;
    std::string locoPlayerAnimName = "outside_loco_platfom";
    Ref<Node> playerSAGO;
    Ref<Node> caveCreaturesT;

    void Describe(Fields& fields) override {
        FIELDS(locomotiveT, locoPlayerSA, locoPlayerAnimName, playerSAGO, Optional(caveCreaturesT));
    }

    void Start() override {
        saList = locomotiveT->GetAllInChildren<Skeleton>();
        if (caveCreaturesT) caveCreaturesSAList = caveCreaturesT->GetAllInChildren<Skeleton>();
        player = Player::Instance;
        player->Freez(false);
        StartRoutine(C_Cutscene());
    }

private:
    static constexpr float kRollDistance = 40;
    static constexpr float kRollSeconds = 8;
    static constexpr float kRollTimeScale = 0.5f;

    Routine C_Cutscene() {
        playerSAGO->SetActive(false);
        // Read before the tween moves the train, as the scene's placement is the goal.
        const Vec2 stop = locomotiveT->Position();
        co_await LateTween(kRollSeconds, [&](float t) {
            // Falls from 1 to 0. Halfway through, the sine is about 0.71, which leaves 0.29: the
            // train is 11.7 units short and its skeletons run at 0.15.
            const float left = 1 - Clamp01(Easing::OutSine(t));
            locomotiveT->SetPosition(stop - Vec2(kRollDistance * left, 0));
            for (Skeleton* sa : saList) sa->timeScale = kRollTimeScale * left;
        });

        for (Skeleton* creature : caveCreaturesSAList) {
            creature->timeScale = 1;
            creature->Play(0, "outside_loco");
        }
        // The roll leaves the train's skeletons at a time scale of 0; if this is one of them, the
        // awaited animation would never end without the reset.
        locoPlayerSA->timeScale = 1;
        co_await locoPlayerSA->Play(0, locoPlayerAnimName);

        locoPlayerSA->Play(0, "off");
        playerSAGO->SetActive(true);
        player->UnFreez();
    }

    List<Ref<Skeleton>> saList;
    List<Ref<Skeleton>> caveCreaturesSAList;
    Ref<Player> player;
};

COMPONENT(StartCutsceneCaveInsideStation);
