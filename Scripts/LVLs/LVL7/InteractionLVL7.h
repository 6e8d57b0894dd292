#pragma once

#include "Scripts/Game.h"

/// What every interaction of the water works does first and last.
class InteractionLVL7 : public ActionObject {
public:
    enum class Direction { Right, Left };

protected:
    /// Closes the zone, and holds the hero facing that way.
    void Engage(Direction facing) {
        goCollider->SetEnabled(false);
        player->Freez();
        player->Face(facing == Direction::Right);
    }

    void Release() {
        goCollider->SetEnabled(true);
        player->UnFreez();
    }

    /// Releases him after one gesture.
    Routine C_Gesture(std::string animation) {
        co_await playerSA->Play(1, animation);
        Release();
    }
};
ENUM_NAMES(InteractionLVL7::Direction, Right, Left)
