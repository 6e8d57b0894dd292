/*
 * Plays the token's knock when the node it collides with bears one of two barrier names.
 */
#include "Scripts/LVLs/CaveInsideCity/Puzzle/Pinball/TokenPinballPuzzleCaveInsideCity.h"

COMPONENT(TokenPinballPuzzleCaveInsideCity);

void TokenPinballPuzzleCaveInsideCity::OnCollisionEnter(const Collision& collision) {
    const std::string& name = collision.other.node->name;
    if (name == "Barrier" || name == "ActiveBarriers") soundManager->PlaySound(collisionAC);
}
