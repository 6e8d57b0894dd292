#include "Scripts/Game.h"

/// The arrival: the liana's rig shows Quorin climbing out of the ravine, and hands him over at the top.
class LianaGoUpLVL2 final : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(playerLianaT); }

    void Start() override {
        LianaSA = node->GetInChildren<Skeleton>();
        player = Player::Instance;
        StartRoutine(C_Cutescene());
    }

private:
    static constexpr Vec2 kFirstStep{1, 0};

    Routine C_Cutescene() {
        player->Freez();
        player->node->SetActive(false);
        co_await LianaSA->Play(0, "liana_go_up");

        player->node->SetPosition(playerLianaT->Position());
        player->node->SetActive(true);
        co_await NextFrame();

        player->UnFreez();
        player->NewPath(player->node->Position() + kFirstStep);
    }

    Ref<Skeleton> LianaSA;
    Ref<Node> playerLianaT;
    Ref<Player> player;
};
COMPONENT(LianaGoUpLVL2);
