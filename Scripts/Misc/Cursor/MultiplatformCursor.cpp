/*
 * Keeps one cursor node in step with whichever device is in use. After each input update the node
 * takes the position of the finger or the mouse, or is pushed by the stick together with a virtual
 * mouse, through which a gamepad can point and click in the UI. A change of scheme first hands the
 * position over, so that the cursor doesn't jump, and is then reported through SystemEventManager.
 * A scene load repeats the set-up.
 */
#include "Scripts/Misc/Cursor/MultiplatformCursor.h"

#include "Scripts/GameManager/SystemEventManager.h"
#include "Scripts/Misc/Cursor/Inputactions.h"
#include "Scripts/Singleton.h"

COMPONENT(MultiplatformCursor);

namespace {

constexpr const char* kSensitivityKey = "Sensitivity";
constexpr float kMinSensitivity = 800;
constexpr float kMaxSensitivity = 2000;
/// The stick stops this short of the right and bottom edges, so that the icon stays in sight.
constexpr float kPadding = 30;

}  // namespace

void MultiplatformCursor::Awake() {
    // An object that fails the claim stops here with no `playerInput`. The `Instance` checks in
    // OnEnable and OnDisable keep it from using that null, and from removing the virtual mouse of
    // the real cursor.
    if (!ClaimInstance(Instance, this)) return;

    // PlayerInput and the event system share one asset, so both work from the same actions.
    const auto actions = std::make_shared<Inputactions>();
    playerInput = node->Get<PlayerInput>();
    playerInput->SetActions(actions);
    if (EventSystem* eventSystem = Scenes::Find<EventSystem>()) eventSystem->SetActions(actions);
    // The stored value is a speed, not a slider position. The clamp brings one from outside the
    // slider's range back into it.
    sensitivity = std::clamp(Preferences::GetFloat(kSensitivityKey, sensitivity), kMinSensitivity, kMaxSensitivity);
}

void MultiplatformCursor::OnEnable() {
    if (Instance != this) return;
    Input::onAfterUpdate.Add(this, &MultiplatformCursor::UpdateMotion);
    playerInput->onControlsChanged.Add(this, &MultiplatformCursor::OnControlsChanged);
    Scenes::onSceneLoaded.Add(this, [this](const SceneInfo&) { Configuration(); });
}

void MultiplatformCursor::Start() {
    StartRoutine(C_Start());
}

void MultiplatformCursor::OnDisable() {
    if (Instance != this) return;
    Input::RemoveVirtualMouse();
    Input::onAfterUpdate.Remove(this);
    playerInput->onControlsChanged.Remove(this);
    Scenes::onSceneLoaded.Remove(this);
}

void MultiplatformCursor::OnQuit() {
    Preferences::SetFloat(kSensitivityKey, sensitivity);
}

void MultiplatformCursor::SetSensitivity(float value) {
    // A NaN would pass into the speed and from there into the cursor's position, so it is dropped.
    // A slider at 0.5 gives 1400, and the default speed of 1200 reads back as a third.
    if (!std::isnan(value)) sensitivity = Lerp(kMinSensitivity, kMaxSensitivity, Clamp01(value));
}

float MultiplatformCursor::GetSensitivity() const {
    return InverseLerp(kMinSensitivity, kMaxSensitivity, sensitivity);
}

std::string MultiplatformCursor::GamepadModel() {
    const Gamepad* gamepad = Input::CurrentGamepad();
    return gamepad && gamepad->family == Gamepad::Family::PlayStation ? "PS" : "XBOX";
}

Routine MultiplatformCursor::C_Start() {
    co_await NextFrame();
    Configuration();
}

void MultiplatformCursor::Configuration() {
    // The virtual mouse starts where the cursor stands, and must exist before the next call,
    // because HandOver does nothing without it.
    Input::AddVirtualMouse().position = node->LocalPosition();
    OnControlsChanged(*playerInput);
}

void MultiplatformCursor::OnControlsChanged(PlayerInput&) {
    const std::string scheme = playerInput->CurrentControlScheme();
    const bool movesCursor = scheme == mauseScheme || scheme == touchScheme || scheme == gamepadScheme;
    std::string device;
    // The exchange runs only for a scheme that moves the cursor. Going from the mouse to a
    // joystick and back therefore leaves the remembered scheme alone and hands nothing over.
    // `device` is filled only on a switch to the gamepad and is otherwise empty.
    if (movesCursor && std::exchange(previouseControlScheme, scheme) != scheme) {
        HandOver(scheme == gamepadScheme);
        if (scheme == gamepadScheme) device = GamepadModel();
    }
    sensitivitySliderGO->SetActive(scheme == gamepadScheme);
    SystemEventManager::ControlSchemeChanged(scheme, device);
}

void MultiplatformCursor::HandOver(bool toGamepad) {
    Mouse* virtualMouse = Input::VirtualMouse();
    if (!virtualMouse) return;
    // The virtual mouse holds the place where the stick left the cursor, so the real pointer is
    // moved there before UpdateMotion starts to follow it.
    if (!toGamepad) return Input::WarpMouse(virtualMouse->position);
    virtualMouse->position = Input::MousePosition();
    node->SetLocalPosition(virtualMouse->position);
}

void MultiplatformCursor::UpdateMotion() {
    const std::string& scheme = playerInput->CurrentControlScheme();
    if (scheme == touchScheme) {
        node->SetLocalPosition(Input::CurrentTouchscreen().position);
    } else if (scheme == mauseScheme) {
        node->SetLocalPosition(Input::MousePosition());
    } else if (scheme == gamepadScheme && Input::CurrentGamepad() && Input::VirtualMouse()) {
        MoveWithStick(*Input::CurrentGamepad(), *Input::VirtualMouse());
    }
}

void MultiplatformCursor::MoveWithStick(const Gamepad& gamepad, Mouse& virtualMouse) {
    // On a screen 1920 wide, x stops at 1890, while y goes no lower than 30.
    const Rect reach{{0, kPadding}, Screen::Size() - Vec2(kPadding, 0)};
    // Scaled by the frame time, so the speed doesn't depend on the frame rate: full stick at 1200
    // moves 20 units in a sixtieth of a second.
    virtualMouse.delta = gamepad.leftStick * sensitivity * Time::Delta();
    virtualMouse.position = reach.Clamp(virtualMouse.position + virtualMouse.delta);
    virtualMouse.buttons[MouseButton::Left].Set(gamepad.buttons[PadButton::South].held);
    node->SetLocalPosition(virtualMouse.position);
}
