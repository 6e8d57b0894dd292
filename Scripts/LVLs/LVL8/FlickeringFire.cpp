#include "Scripts/Game.h"

/// Makes the light on its node flicker like a flame.
class FlickeringFire final : public Component {
public:
    void Start() override {
        light2D = node->Get<Light2D>();
        StartRoutine(Flickering());
    }

private:
    static constexpr Vec2 kIntensity{0.3f, 1.2f};
    static constexpr Vec2 kSeconds{0.01f, 0.1f};

    Routine Flickering() {
        while (true) {
            const float start = light2D->intensity;
            const float target = Random::Range(kIntensity);
            // A frame is often longer than a flicker, and this tween gives one up however short it is.
            co_await LateTween(Random::Range(kSeconds),
                               [&](float t) { light2D->intensity = Mix(start, target, SmoothStep(t)); });
        }
    }

    Ref<Light2D> light2D;
};
COMPONENT(FlickeringFire);
