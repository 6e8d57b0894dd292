#pragma once

#include <memory>

#include "Engine/Input/Actions.h"
#include "Engine/Scene/Component.h"

/// Follows the player from one control scheme to another as they change devices.
class PlayerInput final : public Component {
public:
    /// The scheme changed, or the gamepad in use is of another family.
    Event<PlayerInput&> onControlsChanged;

    void OnEnable() override;
    void OnDisable() override;

    /// Gives it the schemes to choose from.
    void SetActions(std::shared_ptr<const ActionAsset> asset);
    const std::string& CurrentControlScheme() const { return scheme; }

private:
    void FollowDevice();

    std::shared_ptr<const ActionAsset> actions;
    std::string scheme;
    Gamepad::Family family = Gamepad::Family::Xbox;
};
