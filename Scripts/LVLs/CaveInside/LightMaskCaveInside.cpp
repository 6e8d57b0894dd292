/*
 * Gives the mask a random sprite, a scale between 0.8 and 1 and a random angle, over and over for
 * as long as the routine runs.
 */
#include "Scripts/Game.h"

/// Makes the outline of the lantern's glow flicker.
class LightMaskCaveInside final : public Component {
public:
    List<Sprite> spriteArray;

    void Describe(Fields& fields) override { FIELDS(spriteArray); }
    void Start() override { StartRoutine(C_Flicker(node->Get<SpriteMask>())); }

private:
    static constexpr Vec2 kScales{0.8f, 1};
    static constexpr Vec2 kHoldSeconds{0.1f, 0.3f};

    Routine C_Flicker(Ref<SpriteMask> spriteMask) {
        while (true) {
            spriteMask->sprite = Random::Pick(spriteArray);
            node->SetLocalScale(Random::Range(kScales));
            node->SetLocalAngle(static_cast<float>(Random::Range(0, 360)));
            // The hold is drawn anew each round, so the flicker has no steady beat.
            co_await Seconds(Random::Range(kHoldSeconds));
        }
    }
};
COMPONENT(LightMaskCaveInside);
