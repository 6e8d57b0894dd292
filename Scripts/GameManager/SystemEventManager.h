#pragma once

#include "Engine/Engine.h"

/// Where changes of the control scheme are announced.
struct SystemEventManager {
    /// The scheme, and the pad's model ("XBOX" or "PS") when the change is to a gamepad.
    static inline Event<const std::string&, const std::string&> OnControlsChanged;

    static void ControlSchemeChanged(const std::string& controlSchemeName, const std::string& modelDeviceName) {
        OnControlsChanged(controlSchemeName, modelDeviceName);
    }
};
