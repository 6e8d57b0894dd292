/*
 * Watches a gauge frame by frame and fades a hand in or out over it. Update first notes whether
 * the gauge was worked, which restarts the rest time, and then asks IsWanted, so the hand starts
 * to leave in that same frame.
 */
#include "Scripts/LVLs/CaveInsideLocomotive/GaugeLesson.h"

#include "Scripts/LVLs/CaveInsideLocomotive/Journey.h"

COMPONENT(GaugeLesson);

namespace {

constexpr float kFadeSeconds = 0.4f;
/// A rise smaller than this is the gauge's own wobble, not the player's hand.
constexpr float kWorkedRise = 0.001f;

}  // namespace

void GaugeLesson::Describe(Fields& fields) {
    FIELDS(gauge, needValue, lowValue, restSeconds);
}

void GaugeLesson::Start() {
    handSA = node->Get<Skeleton>();
    journey = node->GetInParents<Journey>();
    lastValue = gauge->value;
    handSA->SetAlpha(0);
}

void GaugeLesson::Update() {
    const float value = gauge->value;
    // The rise catches taps, which a PowerGauge doesn't report through IsHeld.
    if (value > lastValue + kWorkedRise || gauge->IsHeld()) {
        isTried = true;
        restTime = restSeconds;
    }
    lastValue = value;
    restTime = std::max(0.0f, restTime - Time::Delta());

    isShown = IsWanted();
    handSA->SetAlpha(MoveTowards(handSA->Alpha(), isShown ? 1.0f : 0.0f, Time::Delta() / kFadeSeconds));
}

bool GaugeLesson::IsWanted() const {
    if (!journey->IsUnderway() || restTime > 0) return false;
    // With the defaults, a value of 0.5 brings the hand to an untried gauge, but not to a tried
    // one until it sinks to 0.3.
    return gauge->value <= (isTried ? lowValue : needValue);
}
