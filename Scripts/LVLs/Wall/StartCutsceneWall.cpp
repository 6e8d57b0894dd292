#include "Scripts/Game.h"

/// Keeps the hero out of sight until the wheelbarrow, whose rig shows him, has tipped him out.
class StartCutsceneWall final : public Component {
public:
    Ref<Skeleton> wheelbarrowSA;

    void Describe(Fields& fields) override { FIELDS(wheelbarrowSA); }

    void Start() override {
        player = Player::Instance;
        player->Freez();
        player->skeletonAnimation->node->SetActive(false);
        wheelbarrowSA->onEvent.Add(this, &StartCutsceneWall::HandleEvent);
    }

private:
    void HandleEvent(const TrackEntry&, const std::string& eventName) {
        if (eventName != "HeroHide") return;
        wheelbarrowSA->onEvent.Remove(this);
        player->skeletonAnimation->node->SetActive(true);
        player->UnFreez();
    }

    Ref<Player> player;
};

COMPONENT(StartCutsceneWall);
