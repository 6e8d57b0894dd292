#pragma once

#include "Engine/Engine.h"

/// The plan of a train of touching gears from the top of the board to its bottom, in the board's units.
namespace GearChain {

/// Where the loose gears wait.
inline constexpr Vec2 kStack{1300, 0};
/// Gears mesh when their rims are nearer than this.
inline constexpr float kMeshGap = 20;

struct Link {
    int cogCount = 0;
    float radius = 0;
    Vec2 position{0};
    float angle = 0;
};

/// One try; empty when the chain has gone astray. `radiusOf` gives the meshing radius for a number of teeth.
List<Link> Grow(const std::function<float(int)>& radiusOf);

}  // namespace GearChain
