#pragma once

#include "Engine/Engine.h"

/// A point that goes round another, for the bee to chase.
class BeeCircleTarget final : public Component {
public:
    Ref<Node> centr;
    float radius = 2;
    /// Radians a second.
    float speed = 2;

    void Describe(Fields& fields) override { FIELDS(centr, radius, speed); }
    void Update() override;

private:
    float angle = 0;
};
