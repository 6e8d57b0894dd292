/*
 * Plays the level's ending as a chain of awaited steps, from the hero boarding to the loading of
 * the next scene. The bee's flight is a second routine that runs beside the chain. Events in the
 * departing machine's animation change its drawing order on the way.
 */
#include "Scripts/LVLs/LVL9/BeeFlightLVL9.h"
#include "Scripts/LVLs/LVL9/SisterLVL9.h"

/// The way out: all three board the machine and fly off, and the big bee wakes up in his own cage.
class FlyMachineLVL9 final : public ActionObject {
public:
    Ref<Skeleton> flyMachineSA;
    Ref<Skeleton> flyMachineEndSA;
    Ref<Skeleton> cageSA;
    Ref<Skeleton> badBigSleepSA;
    Ref<SisterLVL9> sister;
    Ref<Node> sisterTargetT;
    Ref<Node> beeTarget;

    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(flyMachineSA, flyMachineEndSA, cageSA, badBigSleepSA, sister, sisterTargetT, beeTarget);
    }

    void Start() override {
        ActionObject::Start();
        bee = Bee::Instance;
        beeSA = bee->node->GetInChildren<Skeleton>();
        flyMachineEndSA->onEvent.Add(this, &FlyMachineLVL9::HandleEvent);
    }

    void StartAction() override {
        goCollider->SetEnabled(false);
        player->Freez(/*isHide=*/true);
        StartRoutine(Action());
    }

private:
    static constexpr int kBehindTheWoodOrder = -950;
    static constexpr int kBehindTheHillsOrder = -1990;
    static constexpr int kSeatedBeeOrder = -4;
    static constexpr float kBoardingDistance = 0.05f;
    static constexpr float kBeeDelay = 1.5f;
    static constexpr float kBeeFlightSeconds = 3;
    static constexpr Vec2 kBeeFlightPull{0, 1};

    void HandleEvent(const TrackEntry&, const std::string& event) {
        // The machine sinks back through the scenery as it flies, first to order -950 and then to
        // -1990.
        if (event == "MoveEnd1") flyMachineEndSA->sortingOrder = kBehindTheWoodOrder;
        if (event == "MoveEnd2" || event == "MoveEnd3") flyMachineEndSA->sortingOrder = kBehindTheHillsOrder;
    }

    Routine Action() {
        // Set before the door animation, not after it. The loop below has no time limit, so the
        // target must be a place she can reach to within 0.05.
        sister->target = sisterTargetT;
        co_await flyMachineSA->Play(0, "quorin_open_door");
        while (Distance(sister->node->Position(), sisterTargetT->Position()) > kBoardingDistance) co_await NextFrame();

        // Not awaited: the bee needs 4.5 seconds, delay included, while the boarding animation
        // already plays.
        StartRoutine(C_BeeInside());
        sister->node->SetActive(false);
        co_await flyMachineSA->Play(0, "quorin_sister_inside");
        co_await flyMachineEndSA->Play(0, "play");
        co_await cageSA->Play(0, "play");
        co_await badBigSleepSA->Play(0, "wake_up3_cage");
        GameManager::Instance->LoadNextScene();
    }

    Routine C_BeeInside() {
        co_await Seconds(kBeeDelay);
        bee->isFreezed = true;
        // Both ends are fixed once, after the delay. With the body at a local height of 0.5, the
        // bee's node aims 0.15 below the target, which puts the body 0.35 above it.
        const Arc arc{bee->node->Position(), BeeFlightLVL9::HoverPoint(*beeTarget, *beeSA->node), kBeeFlightPull};
        co_await LateTween(kBeeFlightSeconds, [&](float t) { bee->node->SetPosition(arc.At(Easing::InOutSine(t))); });
        beeSA->sortingOrder = kSeatedBeeOrder;
        // From here the bee moves along with its seat.
        bee->node->SetParent(beeTarget);
    }

    Ref<Bee> bee;
    Ref<Skeleton> beeSA;
};

COMPONENT(FlyMachineLVL9);
