/*
 * Speeds the bee up for the second half of its circling, then has the owl drop the stone and frees
 * the hero when that animation is over.
 */
#include "Scripts/LVLs/LVL2/OwlVisit.h"

/// The second visit to the owl. The bee makes her so dizzy that she drops the stone.
class OwlBee1LVL2 final : public OwlVisit {
public:
    void Describe(Fields& fields) override {
        OwlVisit::Describe(fields);
        FIELDS(itemGO);
    }

private:
    static constexpr float kDizzyingBeeSpeed = 10;
    static constexpr float kDizzyingCircleSpeed = 5;
    static constexpr float kWatchSeconds = 1.2f;

    Routine Action() override {
        SendBee();
        co_await Seconds(kLapSeconds);
        bee->speed = kDizzyingBeeSpeed;
        beeCircleTarget->speed = kDizzyingCircleSpeed;
        co_await Seconds(kLapSeconds);

        const TrackEntry lostStone = skeletonAnimationOwl->Play(0, "lost_stone");
        co_await Seconds(kWatchSeconds);
        // Slowed to the chase speed for the way back; the bee's own speed returns after lostStone,
        // as C_RecallBee leaves it alone.
        bee->speed = kChaseSpeed;
        co_await C_RecallBee();
        co_await lostStone;

        bee->speed = beeDefSpeed;
        itemGO->SetParent(player->node->Parent());
        player->UnFreez();
    }

    Ref<Node> itemGO;
};
COMPONENT(OwlBee1LVL2);
