#include "Scripts/Bee.h"
#include "Scripts/Player.h"

/// A zone in which the hero and the bee shrink as he walks up into the distance. They keep the size they leave with.
class CameraFarZone final : public Component {
public:
    float minY = 0, maxY = 0;
    /// At `maxY` and at `minY`.
    float minScale = 1, maxScale = 1;

    void Describe(Fields& fields) override { FIELDS(minY, maxY, minScale, maxScale); }

    void OnTriggerStay(Collider& other) override {
        if (!IsPlayer(other)) return;
        const float scale = Lerp(minScale, maxScale, InverseLerp(maxY, minY, Player::Instance->node->Position().y));
        Player::Instance->SetSize(scale);
        Bee::Instance->SetSize(scale);
    }
};

COMPONENT(CameraFarZone);
