/*
 * Supplies the text from which the base class gets its control schemes and its two action maps,
 * one for orders in the world and one for the UI. The header's members then look up the world's
 * map and its actions by name, while the UI map is there for the event system that is handed the
 * same kind of asset.
 */
#include "Scripts/Misc/Cursor/Inputactions.h"

namespace {

// The names here are keys used elsewhere: `Player`, `Action`, `Zoom` and `Menu` are looked up by
// the header, and the cursor compares scheme names with its own constants. Help also uses a
// scheme's name as a skin name, so a renamed scheme needs its skins renamed too. A comment inside
// the raw string would become part of the text.
constexpr const char* kAsset = R"(
schemes:
  Keyboard&Mouse: [Keyboard, Mouse]
  Gamepad: [Gamepad, VirtualMouse]
  Touch: [Touchscreen]
  Joystick: [Joystick]
  XR: [XRController]

maps:
  Player:
    Action:
      interaction: MultiTap(tapDelay=0.3)
      bindings:
        Gamepad: [<Gamepad>/rightTrigger]
        Keyboard&Mouse: [<Mouse>/leftButton]
        Touch: [<Touchscreen>/primaryTouch/tap]
        Joystick: [<Joystick>/trigger]
        XR: ["<XRController>/{PrimaryAction}"]
    Zoom:
      interaction: Press
      bindings:
        Keyboard&Mouse: [<Mouse>/rightButton]
        Gamepad: [<Gamepad>/leftTrigger]
        Touch: [<Touchscreen>/touch1/press]
    Menu:
      bindings: {Keyboard&Mouse: [<Keyboard>/escape], Gamepad: [<Gamepad>/start]}

  UI:
    Navigate:
      bindings:
        Gamepad:
          - up: <Gamepad>/*Stick/up
            down: <Gamepad>/*Stick/down
            left: <Gamepad>/*Stick/left
            right: <Gamepad>/*Stick/right
          - <Gamepad>/dpad
        Joystick:
          - up: <Joystick>/stick/up
            down: <Joystick>/stick/down
            left: <Joystick>/stick/left
            right: <Joystick>/stick/right
        Keyboard&Mouse:
          - {up: <Keyboard>/w, down: <Keyboard>/s, left: <Keyboard>/a, right: <Keyboard>/d}
          - up: <Keyboard>/upArrow
            down: <Keyboard>/downArrow
            left: <Keyboard>/leftArrow
            right: <Keyboard>/rightArrow
    Submit:
      bindings: {Any: ["*/{Submit}"]}
    Cancel:
      bindings: {Any: ["*/{Cancel}"]}
    Point:
      bindings:
        Keyboard&Mouse: [<Mouse>/position, <Pen>/position]
        Touch: [<Touchscreen>/touch*/position]
        Gamepad: [<VirtualMouse>/position]
    Click:
      bindings:
        Keyboard&Mouse: [<Mouse>/leftButton, <Pen>/tip]
        Touch: [<Touchscreen>/touch*/press]
        XR: [<XRController>/trigger]
        Gamepad: [<VirtualMouse>/leftButton, <Gamepad>/buttonSouth]
    ScrollWheel:
      bindings: {Keyboard&Mouse: [<Mouse>/scroll], Gamepad: [<VirtualMouse>/scroll]}
    MiddleClick:
      bindings: {Keyboard&Mouse: [<Mouse>/middleButton]}
    RightClick:
      bindings: {Keyboard&Mouse: [<Mouse>/rightButton]}
    TrackedDevicePosition:
      bindings: {XR: [<XRController>/devicePosition]}
    TrackedDeviceOrientation:
      bindings: {XR: [<XRController>/deviceRotation]}
)";

}  // namespace

// A base is constructed before the members, so ActionAsset has the text before the initializer of
// `Player` looks up its map.
Inputactions::Inputactions() : ActionAsset("Inputactions", kAsset) {}
