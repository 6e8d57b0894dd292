#include "Scripts/Game.h"

/// Spells the colour of its object in shapes, one for each primary in it, for those who cannot tell the colours apart.
class PrimaryMarksCaveInside2 final : public Component {
public:
    Ref<Renderer> red, green, blue;

    void Describe(Fields& fields) override { FIELDS(red, green, blue); }
    void Awake() override { source = node->Get<Renderer>(); }

    void LateUpdate() override {
        const Color color = source->color;
        const float white = std::min({color.r, color.g, color.b});
        red->SetAlpha(InverseLerp(kFaintest, 1, color.r - white));
        green->SetAlpha(InverseLerp(kFaintest, 1, color.g - white));
        blue->SetAlpha(InverseLerp(kFaintest, 1, color.b - white));
    }

private:
    /// Paler tints, such as the gold of the finished crystal, carry no marks.
    static constexpr float kFaintest = 0.6f;

    Ref<Renderer> source;
};

COMPONENT(PrimaryMarksCaveInside2);
