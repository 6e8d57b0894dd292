#include "Scripts/Game.h"

/// Gives the hero a fright the first time that the creature bursts from its bush. The fright ends by releasing him, so
/// the bush must stand where he first comes by on his own feet.
class BushCreatureWall final : public Component {
public:
    void Start() override {
        player = Player::Instance;
        bushCreatureSA = node->Get<Skeleton>();
        bushCreatureSA->onEvent.Add(this, &BushCreatureWall::HandleEvent);
    }

private:
    void HandleEvent(const TrackEntry&, const std::string& eventName) {
        if (eventName != "SounBushCreatureShow") return;
        bushCreatureSA->onEvent.Remove(this);
        StartRoutine(C_Action());
    }

    Routine C_Action() {
        player->Freez();
        co_await player->skeletonAnimation->Play(1, "levels/lvl_wall_scary_bush_creature");
        player->UnFreez();
    }

    Ref<Skeleton> bushCreatureSA;
    Ref<Player> player;
};

COMPONENT(BushCreatureWall);
