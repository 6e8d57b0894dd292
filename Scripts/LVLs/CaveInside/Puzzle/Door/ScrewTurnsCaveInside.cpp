#include "Scripts/LVLs/CaveInside/Puzzle/Door/ScrewDoorPuzzleCaveInside.h"

/// Lights a screw's arrow along its rings as far as the screw has been wound, so that the turns still to go can be
/// read off it, and a screw that slips back is seen to lose ground.
class ScrewTurnsCaveInside final : public Component {
public:
    Ref<ScrewDoorPuzzleCaveInside> screw;

    void Describe(Fields& fields) override { FIELDS(screw); }

    void Start() override {
        rings = node->GetAllInChildren<LineRenderer>();
        for (int i = 0; i < rings.Count(); ++i) Trace(*rings[i], i);
    }

    void LateUpdate() override {
        const float turns = screw->angle * static_cast<float>(screw->direct) / kFullTurn;
        for (int i = 0; i < rings.Count(); ++i) {
            rings[i]->node->SetActive(i < screw->turnCount);
            rings[i]->SetFloat("_Cutoff", 1 - Clamp01(turns - static_cast<float>(i)));
        }
    }

private:
    static constexpr float kFullTurn = 360;
    /// The rings of the arrow picture, innermost first: each is three quarters of a circle, from its tail at the lower
    /// right over the top to its head at the lower left, and each ring out is larger and set back a little further.
    static constexpr float kRadius = 200;
    static constexpr float kScales[] = {0.9f, 1.17f, 1.44f};
    static constexpr float kTurnBack = 14;
    static constexpr float kTailDegrees = -45;
    static constexpr float kSweepDegrees = 270;
    static constexpr int kStepsARing = 36;

    static void Trace(LineRenderer& ring, int index) {
        ring.points.clear();
        const float radius = kRadius * kScales[std::min<int>(index, std::size(kScales) - 1)];
        for (int step = 0; step <= kStepsARing; ++step) {
            const float degrees = kTailDegrees + kTurnBack * static_cast<float>(index) +
                                  kSweepDegrees * static_cast<float>(step) / kStepsARing;
            ring.points.push_back(radius * Heading(degrees));
        }
    }

    List<Ref<LineRenderer>> rings;
};
COMPONENT(ScrewTurnsCaveInside);
