#include "Scripts/LVLs/CaveInside/Puzzle/Door/ScrewDoorPuzzleCaveInside.h"

/// Shows that a screw has all its keys, and sets the pace for winding it. A screw is stiff, and a pointer that gets
/// half a turn ahead pulls it back, so a hand draws away from the handles and then stays where the pull is good.
class ScrewGuideCaveInside final : public Component {
public:
    Ref<ScrewDoorPuzzleCaveInside> screw;
    Ref<Node> spot;

    void Describe(Fields& fields) override { FIELDS(screw, spot); }

    void LateUpdate() override {
        spot->SetActive(screw->isActive);
        if (!screw->isActive) return;
        sweep += Time::Delta() / kSweepSeconds;
        if (screw->IsHeld()) {
            sweep = std::min(sweep, 1.0f);
        } else if (sweep > 1 + kRestShare) {
            sweep = 0;
        }
        const float lead = kLeadDegrees * SmoothStep(Clamp01(sweep)) * static_cast<float>(screw->direct);
        spot->SetLocalPosition(Heading(screw->node->Angle() + kHandleDegrees + lead) * kRadius);
    }

private:
    static constexpr float kHandleDegrees = -90;
    static constexpr float kLeadDegrees = 120;
    static constexpr float kRadius = 270;
    static constexpr float kSweepSeconds = 1.2f;
    static constexpr float kRestShare = 0.4f;

    float sweep = 0;
};
COMPONENT(ScrewGuideCaveInside);
