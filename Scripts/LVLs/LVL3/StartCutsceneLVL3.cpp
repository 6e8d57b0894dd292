#include "Scripts/Game.h"

/// The arrival. The flying machine's rig shows the hero until he has hopped out.
class StartCutsceneLVL3 final : public Component {
public:
    Ref<Skeleton> flyMachineSA;

    void Describe(Fields& fields) override { FIELDS(flyMachineSA); }
    void Start() override { StartRoutine(C_StartCutscene(Player::Instance)); }

private:
    Routine C_StartCutscene(Ref<Player> player) {
        player->Freez();
        player->skeletonAnimation->node->SetActive(false);
        co_await flyMachineSA->Play(0, "landing");

        player->skeletonAnimation->node->SetActive(true);
        player->UnFreez();
    }
};
COMPONENT(StartCutsceneLVL3);
