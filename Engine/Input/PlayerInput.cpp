/*
 * Turns device changes into scheme changes: while enabled it listens to Input, and it raises
 * onControlsChanged when the scheme or the gamepad family differs from the stored one.
 */
#include "Engine/Input/PlayerInput.h"

#include "Engine/Input/Input.h"

COMPONENT(PlayerInput);

void PlayerInput::OnEnable() {
    Input::onDeviceChanged.Add(this, &PlayerInput::FollowDevice);
    FollowDevice();
}

void PlayerInput::OnDisable() {
    Input::onDeviceChanged.Remove(this);
}

void PlayerInput::SetActions(std::shared_ptr<const ActionAsset> asset) {
    actions = std::move(asset);
    FollowDevice();
}

void PlayerInput::FollowDevice() {
    const DeviceKind device = Input::LastUsedDevice();
    const std::string newScheme = actions ? actions->SchemeOf(device) : "";
    const Gamepad* gamepad = device == DeviceKind::Gamepad ? Input::CurrentGamepad() : nullptr;
    const Gamepad::Family newFamily = gamepad ? gamepad->family : family;
    // An empty scheme, as when no asset is set, keeps the last one.
    if (newScheme.empty() || (newScheme == scheme && newFamily == family)) return;

    // Stored before the event, so handlers read the new scheme.
    scheme = newScheme;
    family = newFamily;
    onControlsChanged(*this);
}
