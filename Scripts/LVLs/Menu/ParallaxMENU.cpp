#include "Scripts/Misc/Cursor/PlayerCursor.h"

/// Lets the title's layers drift against the cursor.
class ParallaxMENU final : public Component {
public:
    /// Things at one depth. Each rests at its parent's origin.
    struct ParallaxLayer {
        /// How far and how fast it drifts; a negative one goes with the cursor.
        float effect = 1;
        List<Ref<Node>> transformList;

        void Describe(Fields& fields) { FIELDS(effect, transformList); }
    };

    void Describe(Fields& fields) override { FIELDS(speed, parallaxLayerList); }
    void Start() override { cursorT = PlayerCursor::Instance->node; }

    void LateUpdate() override {
        // Measured anew each frame, because the window can be resized.
        const Vec2 center = Screen::Size() / 2.0f;
        for (const ParallaxLayer& layer : parallaxLayerList) {
            const Vec2 target = (center - cursorT->LocalPosition()) * layer.effect / kPixelsPerUnit;
            const float distance = Distance(layer.transformList[0]->LocalPosition(), target);
            const float step = distance * Time::Delta() * speed * std::abs(layer.effect);
            for (const Ref<Node>& each : layer.transformList) {
                each->SetLocalPosition(MoveTowards(each->LocalPosition(), target, step));
            }
        }
    }

private:
    /// The cursor's way that shifts a layer of effect 1 by one unit.
    static constexpr float kPixelsPerUnit = 10000;

    Ref<Node> cursorT;
    float speed = 2;
    List<ParallaxLayer> parallaxLayerList;
};
COMPONENT(ParallaxMENU);
