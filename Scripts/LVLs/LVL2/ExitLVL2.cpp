#include "Scripts/Game.h"

/// The open door. Quorin goes in, and the house plays the rest of the level.
class ExitLVL2 final : public ActionObjectBee {
public:
    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(targetPosT, quorinInsideSA, quorinHouseStair, oldmanSR, lampSA, windowsLight, srArray, beeTargetT);
    }

    void StartAction() override { StartRoutine(C_Action()); }

private:
    static constexpr float kOldmanFadeSeconds = 1;
    static constexpr float kHouseSceneSeconds = 12;

    Routine C_Action() {
        player->Freez();
        co_await player->C_MoveTowards(targetPosT->Position());
        co_await EndOfFrame();

        player->FaceRight();
        playerSA->node->SetActive(false);
        co_await quorinInsideSA->Play(0, "play");

        quorinHouseStair->Loop(0, "idle");
        lampSA->Loop(0, "play");
        windowsLight->Play(0, "quorin_inside");
        co_await LateTween(kOldmanFadeSeconds, [&](float t) {
            const float alpha = 1 - SmoothStep(t);
            oldmanSR->SetAlpha(alpha);
            for (SpriteRenderer* sprite : srArray) sprite->color = {1, 1, 1, alpha};
        });

        bee->target = beeTargetT;
        quorinHouseStair->Play(0, "up");
        co_await Seconds(kHouseSceneSeconds);
        gameManager->LoadNextScene();
    }

    Ref<Node> targetPosT;
    Ref<Skeleton> quorinInsideSA;
    Ref<Skeleton> quorinHouseStair;
    Ref<Skeleton> oldmanSR;
    Ref<Skeleton> lampSA;
    Ref<Skeleton> windowsLight;
    List<Ref<SpriteRenderer>> srArray;
    Ref<Node> beeTargetT;
};
COMPONENT(ExitLVL2);
