#include "Scripts/Game.h"

/// Stretches a picture of the frog's close-up, drawn pointing right, from its root to a moving tip.
class StretchLVL3 : public Component {
public:
    Ref<Node> tipT;

    void Describe(Fields& fields) override { FIELDS(tipT); }

    void LateUpdate() override {
        const Vec2 reach = Reach();
        node->SetLocalAngle(AngleOf(reach));
        node->SetLocalScale({Length(reach) / node->Get<Image>()->Bounds().max.x, 1});
    }

protected:
    Vec2 Reach() const { return node->Parent()->ToLocal(tipT->Position()) - node->LocalPosition(); }
};
COMPONENT(StretchLVL3);

/// The frog's tongue, which is unseen, tip and all, while it rests in the mouth.
class TongueLVL3 final : public StretchLVL3 {
public:
    void LateUpdate() override {
        StretchLVL3::LateUpdate();
        const float alpha = Length(Reach()) > kInsideMouth ? 1 : 0;
        node->Get<Image>()->SetAlpha(alpha);
        tipT->Get<Image>()->SetAlpha(alpha);
    }

private:
    static constexpr float kInsideMouth = 10;
};
COMPONENT(TongueLVL3);
