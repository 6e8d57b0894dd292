#include "Scripts/Player.h"

/// The hero's path follower: it tells him when he has arrived.
class MyAIPath final : public PathFollower {
public:
    void Start() override {
        PathFollower::Start();
        player = node->Get<Player>();
    }

private:
    void OnTargetReached() override { player->CompletePath(); }

    Ref<Player> player;
};

COMPONENT(MyAIPath);
