/*
 * Walks the frozen hero to the wheelbarrow, swaps him for the skeletons' ride and loads the next
 * scene nine seconds after they start to move. It switches its own node off in Start, so the ride
 * is open only once the solved puzzle activates its exit trigger. The hero stays frozen, as the
 * scene ends here.
 */
#include "Scripts/Game.h"

/// The ride out of the garden on the loaded wheelbarrow. The bee notices late.
class ExitTriggerGarden final : public ActionObject {
public:
    List<Ref<Skeleton>> saArray;
    Ref<Node> targetHeroPosT;
    Ref<Node> beeTargetT;

    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(saArray, targetHeroPosT, beeTargetT);
    }
    void Start() override {
        ActionObject::Start();
        bee = Bee::Instance;
        cameraMovement = CameraMovement::Instance;
        node->SetActive(false);
    }
    void StartAction() override { StartRoutine(C_Action()); }

private:
    static constexpr float kPause = 0.25f, kRideSeconds = 6, kChaseSeconds = 3;
    static constexpr float kChaseSpeed = 4;

    Routine C_Action() {
        goCollider->SetEnabled(false);
        player->Freez();
        cameraMovement->targetT = targetHeroPosT;
        co_await player->C_MoveTowards(targetHeroPosT->Position());
        player->FaceLeft();  // as the wheelbarrow's rig draws him, from whichever side he came
        co_await Seconds(kPause);

        for (Skeleton* skeleton : saArray) skeleton->Play(0, "move");
        // The skeletons get a frame to take up the ride before the hero's own figure is hidden.
        co_await NextFrame();
        playerSA->node->SetActive(false);
        cameraMovement->speed *= 2;
        co_await Seconds(kRideSeconds);

        // Six seconds into the ride the bee gets its target, which leaves it three to give chase.
        bee->target = beeTargetT;
        bee->speed = kChaseSpeed;
        co_await Seconds(kChaseSeconds);
        GameManager::Instance->LoadNextScene();
    }

    Ref<Bee> bee;
    Ref<CameraMovement> cameraMovement;
};

COMPONENT(ExitTriggerGarden);
