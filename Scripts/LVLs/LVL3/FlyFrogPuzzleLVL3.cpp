/*
 * Moves its node round a circle about its starting place, with the radius, speed and side drawn
 * once in Start.
 */
#include "Scripts/LVLs/LVL3/FlyFrogPuzzleLVL3.h"

COMPONENT(FlyFrogPuzzleLVL3);

namespace {
constexpr glm::ivec2 kOrbitRadius{100, 300};
constexpr glm::ivec2 kOrbitSpeed{1, 3};
}  // namespace

void FlyFrogPuzzleLVL3::Start() {
    centr = node->LocalPosition();
    radius = static_cast<float>(Random::Range(kOrbitRadius.x, kOrbitRadius.y));
    speed = static_cast<float>(Random::Range(kOrbitSpeed.x, kOrbitSpeed.y));
    if (Random::Value() > 0.5f) dir = -1;
}

void FlyFrogPuzzleLVL3::Update() {
    angl += speed * Time::Delta();
    if (angl > 2 * kPi) angl -= 2 * kPi;
    // With dir at -1, a centre of (300, 100) acts as (-300, -100).
    node->SetLocalPosition((centr + radius * Heading(Degrees(angl))) * static_cast<float>(dir));
}
