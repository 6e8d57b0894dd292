/*
 * Times the run and gives the train its engine sound. Start hands three gauges to Depart, which
 * plays the approach and then calls C_Travel; that drives frame by frame until no distance is
 * left, settles the achievement, and starts the farewell while the train rolls on.
 */
#include "Scripts/LVLs/CaveInsideLocomotive/EnergyPuzzleCaveInsideLocomotive.h"
#include "Scripts/LVLs/CaveInsideLocomotive/PowerGauge.h"
#include "Scripts/LVLs/CaveInsideLocomotive/RailwayJourney.h"
#include "Scripts/LVLs/CaveInsideLocomotive/StrainPuzzleCaveInsideLocomotive.h"

/// The run through the mine, on power, energy and steam. A fast one earns an achievement.
class LocomotivePuzzleCaveInsideLocomotive final : public RailwayJourney {
public:
    Ref<AudioSource> locomotiveAS;

    void Describe(Fields& fields) override {
        RailwayJourney::Describe(fields);
        FIELDS(locomotiveAS);
    }

    void Start() override {
        // Must follow the order of redLampImageArray, as lamps and gauges are paired by index.
        Depart({node->GetInChildren<PowerPuzzleCaveInsideLocomotive>(),
                node->GetInChildren<EnergyPuzzleCaveInsideLocomotive>(),
                node->GetInChildren<StrainPuzzleCaveInsideLocomotive>()});
    }

private:
    static constexpr int kExpressAchievement = 6;
    static constexpr float kExpressSeconds = 120;
    static constexpr float kSlowestEnginePitch = 0.7f;

    Routine C_Travel() override {
        Log::Info("Start Travel!!");
        // Counts from x 0 on, since the approach is over before C_Travel begins.
        float travelTime = 0;
        while (value > 0) {
            travelTime += Time::Delta();
            Drive();
            co_await NextFrame();
        }
        Log::Info("End Travel!!");
        Log::Info(Concat("Travel time: ", travelTime));
        if (travelTime < kExpressSeconds) AchievementsManager::Instance->TakeAchievements(kExpressAchievement);
        // Started rather than awaited, so that the dashboard fades while the train moves. It has
        // to come before C_RunOut, which never returns.
        StartRoutine(C_Win());
        co_await C_RunOut();
    }

    void SetLocoSpeed(float speed) override {
        RailwayJourney::SetLocoSpeed(speed);
        // Half speed gives a pitch of 0.85 and a volume of 0.5; a standing train is silent.
        locomotiveAS->pitch = Lerp(kSlowestEnginePitch, 1.0f, Clamp01(speed));
        locomotiveAS->volume = Clamp01(speed);
    }
};

COMPONENT(LocomotivePuzzleCaveInsideLocomotive);
