/*
 * Walks the hero to the car, hides him, hangs the bee and the camera on the car's moving node, and
 * loads the next scene when the ride is over.
 */
#include "Scripts/LVLs/CaveInsideCity/BallonShopCaveInsideCity.h"

/// The cable car, which carries the hero, the bee and the camera out of the city.
class CableWayExitCaveInsideCity final : public ActionObjectBee {
public:
    Ref<Skeleton> cableWaySA;
    Ref<Node> targetPosT;
    /// Rides with the car.
    Ref<Node> cameraTargetT;
    Ref<BallonShopCaveInsideCity> ballonShopCaveInsideCity;

    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(cableWaySA, targetPosT, cameraTargetT, ballonShopCaveInsideCity);
    }
    void StartAction() override { StartRoutine(C_Action()); }

private:
    static constexpr float kRideSeconds = 11;

    Routine C_Action() {
        player->Freez(false);
        // A balloon in the hero's hand follows until this flag is cleared, so it drifts off while
        // he walks to the car.
        ballonShopCaveInsideCity->isBallon = false;
        bee->target = cameraTargetT;
        co_await player->C_MoveTowards(targetPosT->Position());

        player->FaceRight();
        playerSA->node->SetActive(false);
        bee->isFreezed = true;
        bee->node->SetParent(cameraTargetT);
        bee->node->SetLocalScale(1);
        CameraMovement::Instance->targetT = cameraTargetT;
        CameraMovement::Instance->speed = 1;
        cableWaySA->Play(0, "play");
        // The wait is a fixed time and not the end of "play", so a longer or shorter animation
        // needs a new kRideSeconds.
        co_await Seconds(kRideSeconds);
        gameManager->LoadNextScene();
    }
};

COMPONENT(CableWayExitCaveInsideCity);
