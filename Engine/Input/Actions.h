#pragma once

#include <deque>
#include <functional>
#include <string>

#include "Engine/Core/Data.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/List.h"
#include "Engine/Input/Devices.h"

/// Something the player can do, bound to controls of several devices.
class InputAction {
public:
    /// A press starts and performs a plain action, and its release cancels it. A multi-tap is started by its first
    /// press, performed by its second release, and canceled when a press or the pause between the two lasts too long.
    Event<> started;
    Event<> performed;
    Event<> canceled;

    InputAction(const Data& data, const Data& schemes);

    const std::string& Name() const { return name; }
    bool IsPressed() const { return button.held; }
    bool WasPressedThisFrame() const { return button.pressed; }
    /// Of the control that is pushed furthest; a button gives 0 or 1 in x.
    Vec2 Value() const { return value; }

private:
    friend class ActionMap;

    void Update(bool enabled);
    void StepMultiTap();

    std::string name;
    List<std::function<Vec2()>> controls;
    /// The longest pause inside a double tap; 0 for a plain action.
    float tapDelay = 0;

    Vec2 value{0};
    ButtonState button;
    int presses = 0;
    double deadline = 0;
};

/// Actions that are switched on together.
class ActionMap {
public:
    ActionMap(const Data& data, const Data& schemes);

    const std::string& Name() const { return name; }
    void Enable() { enabled = true; }
    void Disable() { enabled = false; }
    /// Throws when there is none.
    InputAction& operator[](std::string_view actionName);

private:
    friend class ActionAsset;

    void Update();

    std::string name;
    std::deque<InputAction> actions;
    bool enabled = false;
};

/// Action maps and control schemes, read from YAML:
///
///     schemes: {Pad: [Gamepad]}
///     maps:
///       Player:
///         Jump: {interaction: MultiTap(tapDelay=0.3), bindings: {Pad: [<Gamepad>/buttonSouth]}}
///
/// A binding is a path or a composite `{up:, down:, left:, right:}` of paths; those under `Any` serve every scheme.
class ActionAsset {
public:
    /// Throws `ContentError`.
    ActionAsset(const std::string& name, const std::string& text);
    ~ActionAsset();
    ActionAsset(const ActionAsset&) = delete;
    ActionAsset& operator=(const ActionAsset&) = delete;

    /// Throws when there is none.
    ActionMap& operator[](std::string_view mapName);
    /// The first scheme that lists the device; empty when none does.
    std::string SchemeOf(DeviceKind device) const;

    static void UpdateAll();

private:
    Data schemes;
    std::deque<ActionMap> maps;
};
