#include "Scripts/Game.h"

/// Something afloat along the boat's route, which comes alive as the camera passes it.
class FloatingObjBoat final : public Component {
public:
    bool isLoopAnim = false;

    void Describe(Fields& fields) override { FIELDS(isLoopAnim); }

    void Start() override {
        sa = node->GetInChildren<Skeleton>();
        cameraT = Camera::Main()->node;
        StartRoutine(Check());
    }

private:
    Routine Check() {
        co_await NextFrame();  // the journey has given it its place by then
        const float x = node->Position().x;
        while (cameraT->Position().x <= x) co_await NextFrame();
        sa->Play(0, "play", isLoopAnim);
    }

    Ref<Skeleton> sa;
    Ref<Node> cameraT;
};

COMPONENT(FloatingObjBoat);
