/*
 * Restores the lowest gauge on a journey's dashboard, using the hand movement that suits its type.
 * Each call picks one gauge, works it and returns, so the choice is made anew from current values.
 * Power is tapped, the dynamo cranked, the balance lever set upright, and anything else is treated
 * as a slider valve.
 */
#include "Tests/Playtest/Solvers/CaveInsideLocomotive/Dashboard.h"

#include "Scripts/LVLs/CaveInsideLocomotive/BalancePuzzleCaveInsideLocomotive.h"
#include "Scripts/LVLs/CaveInsideLocomotive/EnergyPuzzleCaveInsideLocomotive.h"
#include "Scripts/LVLs/CaveInsideLocomotive/Journey.h"
#include "Scripts/LVLs/CaveInsideLocomotive/PowerGauge.h"

namespace {

constexpr float kHighEnough = 0.85f;
constexpr float kCrankDegreesASecond = 300;
constexpr float kMostCrankSeconds = 6;
constexpr float kLeverSettleSeconds = 0.5f;

void TapPower(Driver& play, const PowerGauge& gauge) {
    // A failed press ends the loop as well, so a button that cannot be pressed does not trap it.
    while (gauge.value < kHighEnough && play.Press(gauge.node->GetInChildren<Button>())) {
    }
}

void PushValve(Driver& play, const Slider& valve) {
    if (!play.Grab(valve.handle)) return;
    play.Glide(Camera::Main()->WorldToScreen(valve.node->ToWorld(valve.PointOf(1))));
    play.Release();
}

/// Where the knob would be on the screen with the arm at that angle.
Vec2 KnobAt(const LeverGauge& gauge, float angle) {
    // The radius comes from where the knob is now, so only the angle changes. An arm at 0 points
    // along Heading(90).
    const Vec2 pivot = ScreenPosition(*gauge.node);
    return pivot + Heading(angle + 90) * Distance(pivot, ScreenPosition(*gauge.leverT->Find("Knob")));
}

void TurnCrank(Driver& play, const EnergyPuzzleCaveInsideLocomotive& dynamo) {
    constexpr float kCharged = 0.985f;
    if (!play.Grab(dynamo.leverT->Find("Knob"))) return;
    float angle = dynamo.leverT->LocalAngle();
    play.WaitUntil(
        [&] {
            // Starts from the arm's present angle, so the hand does not jump. A frame of 0.02
            // seconds adds 6 degrees, and the six second limit allows about five turns.
            angle += kCrankDegreesASecond * Time::Delta();
            play.hands.AimAt(KnobAt(dynamo, angle));
            return dynamo.value > kCharged;
        },
        kMostCrankSeconds);
    play.hands.MoveTo(play.hands.Position());
    play.Release();
}

void RightLever(Driver& play, const LeverGauge& balance) {
    if (!play.Grab(balance.leverT->Find("Knob"))) return;
    play.Glide(KnobAt(balance, 0));
    play.Wait(kLeverSettleSeconds);
    play.Release();
}

}  // namespace

void TendGauges(Driver& play) {
    const Ref<Journey> journey = Scenes::Find<Journey>();
    if (!journey->IsUnderway()) return;
    // The minimum needs at least one gauge under the journey's node.
    const Gauge* lowest =
        std::ranges::min(journey->node->GetAllInChildren<Gauge>(), {}, [](const Gauge* gauge) { return gauge->value; });
    if (lowest->value >= kHighEnough) return;

    play.Wait(Driver::kReactionSeconds);
    if (auto* power = dynamic_cast<const PowerGauge*>(lowest)) return TapPower(play, *power);
    if (auto* dynamo = dynamic_cast<const EnergyPuzzleCaveInsideLocomotive*>(lowest)) return TurnCrank(play, *dynamo);
    if (auto* balance = dynamic_cast<const BalancePuzzleCaveInsideLocomotive*>(lowest))
        return RightLever(play, *balance);
    // The fallback for the remaining types, which must have a Slider among their children.
    PushValve(play, *lowest->node->GetInChildren<Slider>());
}
