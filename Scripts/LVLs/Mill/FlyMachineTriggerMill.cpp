/*
 * Plays the departure as one routine, from Quorin's walk to the machine up to the loading of the
 * next scene. Once he is aboard his own figure is hidden and the camera follows quorinFlyMachineT
 * instead. The roof animations run first; then the straps, the machine and the camera move side by
 * side, and the routine goes on when the machine has reached its height.
 */
#include "Scripts/LVLs/Mill/CameraOffset.h"

/// The way out: Quorin boards the fly machine, and the straps fling it through the roof.
class FlyMachineTriggerMill final : public ActionObjectBee {
public:
    Ref<Skeleton> flyMachineSA;
    Ref<Node> quorinFlyMachineT;
    List<Ref<Skeleton>> roofOverSAArray;
    Ref<Node> stropesT;

    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(flyMachineSA, quorinFlyMachineT, roofOverSAArray, stropesT);
    }
    void Start() override {
        ActionObjectBee::Start();
        cameraMovement = CameraMovement::Instance;
    }
    void StartAction() override { StartRoutine(C_Action()); }

private:
    static constexpr float kCameraHaste = 13;
    static constexpr float kWhipHeight = 20;
    static constexpr float kFlingHeight = 100;
    static constexpr float kSinkDepth = 5;

    Routine C_Action() {
        player->Freez();
        co_await player->C_MoveTowards(quorinFlyMachineT->Position());
        co_await EndOfFrame();

        player->FaceRight();
        player->skeletonAnimation->node->SetActive(false);
        cameraMovement->targetT = quorinFlyMachineT;
        co_await flyMachineSA->Play(0, "fly1");
        roofOverSAArray[0]->Play(0, "play");
        // Both roof pieces start together, but only the second is waited for. The array must hold
        // at least two.
        co_await roofOverSAArray[1]->Play(0, "play");
        co_await Seconds(0.5f);

        const Ref<Node> machineT = flyMachineSA->node;
        flyMachineSA->Loop(0, "fly2");
        cameraMovement->speed *= kCameraHaste;
        StartRoutine(C_CameraOffsetY(12, 1.5f));
        // From here on the machine's local position is measured under the straps' parent, so this
        // comes before the moves that read it.
        machineT->SetParent(stropesT->Parent());
        StartRoutine(C_FlyMachineAction());
        // The straps whip up 20 units in 0.3 seconds while the machine takes 1.6 for its 100.
        // C_FlyMachineAction changes the animation 0.7 seconds in, in the middle of that rise.
        StartRoutine(C_MoveTowards(stropesT, stropesT->LocalPosition().y + kWhipHeight, 0.3f));
        co_await C_MoveTowardsOutSine(machineT, machineT->LocalPosition().y + kFlingHeight, 1.6f);

        // The sinking would take 4 seconds, but the next scene is loaded after 2.5, so the machine
        // never comes to rest in view.
        StartRoutine(C_MoveTowardsInSine(machineT, machineT->LocalPosition().y - kSinkDepth, 4));
        StartRoutine(C_CameraOffsetY(5, 1));
        co_await Seconds(2.5f);
        gameManager->LoadNextScene();
    }

    Routine C_FlyMachineAction() {
        co_await Seconds(0.7f);
        flyMachineSA->Play(0, "fly3");
    }

    static Routine C_MoveTowards(Ref<Node> itemT, float endY, float seconds, Ease ease = Easing::Linear) {
        return C_LocalMove(itemT, {itemT->LocalPosition().x, endY}, seconds, ease);
    }
    static Routine C_MoveTowardsOutSine(Ref<Node> itemT, float endY, float seconds) {
        return C_MoveTowards(itemT, endY, seconds, Easing::OutSine);
    }
    static Routine C_MoveTowardsInSine(Ref<Node> itemT, float endY, float seconds) {
        return C_MoveTowards(itemT, endY, seconds, Easing::InSine);
    }

    Ref<CameraMovement> cameraMovement;
};

COMPONENT(FlyMachineTriggerMill);
