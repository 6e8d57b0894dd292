#pragma once

#include "Engine/Engine.h"

/// Moves the cursor with the mouse, the finger or the gamepad's left stick, and carries it from one to another.
/// Its node is a direct child of an overlay canvas, so its local position is a screen point.
class MultiplatformCursor final : public Component {
public:
    static constexpr const char* gamepadScheme = "Gamepad";
    static constexpr const char* mauseScheme = "Keyboard&Mouse";
    static constexpr const char* touchScheme = "Touch";

    static inline Ref<MultiplatformCursor> Instance;

    Ref<PlayerInput> playerInput;
    /// The menu's speed slider; on only under the gamepad scheme.
    Ref<Node> sensitivitySliderGO;
    /// Screen units a second at full stick.
    float sensitivity = 1200;

    void Describe(Fields& fields) override { FIELDS(sensitivitySliderGO, sensitivity); }
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnQuit() override;

    /// As a slider's position, from 0 to 1.
    void SetSensitivity(float value);
    float GetSensitivity() const;

    void OnControlsChanged(PlayerInput& input);

    /// "PS" for a PlayStation pad; otherwise "XBOX", also when there is no pad.
    static std::string GamepadModel();

private:
    Routine C_Start();
    void Configuration();
    void HandOver(bool toGamepad);
    void UpdateMotion();
    void MoveWithStick(const Gamepad& gamepad, Mouse& virtualMouse);

    std::string previouseControlScheme = mauseScheme;
};
