/*
 * Lets a lever topple to the side it leans to until it is dragged back. C_Puzzle moves it while
 * isActive is false, C_Rotate while it is held, and both go through SetLean, which also derives
 * the gauge's value.
 */
#include "Scripts/LVLs/CaveInsideLocomotive/BalancePuzzleCaveInsideLocomotive.h"

COMPONENT(BalancePuzzleCaveInsideLocomotive);

namespace {

constexpr float kFlat = 90;
/// Degrees a second when nearly flat, and the share of that which starts an upright lever falling.
constexpr float kToppleRate = 50;
constexpr float kToppleNudge = 0.01f;
constexpr Vec2 kLadleRest{-1, 1.5f};
constexpr float kLadleTravel = 0.5f;
constexpr Vec2 kGrabSoundRange{0.8f, 1};

}  // namespace

void BalancePuzzleCaveInsideLocomotive::Describe(Fields& fields) {
    LeverGauge::Describe(fields);
    FIELDS(LadleTargetT, audioClip);
}

Routine BalancePuzzleCaveInsideLocomotive::C_Puzzle() {
    while (true) {
        if (!isActive) {
            const float lean = Lean();
            // The nudge alone gives 0.5 degrees a second when upright; at 45 degrees the rate is
            // about 15, and when flat 50.5.
            const float fall =
                Time::Delta() * (Easing::InSine(Clamp01(std::abs(lean) / kFlat)) + kToppleNudge) * kToppleRate;
            // An exactly upright lever counts as leaning left, so it never balances by itself.
            SetLean(std::clamp(lean < 0 ? lean - fall : lean + fall, -kFlat, kFlat));
            MoveLadle(lean);
        }
        co_await NextFrame();
    }
}

void BalancePuzzleCaveInsideLocomotive::OnGrabbed() {
    const float volume = Random::Range(kGrabSoundRange);
    PlaySound(audioClip, volume, Random::Range(kGrabSoundRange));
}

Routine BalancePuzzleCaveInsideLocomotive::C_Rotate() {
    while (true) {
        // Angles are taken the short way round, so 270 counts as -90. A drag below the horizontal
        // is ignored and the lever stays put.
        if (const float lean = DeltaAngle(0, ProposedAngle()); std::abs(lean) <= kFlat) {
            SetLean(lean);
            MoveLadle(lean);
        }
        co_await NextFrame();
    }
}

void BalancePuzzleCaveInsideLocomotive::SetLean(float lean) {
    leverT->SetLocalAngle(lean);
    // Upright is 1, 45 degrees either way 0.5, and flat 0.
    value = Clamp01(1 - std::abs(lean) / kFlat);
}

void BalancePuzzleCaveInsideLocomotive::MoveLadle(float lean) {
    LadleTargetT->SetLocalPosition(kLadleRest + Vec2(0, kLadleTravel * lean / kFlat));
}
