/*
 * Drains the gauge each frame and lifts it by a fixed step for each tap of its button. Taps change
 * only the value, and C_Puzzle turns the needle to match.
 */
#include "Scripts/LVLs/CaveInsideLocomotive/PowerGauge.h"

COMPONENT(PowerPuzzleCaveInsideLocomotive);

namespace {

constexpr float kPowerOfTap = 0.3f;
constexpr float kPowerDrainSeconds = 15;
constexpr float kEmptyNeedleAngle = 90;

}  // namespace

void PowerGauge::Describe(Fields& fields) {
    Gauge::Describe(fields);
    FIELDS(indicatorT, ps);
}

void PowerGauge::Start() {
    // The call is virtual, so a subclass's AddEnergy adds its sound to the tap.
    node->GetInChildren<Button>()->onClick.Add(this, [this] { AddEnergy(); });
    Gauge::Start();
}

void PowerGauge::AddEnergy() {
    value += kPowerOfTap;
    ps->Play();
}

Routine PowerGauge::C_Puzzle() {
    while (true) {
        // A full gauge lasts 15 s, so a tap buys 4.5 s. The clamp also trims a tap's excess, such
        // as 0.9 + 0.3.
        value = Clamp01(value - Time::Delta() / kPowerDrainSeconds);
        indicatorT->SetAngle(kEmptyNeedleAngle * (1 - value));
        co_await NextFrame();
    }
}

void PowerPuzzleCaveInsideLocomotive::Describe(Fields& fields) {
    PowerGauge::Describe(fields);
    FIELDS(audioSource);
}

void PowerPuzzleCaveInsideLocomotive::AddEnergy() {
    PowerGauge::AddEnergy();
    audioSource->Play();
}
