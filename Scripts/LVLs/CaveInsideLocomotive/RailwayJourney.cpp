/*
 * Ties the train's position and animation speed to the journey. Depart starts an approach that
 * runs by itself while the dashboard appears; C_Travel then takes over and calls Drive each frame,
 * and C_RunOut carries the train past the end.
 */
#include "Scripts/LVLs/CaveInsideLocomotive/RailwayJourney.h"

namespace {

constexpr float kApproachDistance = 5;
constexpr float kWorldUnitsInDistance = 20;
constexpr float kDashboardDelay = 4;

}  // namespace

void RailwayJourney::Describe(Fields& fields) {
    Journey::Describe(fields);
    FIELDS(locomotiveT, saList);
}

void RailwayJourney::Depart(List<Ref<Gauge>> watched) {
    // The 5 extra units put the train at x -100, a run-up of 5 s.
    value = maxValue + kApproachDistance;
    PrepareDashboard(std::move(watched));
    StartRoutine(C_CutScene());
}

Routine RailwayJourney::C_CutScene() {
    StartRoutine(C_Puzzle());
    co_await Seconds(kDashboardDelay);
    co_await C_ShowDashboard();
}

Routine RailwayJourney::C_Puzzle() {
    // Tested before the first placement, so the scene itself must put the train left of 0.
    while (locomotiveT->Position().x < 0) {
        value -= Time::Delta();
        PlaceLocomotive();
        co_await NextFrame();
    }
    co_await C_Travel();
}

void RailwayJourney::Drive() {
    pace = Travel();
    SetLocoSpeed(pace);
    PlaceLocomotive();
}

Routine RailwayJourney::C_RunOut() {
    while (true) {
        if (pace < 1) {
            pace += Time::Delta();
            SetLocoSpeed(pace);
        }
        // Moves from the current position, because the distance left no longer changes and
        // PlaceLocomotive would hold the train still.
        locomotiveT->SetPosition(locomotiveT->Position() + Vec2(Time::Delta() * pace * kWorldUnitsInDistance, 0));
        co_await NextFrame();
    }
}

void RailwayJourney::SetLocoSpeed(float speed) {
    for (Skeleton* sa : saList) sa->timeScale = speed;
}

void RailwayJourney::PlaceLocomotive() {
    locomotiveT->SetPosition({(maxValue - value) * kWorldUnitsInDistance, 0});
}
