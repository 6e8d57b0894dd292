#include "Scripts/Game.h"

/// Puts the daylight out, so that only lamps show the way.
class LightCaveInside final : public Component {
public:
    Ref<Light2D> globalLight;

    void Describe(Fields& fields) override { FIELDS(globalLight); }
    void Start() override { globalLight->intensity = 0; }
};
COMPONENT(LightCaveInside);
