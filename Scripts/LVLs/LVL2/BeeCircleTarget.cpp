/*
 * Advances an angle each frame, keeps it within about one turn for either direction, and places
 * the node on the circle.
 */
#include "Scripts/LVLs/LVL2/BeeCircleTarget.h"

COMPONENT(BeeCircleTarget);

void BeeCircleTarget::Update() {
    constexpr float kTurn = 2 * kPi;
    angle += speed * Time::Delta();
    if (speed > 0 && angle > kTurn) angle -= kTurn;
    if (speed < 0 && angle < 0) angle += kTurn;
    node->SetPosition(centr->Position() + radius * Heading(Degrees(angle)));
}
