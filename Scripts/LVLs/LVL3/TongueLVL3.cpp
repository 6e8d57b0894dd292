#include "Scripts/Game.h"

/// Stretches the picture of the frog's tongue, drawn pointing right, from its root to its tip, which is a sibling.
class TongueLVL3 final : public Component {
public:
    Ref<Node> tipT;

    void Describe(Fields& fields) override { FIELDS(tipT); }

    void LateUpdate() override {
        const Vec2 reach = tipT->LocalPosition() - node->LocalPosition();
        node->SetLocalAngle(AngleOf(reach));
        node->SetLocalScale({Length(reach) / node->Get<Image>()->Bounds().max.x, 1});

        const float alpha = Length(reach) > kInsideMouth ? 1 : 0;
        node->Get<Image>()->SetAlpha(alpha);
        tipT->Get<Image>()->SetAlpha(alpha);
    }

private:
    static constexpr float kInsideMouth = 10;
};
COMPONENT(TongueLVL3);
