/*
 * Builds SDL events by hand and queues them, turning screen points into the coordinates each kind
 * of event uses: whole window pixels for the mouse, shares of the screen for fingers.
 */
#include "Tests/Support/PushedEvents.h"

#include "Engine/Platform/Screen.h"

namespace Push {
namespace {

constexpr SDL_TouchID kTouchscreen = 1;

// SDL copies the event into its queue, so a local one will do.
void Send(SDL_Event event) {
    SDL_PushEvent(&event);
}

glm::ivec2 InWindow(Vec2 point) {
    // Rounded, since a plain conversion to integers would cut the fraction off and shift the
    // point.
    return glm::round(Screen::ToWindow(point));
}

}  // namespace

void MouseMove(Vec2 point) {
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = InWindow(point).x, .y = InWindow(point).y}});
}

void MouseButton(Vec2 point, Uint8 button, bool down) {
    const Uint32 type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    Send({.button = {.type = type, .button = button, .state = down, .x = InWindow(point).x, .y = InWindow(point).y}});
}

void Wheel(int notches) {
    Send({.wheel = {.type = SDL_MOUSEWHEEL, .y = notches}});
}

void Finger(SDL_EventType type, SDL_FingerID finger, Vec2 point) {
    const Vec2 share = point / Screen::Size();
    // SDL counts a finger's y from the top, screen points from the bottom: a quarter of the way up
    // is sent as 0.75.
    Send({.tfinger = {.type = type, .touchId = kTouchscreen, .fingerId = finger, .x = share.x, .y = 1 - share.y}});
}

void KeyStroke(SDL_Scancode key) {
    Send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = key}}});
    Send({.key = {.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = {.scancode = key}}});
}

void FocusLoss() {
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
}

}  // namespace Push
