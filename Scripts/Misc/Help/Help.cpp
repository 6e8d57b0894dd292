/*
 * Listens to the shared cursor's PlayerInput while enabled and turns its control scheme into a
 * skin name for the hints. The cursor's instance must exist before OnEnable.
 */
#include "Scripts/Misc/Help/Help.h"

#include "Scripts/Misc/Cursor/MultiplatformCursor.h"
#include "Scripts/Misc/Tweens.h"

COMPONENT(Help);

void Help::Describe(Fields& fields) {
    FIELDS(helpSAArray);
}

void Help::OnEnable() {
    playerInput = MultiplatformCursor::Instance->playerInput;
    playerInput->onControlsChanged.Add(this, &Help::OnControlsChanged);
    // The event reports only later changes, so the current scheme is applied by hand.
    OnControlsChanged(*playerInput);
}

void Help::OnDisable() {
    if (playerInput) playerInput->onControlsChanged.Remove(this);
}

void Help::OnControlsChanged(const PlayerInput& input) {
    std::string skin = input.CurrentControlScheme();
    // A gamepad's skin also names its model, as in "Gamepad_PS".
    if (skin == MultiplatformCursor::gamepadScheme) skin += "_" + MultiplatformCursor::GamepadModel();
    for (Skeleton* hint : helpSAArray) hint->SetSkin(skin);
}

void Help::AlphaChange(Ref<Skeleton> sa, float endAlpha) {
    RestartRoutine(fade, C_AlphaChange(sa, endAlpha));
}

Routine Help::C_AlphaChange(Ref<Skeleton> sa, float endAlpha) {
    // The lambda holds its own reference, since this function returns before the fade has run.
    return C_Approach(sa->Alpha(), endAlpha, 1, [sa](float alpha) { sa->SetAlpha(alpha); });
}
