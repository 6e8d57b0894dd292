/*
 * Translates binding paths into functions that read the input devices. A table, built once, maps
 * each control's path to its reader; BindPath matches a path or pattern against it, and
 * BindControl joins four such readers when the binding is a map of directions. The readers hold no
 * device state: they ask Input for the current device on every call, so a binding made at load
 * time keeps working as devices come, go or change.
 */
#include "Engine/Input/Controls.h"

#include <map>

#include "Engine/Core/Strings.h"
#include "Engine/Input/Input.h"

namespace {

using ControlTable = std::map<std::string, Control>;

// The order is shared: Composite pairs its buttons with these by index, and the names serve both
// as keys of a composite binding and as the endings of stick paths.
constexpr std::pair<const char*, Vec2> kDirections[] = {
    {"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};

Vec2 ValueOf(const ButtonState& button) {
    return {button.held ? 1 : 0, 0};
}

/// Reads 0 while the device is absent.
template <class Device>
Control On(Device* (*current)(), auto read) {
    // Captures the function that finds the device and not the device itself, which may be
    // unplugged or replaced before the next read.
    return [current, read] {
        const Device* device = current();
        return device ? read(*device) : Vec2(0);
    };
}

Control KeyControl(Key key) {
    return [key] { return ValueOf(Input::CurrentKeyboard().keys[key]); };
}

Control PadControl(PadButton button) {
    return On(Input::CurrentGamepad, [button](const Gamepad& pad) { return ValueOf(pad.buttons[button]); });
}

Control Either(Control first, Control second) {
    // Takes the larger of each component, so for buttons the result is 1 when at least one is
    // held.
    return [first, second] { return glm::max(first(), second()); };
}

/// From four buttons in the order of `kDirections`.
Control Composite(List<Control> buttons) {
    return [buttons] {
        Vec2 sum(0);
        // Opposite buttons cancel out, and diagonals are not shortened: up and right together give
        // (1, 1).
        for (int i = 0; i < buttons.Count(); ++i) sum += kDirections[i].second * buttons[i]().x;
        return sum;
    };
}

void AddStick(ControlTable& table, const std::string& path, const Control& stick) {
    table[path] = stick;
    for (const auto& [name, direction] : kDirections) {
        // Measures how far the stick leans along one direction. A stick at (0.6, -0.8) gives 0.8
        // for "down", and for "up" the -0.8 is clamped to 0.
        table[path + "/" + name] = [stick, along = direction] { return Vec2(Clamp01(glm::dot(stick(), along)), 0); };
    }
}

void AddMouse(ControlTable& table, const std::string& device, const Mouse* (*current)()) {
    const auto button = [current](MouseButton name) {
        return On(current, [name](const Mouse& mouse) { return ValueOf(mouse.buttons[name]); });
    };
    table[device + "/position"] = On(current, [](const Mouse& mouse) { return mouse.position; });
    table[device + "/scroll"] = On(current, [](const Mouse& mouse) { return mouse.scroll; });
    table[device + "/leftButton"] = button(MouseButton::Left);
    table[device + "/rightButton"] = button(MouseButton::Right);
    table[device + "/middleButton"] = button(MouseButton::Middle);
}

ControlTable MakeTable() {
    using Input::CurrentTouchscreen;
    ControlTable table{
        {"<Keyboard>/escape", KeyControl(Key::Escape)},
        {"<Keyboard>/upArrow", KeyControl(Key::Up)},
        {"<Keyboard>/downArrow", KeyControl(Key::Down)},
        {"<Keyboard>/leftArrow", KeyControl(Key::Left)},
        {"<Keyboard>/rightArrow", KeyControl(Key::Right)},
        {"<Keyboard>/w", KeyControl(Key::W)},
        {"<Keyboard>/a", KeyControl(Key::A)},
        {"<Keyboard>/s", KeyControl(Key::S)},
        {"<Keyboard>/d", KeyControl(Key::D)},
        {"<Gamepad>/buttonSouth", PadControl(PadButton::South)},
        {"<Gamepad>/start", PadControl(PadButton::Start)},
        {"<Gamepad>/leftTrigger", PadControl(PadButton::LeftTrigger)},
        {"<Gamepad>/rightTrigger", PadControl(PadButton::RightTrigger)},
        {"<Gamepad>/dpad", Composite({PadControl(PadButton::Up), PadControl(PadButton::Down),
                                      PadControl(PadButton::Left), PadControl(PadButton::Right)})},
        {"<Joystick>/trigger",
         On(Input::CurrentJoystick, [](const Joystick& stick) { return ValueOf(stick.trigger); })},
        {"<Touchscreen>/primaryTouch/tap", [] { return ValueOf(CurrentTouchscreen().tap); }},
    };
    // The star here is part of the name. A binding written the same way matches it, since a star
    // in a pattern also fits a star. The joystick's trigger must be in the table by now.
    table["*/{Submit}"] =
        Either(KeyControl(Key::Enter), Either(PadControl(PadButton::South), table["<Joystick>/trigger"]));
    table["*/{Cancel}"] = Either(KeyControl(Key::Escape), PadControl(PadButton::East));

    for (int i = 0; i < Touchscreen::kFingers; ++i) {
        const std::string touch = Concat("<Touchscreen>/touch", i);
        table[touch + "/press"] = [i] { return ValueOf(CurrentTouchscreen().touches[i].press); };
        table[touch + "/position"] = [i] { return CurrentTouchscreen().touches[i].position; };
    }
    // Wrapped to return a pointer, because AddMouse also serves the virtual mouse, which may be
    // absent.
    AddMouse(table, "<Mouse>", [] { return &Input::CurrentMouse(); });
    AddMouse(table, "<VirtualMouse>", []() -> const Mouse* { return Input::VirtualMouse(); });
    AddStick(table, "<Gamepad>/leftStick", On(Input::CurrentGamepad, [](const Gamepad& pad) { return pad.leftStick; }));
    AddStick(table, "<Gamepad>/rightStick",
             On(Input::CurrentGamepad, [](const Gamepad& pad) { return pad.rightStick; }));
    AddStick(table, "<Joystick>/stick", On(Input::CurrentJoystick, [](const Joystick& stick) { return stick.stick; }));
    return table;
}

Control BindPath(const Data& data) {
    // Built when the first path is bound and shared by later ones.
    static const ControlTable table = MakeTable();
    const std::string& path = data.Text();
    Control bound = [] { return Vec2(0); };
    // Starting as known lets these paths through without a match, bound to the constant 0.
    bool known = path.starts_with("<Pen>/") || path.starts_with("<XRController>/");
    for (const auto& [name, control] : table) {
        if (!MatchesPattern(path, name)) continue;
        // The first match replaces the zero reader instead of joining it, because a maximum with 0
        // would wipe out the negative half of a stick.
        bound = known ? Either(bound, control) : control;
        known = true;
    }
    if (!known) data.Fail("there is no control '" + path + "'");
    return bound;
}

}  // namespace

Control BindControl(const Data& binding) {
    if (!binding.IsMap()) return BindPath(binding);
    List<Control> buttons;
    // Looked up in the order of `kDirections`, so the order in which the binding lists them does
    // not matter.
    for (const auto& [name, direction] : kDirections) buttons.push_back(BindPath(binding[name]));
    return Composite(buttons);
}
