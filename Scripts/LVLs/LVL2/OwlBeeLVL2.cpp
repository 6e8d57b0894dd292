/*
 * Circles the owl, starts her move, and calls the bee back without waiting for her to finish; the
 * next visit's trigger opens when she has settled.
 */
#include "Scripts/LVLs/LVL2/OwlVisit.h"

/// The first visit to the owl. She wakes, and shuffles out along her branch with the stone.
class OwlBeeLVL2 final : public OwlVisit {
public:
    void Describe(Fields& fields) override {
        OwlVisit::Describe(fields);
        FIELDS(OwlBee1Collider);
    }

    void Start() override {
        OwlVisit::Start();
        OwlBee1Collider->SetEnabled(false);
    }

private:
    static constexpr float kTeasingCircleSpeed = 2.6f;
    static constexpr float kWatchSeconds = 1.5f;

    Routine Action() override {
        SendBee();
        co_await Seconds(kLapSeconds);
        beeCircleTarget->speed = kTeasingCircleSpeed;
        co_await Seconds(kLapSeconds);

        const TrackEntry move = skeletonAnimationOwl->Play(0, "move");
        co_await Seconds(kWatchSeconds);
        co_await C_RecallBee();
        bee->speed = beeDefSpeed;
        // The hero may walk off before the move is over, so the second visit's collider has to
        // wait for the line below.
        player->UnFreez();
        co_await move;

        skeletonAnimationOwl->Loop(0, "idle2");
        OwlBee1Collider->SetEnabled(true);
    }

    Ref<Collider> OwlBee1Collider;
};
COMPONENT(OwlBeeLVL2);
