/*
 * Composes a frame and either presents it or reads it back. `Compose` first draws each camera that
 * has a target into its texture, then the main camera into the window, and last the bars over the
 * edges. `DrawView` does the work for both kinds: it has the scene painted into a `Batcher`,
 * clears the target and flushes. `Draw`, `Capture` and `MeasureFillMilliseconds` differ in what
 * they do once the drawing is queued.
 */
#include "Engine/Render/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>

#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Batcher.h"
#include "Engine/Render/ScenePainter.h"
#include "Engine/Render/Textures.h"

namespace {

// Scenes are drawn out to these shapes of window; a stranger one gets bars.
constexpr float kNarrowest = 4.0f / 3;
constexpr float kWidest = 2.4f;

int drawCalls = 0;

// Premultiplies like the rest of the drawing, and drops fractions: red 1 at alpha 0.5 becomes the
// bytes 127, 0, 0, 127.
void SetColor(Color color) {
    const Color bytes = (color * color.a).WithAlpha(color.a) * 255;
    SDL_SetRenderDrawColor(Window::Renderer(), static_cast<Uint8>(bytes.r), static_cast<Uint8>(bytes.g),
                           static_cast<Uint8>(bytes.b), static_cast<Uint8>(bytes.a));
}

void Clear(Color color) {
    SetColor(color);
    SDL_RenderClear(Window::Renderer());
}

void DrawView(const Camera& camera, Color background) {
    Batcher batcher;
    Painter painter(batcher, camera.WorldToPixels(), camera.PixelSize());
    PaintScene(camera, painter);
    Clear(background);
    drawCalls += batcher.Flush(camera.PixelSize());
}

void DrawIntoTarget(const Camera& camera) {
    SDL_SetRenderTarget(Window::Renderer(), Textures::MakeTarget(camera.Target(), camera.PixelSize()));
    // Premultiplied, white at alpha 0 is four zero bytes, so whatever the scene leaves empty stays
    // transparent.
    DrawView(camera, Color::White(0));
    SDL_SetRenderTarget(Window::Renderer(), nullptr);
}

void DrawBars() {
    const Vec2 size = Screen::Size();
    // A 2560x1000 window may show 2400 across, which leaves bars of 80 at the sides; a 1000x1000
    // one may show 750 down, which leaves 125 above and below. A window cannot be too wide and too
    // tall at once, so one component is zero.
    const Vec2 bar = glm::floor((size - glm::min(size, Vec2(size.y * kWidest, size.x / kNarrowest))) / 2.0f);
    if (bar == Vec2(0)) return;
    const Vec2 extent = bar.x > 0 ? Vec2(bar.x, size.y) : Vec2(size.x, bar.y);
    const SDL_FRect bars[] = {{0, 0, extent.x, extent.y}, {size.x - extent.x, size.y - extent.y, extent.x, extent.y}};
    SetColor({0, 0, 0, 1});
    SDL_SetRenderDrawBlendMode(Window::Renderer(), SDL_BLENDMODE_NONE);
    SDL_RenderFillRectsF(Window::Renderer(), bars, 2);
}

void Compose() {
    drawCalls = 0;
    // These come first because the main camera's scene may show their textures.
    for (const Camera* camera : Camera::WithTargets()) DrawIntoTarget(*camera);
    const Camera* camera = Camera::Main();
    if (!camera) return Clear({0, 0, 0, 1});
    DrawView(*camera, camera->background);
    DrawBars();
}

/// Reading a pixel back makes the driver finish what it has only queued.
void Finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(Window::Renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

}  // namespace

Color Screenshot::At(Vec2 point) const {
    // Screen points count from the bottom but rows from the top: at height 720, y 0 is row 719.
    // `at` throws when the index falls outside the picture.
    const uint8_t* pixel = &rgba.at(4 * ((height - 1 - static_cast<int>(point.y)) * width + static_cast<int>(point.x)));
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, 1};
}

void Screenshot::SavePng(const std::filesystem::path& file) const {
    // The surface only borrows the pixels, so freeing it leaves `rgba` intact.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                              4 * width, SDL_PIXELFORMAT_RGBA32);
    // The result is kept so that the surface is freed before anything is thrown.
    const int result = IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error("cannot write " + file.string());
}

namespace Display {

void Draw() {
    Textures::ContinuePrefetch();
    Compose();
    // With no screen to wait for, a frame would seem done while the driver is still at it.
    if (Application::Settings().headless) return Finish();
    SDL_RenderPresent(Window::Renderer());
}

Screenshot Capture() {
    // Composes anew and reads before any present, since afterwards the back buffer's content is
    // undefined.
    Compose();
    Screenshot shot{static_cast<int>(Screen::Size().x), static_cast<int>(Screen::Size().y)};
    shot.rgba.resize(4 * shot.width * shot.height);
    SDL_RenderReadPixels(Window::Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, shot.rgba.data(), 4 * shot.width);
    // Blending can leave any alpha in the window's pixels; a saved picture should be opaque.
    for (size_t alpha = 3; alpha < shot.rgba.size(); alpha += 4) shot.rgba[alpha] = 255;
    return shot;
}

int DrawCalls() {
    return drawCalls;
}

double MeasureFillMilliseconds() {
    constexpr int kLayers = 4;
    static Page page;
    const glm::ivec2 size = Screen::Size();
    if (!page.texture) {
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
        // Half alpha, so that each layer is mixed with the pixels below it.
        SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 40, 60, 80, 128));
        Textures::Upload(page, pixels);
    }
    Batcher batcher;
    Painter painter(batcher, {}, size);
    for (int i = 0; i < kLayers; ++i) painter.DrawQuad(&page, {Vec2(0), size}, {Vec2(0), Vec2(1)}, {});
    // Work queued earlier is finished before the clock starts, and the second `Finish` waits for
    // the layers themselves. A total of 12 ms over four layers gives 3.
    Finish();
    const auto start = std::chrono::steady_clock::now();
    batcher.Flush(size);
    Finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kLayers;
}

}  // namespace Display
