#include "Engine/Engine.h"

/// Lets taps through wherever the image on its node is transparent.
class CurlyButton final : public Component {
public:
    float alphaLevel = 0.5f;

    void Describe(Fields& fields) override { FIELDS(alphaLevel); }
    void Start() override { node->Get<Image>()->alphaHitThreshold = alphaLevel; }
};

COMPONENT(CurlyButton);
