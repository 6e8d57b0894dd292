#pragma once

#include "Engine/Engine.h"

/// The game's controls: its action maps and control schemes.
class Inputactions : public ActionAsset {
public:
    struct PlayerActions {
        ActionMap& map;
        /// A tap, or a double tap, on the world.
        InputAction& Action = map["Action"];
        InputAction& Zoom = map["Zoom"];
        InputAction& Menu = map["Menu"];

        void Enable() { map.Enable(); }
    };

    Inputactions();

    PlayerActions Player{(*this)["Player"]};
};
