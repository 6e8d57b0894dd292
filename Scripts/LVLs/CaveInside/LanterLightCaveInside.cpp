#include "Scripts/Game.h"

/// The pool of light that trails the hero's lantern.
class LanterLightCaveInside final : public Component {
public:
    Ref<Node> target;
    /// The share of the remaining way that it covers in a second.
    float speed = 5;

    void Describe(Fields& fields) override { FIELDS(target, speed); }
    void Start() override { node->SetPosition(target->Position()); }
    void Update() override {
        node->SetPosition(Lerp(node->Position(), target->Position(), Clamp01(speed * Time::Delta())));
    }
};
COMPONENT(LanterLightCaveInside);
