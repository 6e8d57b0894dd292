#include "Engine/Engine.h"

/// Keeps the shape printed on a plug standing upright however the plug is turned, so that a seated plug, which hangs
/// upside down in its socket, shows its shape as the pictures on the wall do.
class UprightMarkAirplane final : public Component {
public:
    void LateUpdate() override { node->SetAngle(0); }
};
COMPONENT(UprightMarkAirplane);
