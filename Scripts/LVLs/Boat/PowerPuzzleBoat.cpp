/*
 * Adds a paddle stroke to each tap on the power gauge.
 */
#include "Scripts/LVLs/Boat/PowerPuzzleBoat.h"

COMPONENT(PowerPuzzleBoat);

namespace {

constexpr float kStrokeSeconds = 0.7f;

}  // namespace

void PowerPuzzleBoat::Describe(Fields& fields) {
    PowerGauge::Describe(fields);
    FIELDS(quorinSA);
}

void PowerPuzzleBoat::AddEnergy() {
    PowerGauge::AddEnergy();
    // Taps within the 0.7 seconds of a stroke still add energy, but do not restart it.
    if (!stroke) stroke = StartRoutine(C_Animation());
}

Routine PowerPuzzleBoat::C_Animation() {
    quorinSA->Play(0, "swim");
    co_await Seconds(kStrokeSeconds);
}
