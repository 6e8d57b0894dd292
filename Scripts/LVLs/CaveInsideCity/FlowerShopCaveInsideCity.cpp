/*
 * Runs a sale in which the stall and the hero's double play the same animations, the bee flies to
 * the flowers, and her pollen then runs on a timer of its own that outlasts the sale.
 */
#include "Scripts/LVLs/CaveInsideCity/StallCaveInsideCity.h"

/// Sells a bouquet for the bee, who trails pollen for a while afterwards.
class FlowerShopCaveInsideCity final : public StallCaveInsideCity {
public:
    /// The hero at the stall; it plays whatever `shopSA` plays.
    Ref<Skeleton> shopQuorinSA;
    Ref<Node> beeTargetPosT;
    Ref<ParticleSystem> flowerPollenPS;

    void Describe(Fields& fields) override {
        StallCaveInsideCity::Describe(fields);
        FIELDS(shopQuorinSA, beeTargetPosT, flowerPollenPS);
    }

private:
    static constexpr float kFlightForce = 3;
    static constexpr float kFlightSeconds = 2;
    static constexpr float kPollenSeconds = 30;

    // Returns the stall's entry alone, so a caller that waits is timed by the stall and not by the
    // double.
    TrackEntry PlayBoth(std::string_view animation, bool looping) {
        shopQuorinSA->Play(0, animation, looping);
        return shopSA->Play(0, animation, looping);
    }

    Routine C_Action() override {
        const Vec2 up{0, 1};
        co_await C_StepUp();
        // The timer of an earlier bouquet may still be counting, and would cut the new pollen
        // short if it were left running.
        if (flowerPollenCoroutine) {
            flowerPollenCoroutine.Stop();
            flowerPollenPS->Stop();
        }
        co_await C_Serve(PlayBoth("start", false));

        PlayBoth("flowers_move", true);
        co_await bee->C_CurvedMoveTowards(beeTargetPosT->Position() + up, up, kFlightForce, kFlightSeconds);
        co_await Seconds(1);

        bee->isFreezed = false;
        // Started without waiting, so that the closing animation and Release are not held up for
        // thirty seconds.
        flowerPollenCoroutine = StartRoutine(C_BeePS());
        co_await PlayBoth("end", false);
        shopQuorinSA->Loop(0, "idle");
        Release();
    }

    Routine C_BeePS() {
        flowerPollenPS->Play();
        co_await Seconds(kPollenSeconds);
        flowerPollenPS->Stop();
    }

    RoutineHandle flowerPollenCoroutine;
};

COMPONENT(FlowerShopCaveInsideCity);
