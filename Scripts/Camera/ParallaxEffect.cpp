#include "Engine/Engine.h"

/// Makes a layer follow a share of the camera's movement: 0 is the stage, 1 the sky, and below 0 the foreground.
class ParallaxEffect final : public Component {
public:
    float multiplier = 0;
    bool horizontalOnly = true;

    void Describe(Fields& fields) override { FIELDS(multiplier, horizontalOnly); }
    void OnEnable() override { following = StartRoutine(C_Follow()); }
    void OnDisable() override { following.Stop(); }

    void Start() override {
        cameraTransform = Camera::Main()->node;
        startCameraPos = cameraTransform->Position();
        startPos = node->Position();
    }

private:
    /// Not a late update: a layer written before the camera rig would trail it by a frame.
    Routine C_Follow() {
        while (true) {
            co_await EndOfFrame();
            if (!cameraTransform) continue;
            const Vec2 shift = (cameraTransform->Position() - startCameraPos) * multiplier;
            node->SetPosition(startPos + Vec2(shift.x, horizontalOnly ? 0 : shift.y));
        }
    }

    Ref<Node> cameraTransform;
    Vec2 startCameraPos{0};
    Vec2 startPos{0};
    RoutineHandle following;
};

COMPONENT(ParallaxEffect);
