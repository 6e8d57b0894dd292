/*
 * Plays three scenes that drive a firefly out of hiding by different means and share one ending,
 * C_ReleaseFirefly. Each freezes the hero and shuts its own collider at the start, so a second tap
 * cannot run the scene twice. The ending switches on the trigger for catching the firefly, frees
 * the hero and removes the scene's object, so a scene has to finish its other work before it
 * awaits that ending.
 */
#include "Scripts/Game.h"

namespace {

/// Lets a firefly out of its hiding place, frees the hero and removes `releaseGO`, which ends the caller's routine.
Routine C_ReleaseFirefly(Ref<Skeleton> fireflySA, Ref<Node> catchFireflyTriggerGO, Ref<Node> releaseGO) {
    co_await fireflySA->Play(0, "move");
    fireflySA->Loop(0, "move_loop");
    catchFireflyTriggerGO->SetActive(true);
    // A free function has no trigger's `player` to use, so it goes through the instance.
    Player::Instance->UnFreez();
    // Any earlier, and the hero could be left frozen.
    releaseGO->SetActive(false);
}

}  // namespace

/// Quorin shoos a firefly out of the bushes.
class FireflyBushesTriggerCave final : public ActionObject {
public:
    Ref<Skeleton> fireflySA, bushesSA;
    Ref<Node> catchFireflyTriggerGO;

    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(fireflySA, bushesSA, catchFireflyTriggerGO);
    }
    void StartAction() override { StartRoutine(C_Action()); }

private:
    Routine C_Action() {
        player->Freez();
        goCollider->SetEnabled(false);
        player->FaceLeft();
        // Neither this nor the bushes is awaited, so the hero, the leaves and the firefly all move
        // at once.
        player->skeletonAnimation->Play(1, "swarm_flies");
        bushesSA->Play(0, "move");
        co_await C_ReleaseFirefly(fireflySA, catchFireflyTriggerGO, node);
    }
};

/// Quorin knocks a firefly out of the hollow tree.
class FireflyHoleTriggerCave final : public ActionObject {
public:
    Ref<Skeleton> fireflySA;
    Ref<Node> catchFireflyTriggerGO;

    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(fireflySA, catchFireflyTriggerGO);
    }
    void StartAction() override { StartRoutine(C_Action()); }

private:
    Routine C_Action() {
        player->Freez();
        goCollider->SetEnabled(false);
        player->FaceRight();
        // Awaited, unlike the shooing at the bushes: the firefly comes out only after the knocking
        // is done.
        co_await player->skeletonAnimation->Play(1, "knock_knock");
        co_await C_ReleaseFirefly(fireflySA, catchFireflyTriggerGO, node);
    }
};

/// The bee fetches a firefly from a hole high in the cliff.
class FireflyHole2BeeTriggerCave final : public ActionObjectBee {
public:
    Ref<Skeleton> fireflyHoleSA;
    Ref<Node> catchFireflyTriggerGO;

    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(fireflyHoleSA, catchFireflyTriggerGO);
    }
    void StartAction() override {
        goCollider->SetEnabled(false);
        player->Freez();
        bee->ActiveBee();
        StartRoutine(Action());
    }

private:
    static constexpr Vec2 kFlightDirection{0, 1};
    static constexpr float kFlightForce = 4, kFlightSeconds = 2;

    Routine Action() {
        co_await bee->C_CurvedMoveTowards(node->Position(), kFlightDirection, kFlightForce, kFlightSeconds);
        // Has to be cleared before the release, since nothing after that is sure to run.
        bee->isFreezed = false;
        // Removes actionObjectGO, where the other two scenes remove their own node.
        co_await C_ReleaseFirefly(fireflyHoleSA, catchFireflyTriggerGO, actionObjectGO);
    }
};

COMPONENT(FireflyBushesTriggerCave);
COMPONENT(FireflyHoleTriggerCave);
COMPONENT(FireflyHole2BeeTriggerCave);
