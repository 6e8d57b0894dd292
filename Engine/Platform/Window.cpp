/*
 * Holds the program's one SDL window and renderer in file-level pointers and answers questions
 * about size, full screen and the pointer through them. `Open` starts SDL and creates both at
 * once, except in a headless run, where the first call of `Renderer` creates them. The `Screen`
 * functions test `HasRealWindow` before they touch the window, so a headless run gets the
 * configured size and its window requests do nothing. `Close` ends SDL as a whole.
 */
#include "Engine/Platform/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>

#include "Engine/Platform/Screen.h"

namespace {

constexpr int kMinWidth = 480;
constexpr int kMinHeight = 320;

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

void StartVideo(bool headless) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Override priority is needed because a plain hint gives way to an environment variable of the
    // same name.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const std::string noDisplay = "there is no display to open a window on; start the game from a desktop";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(noDisplay);

    // SDL falls back on these by itself, and the game would run unseen.
    const std::string driver = SDL_GetCurrentVideoDriver();
    const bool unseen = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    // `SDL_GetHint` also sees the environment, so an unseen driver passes when it was asked for by
    // name, and a headless run passes through the hint set above.
    if (unseen && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) throw std::runtime_error(noDisplay);
}

void Create(const Application::Options& options) {
    StartVideo(options.headless);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(options.windowSize.x), static_cast<int>(options.windowSize.y),
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("the window could not be opened");
    if (!options.headless) SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
    renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (options.headless ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) Fail("the game needs OpenGL to draw");
}

// Stays false in a headless run even after `Renderer` has made an offscreen window, so sizes keep
// coming from the settings.
bool HasRealWindow() {
    return window && !Application::Settings().headless;
}

Vec2 Measure(void (*query)(SDL_Window*, int*, int*)) {
    if (!HasRealWindow()) return Application::Settings().windowSize;
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    // At least 1 each way, since callers divide by the result.
    return {std::max(width, 1), std::max(height, 1)};
}

// Asking X11 for the size is a round trip, and scripts ask many times a frame.
Vec2 drawableSize{1};
// A real window measures at least 1 by 1, so zero matches no measurement and makes the next `Size`
// count the pixels again.
Vec2 sizeWhenMeasured{0};

}  // namespace

namespace Window {

void Open(const Application::Options& options) {
    // Has to be set before the events start. With "1" SDL leaves interrupt signals to the system;
    // with "0" it turns them into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.headless ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) Fail("SDL did not start");
    ForgetSize();
    if (!options.headless) Create(options);
}

void Close() {
    // The renderer goes before the window it draws on. Both pointers are null afterwards, so a
    // second call skips them.
    if (renderer) SDL_DestroyRenderer(std::exchange(renderer, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    SDL_Quit();
}

void ForgetSize() {
    sizeWhenMeasured = Vec2(0);
}

SDL_Renderer* Renderer() {
    if (!renderer) Create(Application::Settings());
    return renderer;
}

}  // namespace Window

namespace Screen {

Vec2 Size() {
    const Vec2 windowSize = Measure(SDL_GetWindowSize);
    // The exchange stores the new window size and compares the old one, so pixels are counted only
    // after a change or `ForgetSize`.
    if (std::exchange(sizeWhenMeasured, windowSize) != windowSize) drawableSize = Measure(SDL_GL_GetDrawableSize);
    return drawableSize;
}

// With a 1280x720 window of 2560x1440 pixels, the window point (100, 50) becomes pixel (200, 100)
// from the top and so screen point (200, 1340).
Vec2 FromWindow(Vec2 windowPoint) {
    const Vec2 pixels = windowPoint * (Size() / Measure(SDL_GetWindowSize));
    return {pixels.x, Size().y - pixels.y};
}

Vec2 ToWindow(Vec2 screenPoint) {
    return Vec2(screenPoint.x, Size().y - screenPoint.y) * (Measure(SDL_GetWindowSize) / Size());
}

bool FullScreen() {
    return HasRealWindow() && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
}

void SetFullScreen(bool fullScreen) {
    if (HasRealWindow()) SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

int RefreshRate() {
    SDL_DisplayMode mode{};
    if (HasRealWindow()) SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode.refresh_rate;
}

void ShowPointer(bool visible) {
    if (HasRealWindow()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void ConfinePointer(bool confined) {
    if (HasRealWindow()) SDL_SetWindowMouseGrab(window, confined ? SDL_TRUE : SDL_FALSE);
}

void WarpPointer(Vec2 screenPoint) {
    const Vec2 point = ToWindow(screenPoint);
    if (HasRealWindow()) SDL_WarpMouseInWindow(window, static_cast<int>(point.x), static_cast<int>(point.y));
}

}  // namespace Screen
