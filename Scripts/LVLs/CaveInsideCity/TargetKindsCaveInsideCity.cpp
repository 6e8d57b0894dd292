/*
 * Defines how each kind of target crosses the gallery. A Move makes the target hittable again,
 * then passes a path to Launch, directly or through LaunchStraight, and the target is parked when
 * that path ends. Launch resets height and angle, so a kind that wants others has to set them
 * afterwards or within its path.
 */
#include "Scripts/LVLs/CaveInsideCity/TargetShootPuzzleCaveInsideCity.h"

/// Swims across, mostly under water at first.
class DuckShootPuzzleCaveInsideCity final : public TargetShootPuzzleCaveInsideCity {
    static constexpr float kSeconds = 10;
    static constexpr float kHideChance = 0.7f;
    static constexpr float kHiddenY = -300;
    static constexpr float kTilt = -30;

    void Move(int direct) override {
        Prepare();
        LaunchStraight(direct, kSeconds);
        // Comes after the launch, which would put the duck back at height 0. The crossing only
        // changes x, so both routines can run at once.
        if (Random::Value() < kHideChance) StartRoutine(C_HideMove(kTilt * direct));
    }

    Routine C_HideMove(float startZ) {
        SetLocalY(kHiddenY);
        // Whole numbers with 7 excluded: after 2 to 6 seconds and a one-second rise, the duck is
        // up before its 10-second crossing ends.
        co_await Seconds(Random::Range(2, 7));
        co_await Tween(1, [&](float t) {
            // This easing overshoots on its way, so the last step sets 0 outright.
            SetLocalY(t < 1 ? Easing::GetOutBack(kHiddenY, 0.0f, t) : 0);
            node->SetLocalAngle(Lerp(startZ, 0.0f, SmoothStep(t)));
        });
    }
};

/// The fastest of those that cross.
class BirdShootPuzzleCaveInsideCity final : public TargetShootPuzzleCaveInsideCity {
    static constexpr float kSeconds = 6;

    void Move(int direct) override {
        Prepare();
        // Has to follow Prepare, which clears the tracks. The 3000 units in 6 seconds make 500 a
        // second, against 300 for duck and ship.
        sg->Loop(0, "idle");
        LaunchStraight(direct, kSeconds);
    }
};

/// Leaps once out of the waves.
class SharkShootPuzzleCaveInsideCity final : public TargetShootPuzzleCaveInsideCity {
    static constexpr float kSeconds = 3;
    static constexpr float kDepth = -200;
    static constexpr float kLeap = 800;
    static constexpr float kNoseUp = -90;

    void Move(int direct) override {
        sg->ClearTracks();
        button->interactable = true;
        const float startX = direct * Random::Range(200, 1000);
        // For a direct of 1 and a start at 600, it leaps from 600 to -200, while its angle goes
        // from -90 to 90.
        Launch(direct, startX, C_Arch({startX, kDepth}, {startX - kLeap * direct, kDepth}, kNoseUp * direct, kSeconds));
    }
};

/// Sails straight across.
class ShipShootPuzzleCaveInsideCity final : public TargetShootPuzzleCaveInsideCity {
    static constexpr float kSeconds = 10;

    void Move(int direct) override {
        Prepare();
        LaunchStraight(direct, kSeconds);
    }
};

/// Drifts over in one slow arch.
class BalloonShootPuzzleCaveInsideCity final : public TargetShootPuzzleCaveInsideCity {
    static constexpr float kSeconds = 50;

    void Move(int direct) override {
        Prepare();
        const float startX = kWing * direct;
        // From 1500 to -1500 or back; a start angle of 0 keeps it upright.
        Launch(direct, startX, C_Arch({startX, 0}, {-startX, 0}, 0, kSeconds));
    }
};

COMPONENT(DuckShootPuzzleCaveInsideCity);
COMPONENT(BirdShootPuzzleCaveInsideCity);
COMPONENT(SharkShootPuzzleCaveInsideCity);
COMPONENT(ShipShootPuzzleCaveInsideCity);
COMPONENT(BalloonShootPuzzleCaveInsideCity);
