#include "Scripts/Game.h"

/// The arrival: the boat glides in over the lake, and the hero takes over from its passenger on the jetty.
class StartCutsceneLVL4 final : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(playerBoatT, owlGO); }

    void Start() override {
        playerBoatSA = playerBoatT->Get<Skeleton>();
        cameraMovement = CameraMovement::Instance;
        player = Player::Instance;
        player->Freez(/*isHide=*/true);
        owlGO->SetActive(false);
        StartRoutine(C_StartCutscene());
    }

private:
    static constexpr Vec2 kGlide{25, 0};
    static constexpr float kGlideSeconds = 10;

    Routine C_StartCutscene() {
        co_await C_Move(playerBoatT, playerBoatT->Position() + kGlide, kGlideSeconds, Easing::OutSine);
        co_await playerBoatSA->Play(0, "coast");
        cameraMovement->targetT = player->node;
        owlGO->SetActive(true);
        player->UnFreez();
    }

    Ref<Node> playerBoatT;
    Ref<Skeleton> playerBoatSA;
    Ref<Node> owlGO;
    Ref<Player> player;
    Ref<CameraMovement> cameraMovement;
};
COMPONENT(StartCutsceneLVL4);
