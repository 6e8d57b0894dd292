/*
 * Plays the departure as one long routine: the hero walks to the train and vanishes, the boarding
 * clips run, the train sets off and the next scene is loaded. The locomotive's skeleton sets the
 * pace, as its clips are the ones awaited, while the lantern's and the creatures' are started
 * beside them. Movement of the train and the camera runs in a second routine alongside.
 */
#include "Scripts/Game.h"

/// The way out: the hero and the cave creatures board the train, and it pulls into the tunnel.
class LocomotiveTriggerCaveInside2 final : public ActionObjectBee {
public:
    Ref<Node> locomotiveGroupT, targetPosT, caveCreaturesT, carriageTopBacksT, beeTargetT;
    Ref<Skeleton> quorinLanternInsideLocoSA, locomotiveSA;

    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(locomotiveGroupT, targetPosT, quorinLanternInsideLocoSA, locomotiveSA, caveCreaturesT, carriageTopBacksT,
               beeTargetT);
    }

    void Start() override {
        ActionObjectBee::Start();
        caveCreaturesList = caveCreaturesT->GetOnEachChild<Skeleton>();
        caveCreaturesSRList = carriageTopBacksT->GetAllInChildren<SpriteRenderer>();
        cameraMovement = Camera::Main()->node->GetInParents<CameraMovement>();
    }

    void StartAction() override { StartRoutine(Action()); }

private:
    static constexpr Vec2 kLookAhead{10, 0};
    static constexpr int kBehindPassengers = -10;
    static constexpr float kRideSeconds = 5;
    static constexpr float kCameraRight = 10;
    static constexpr float kCameraPan = 50;
    static constexpr float kBrakeSeconds = 0.3f;
    static constexpr float kRunLength = 80;
    static constexpr float kRunSeconds = 10;

    Routine Action() {
        // The trigger goes dead at once, so the departure cannot be started twice.
        goCollider->SetEnabled(false);
        player->Freez();
        co_await player->C_MoveTowards(targetPosT->Position());
        co_await EndOfFrame();

        player->node->SetActive(false);
        bee->target = beeTargetT;
        cameraMovement->targetT = locomotiveGroupT;
        // Added to the offset before C_LocomotiveMove reads it, so the pan there begins from the
        // shifted view.
        cameraMovement->offset += kLookAhead;
        for (const auto& back : caveCreaturesSRList) back->sortingOrder = kBehindPassengers;
        for (const auto& creature : caveCreaturesList) creature->Play(0, "inside_loco");
        quorinLanternInsideLocoSA->Play(0, "inside_loco");
        co_await locomotiveSA->Play(0, "inside_loco");

        // Not awaited, so the train gathers way under the starting clip. The scene changes five
        // seconds after that clip ends, whether or not the ten-second run is over.
        StartRoutine(C_LocomotiveMove());
        quorinLanternInsideLocoSA->Play(0, "move_start");
        co_await locomotiveSA->Play(0, "move_start");

        quorinLanternInsideLocoSA->Play(0, "move_loop");
        locomotiveSA->Loop(0, "move_loop");
        co_await Seconds(kRideSeconds);
        gameManager->LoadNextScene();
    }

    Routine C_LocomotiveMove() {
        const float startX = locomotiveGroupT->LocalPosition().x;
        const Vec2 startOffset = cameraMovement->offset;
        bee->speed *= 2;
        cameraMovement->right = kCameraRight;
        cameraMovement->speed *= 2;
        co_await Seconds(kBrakeSeconds);

        co_await Tween(kRunSeconds, [&](float t) {
            // The sine eases in, so the train starts slowly. At a share of 0.5 it is 40 along its
            // run and the camera's offset has grown by 25.
            const float share = Clamp01(Easing::InSine(t));
            locomotiveGroupT->SetLocalPosition({startX + kRunLength * share, 0});
            cameraMovement->offset = startOffset + Vec2(kCameraPan * share, 0);
        });
    }

    List<Ref<Skeleton>> caveCreaturesList;
    List<Ref<SpriteRenderer>> caveCreaturesSRList;
    Ref<CameraMovement> cameraMovement;
};

COMPONENT(LocomotiveTriggerCaveInside2);
