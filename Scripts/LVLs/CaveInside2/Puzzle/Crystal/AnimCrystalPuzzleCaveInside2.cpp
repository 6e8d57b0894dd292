#include "Scripts/Game.h"

/// Bobs its object up and down about its parent's place.
class AnimCrystalPuzzleCaveInside2 final : public Component {
public:
    float y = 0.1f;
    /// Of one sweep.
    float seconds = 2;

    void Describe(Fields& fields) override { FIELDS(y, seconds); }

    // Not in Start: closing the overlay ends the routine.
    void OnEnable() override { StartRoutine(C_Anim()); }

private:
    Routine C_Anim() {
        while (true) {
            co_await C_Pos(y, -y);
            co_await C_Pos(-y, y);
        }
    }

    Routine C_Pos(float startPosY, float endPosY) {
        return C_ValueChange(startPosY, endPosY, seconds, [this](float height) {
            node->SetLocalPosition({0, height});
        });
    }
};

COMPONENT(AnimCrystalPuzzleCaveInside2);
