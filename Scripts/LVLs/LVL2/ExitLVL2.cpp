/*
 * Plays the end of the level as one routine: the hero walks to the door, his skeleton gives way to
 * the one inside, and the old man fades out. The bee's new target, the stair animation and the
 * camera's move are then set going together, without waiting for one another. A fixed time later
 * the next scene loads, with the hero still frozen.
 */
#include "Scripts/Game.h"

/// The open door. Quorin goes in, and the house plays the rest of the level.
class ExitLVL2 final : public ActionObjectBee {
public:
    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(targetPosT, quorinInsideSA, quorinHouseStair, oldmanSR, lampSA, windowsLight, srArray, beeTargetT);
        FIELDS(landingViewT);
    }

    void StartAction() override { StartRoutine(C_Action()); }

private:
    static constexpr float kOldmanFadeSeconds = 1;
    static constexpr float kHouseSceneSeconds = 12;
    static constexpr float kCloseInSeconds = 3.5f;
    static constexpr float kLandingViewSize = 4.9f;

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
            // The whole colour is written, not just its alpha, so these sprites must be ones whose
            // tint is plain white.
            for (SpriteRenderer* sprite : srArray) sprite->color = {1, 1, 1, alpha};
        });

        bee->target = beeTargetT;
        quorinHouseStair->Play(0, "up");
        CloseInOnLanding();
        // The camera needs 3.5 of these 12 seconds, which leaves 8.5 on the landing.
        co_await Seconds(kHouseSceneSeconds);
        gameManager->LoadNextScene();
    }

    /// The hero's own object stays at the door, so the camera must be led up the stair.
    void CloseInOnLanding() {
        // Stops the camera's own movement, which would otherwise pull against the two routines
        // started below.
        CameraMovement::Instance->isFreezed = true;
        const Ref<Camera> camera = Camera::Main();
        StartRoutine(C_Move(camera->node, landingViewT->Position(), kCloseInSeconds));
        StartRoutine(C_FieldChange(camera.Get(), &Camera::orthographicSize, kLandingViewSize, kCloseInSeconds));
    }

    Ref<Node> targetPosT;
    Ref<Skeleton> quorinInsideSA;
    Ref<Skeleton> quorinHouseStair;
    Ref<Skeleton> oldmanSR;
    Ref<Skeleton> lampSA;
    Ref<Skeleton> windowsLight;
    List<Ref<SpriteRenderer>> srArray;
    Ref<Node> beeTargetT;
    Ref<Node> landingViewT;
};
COMPONENT(ExitLVL2);
