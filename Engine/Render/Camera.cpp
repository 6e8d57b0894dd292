/*
 * Keeps a list of the enabled cameras and computes the transform between world and pixels. `Main`
 * and `WithTargets` divide that list by `HasTarget`, and `View` is the inverse of `WorldToPixels`
 * applied to the whole picture.
 */
#include "Engine/Render/Camera.h"

#include <map>

#include "Engine/Platform/Screen.h"
#include "Engine/Render/Sheet.h"

COMPONENT(Camera);

namespace {

List<Camera*> cameras;

}  // namespace

Ref<Camera> Camera::Main() {
    const auto found = std::ranges::find(cameras, false, &Camera::HasTarget);
    return found == cameras.end() ? nullptr : *found;
}

List<Camera*> Camera::WithTargets() {
    List<Camera*> found;
    std::ranges::copy_if(cameras, std::back_inserter(found), &Camera::HasTarget);
    return found;
}

void Camera::OnEnable() {
    cameras.push_back(this);
}

void Camera::OnDisable() {
    cameras.Remove(this);
}

Vec2 Camera::PixelSize() const {
    return HasTarget() ? glm::floor(targetSize) : Screen::Size();
}

Page& Camera::Target() const {
    static std::map<std::string, Page> byLayer;
    // Cameras of the same layer share one page. A map does not move its entries, so the reference
    // stays valid as more are added.
    return byLayer[layer];
}

Affine Camera::WorldToPixels() const {
    constexpr float kLeastSize = 1e-4f;
    const Vec2 pixels = PixelSize();
    // A 1280x960 window fits a frame 720 pixels high, so a size of 6.6 gives 720 / 13.2, about
    // 54.5 pixels a unit.
    const float framePixels = HasTarget() ? pixels.y : std::min(pixels.y, pixels.x / kFrameAspect);
    const float size = orthographicSize * (HasTarget() ? node->LocalToWorld().Scale().y : 1);
    const float scale = framePixels / (2 * std::max(size, kLeastSize));
    return Affine::Of(pixels / 2.0f - node->Position() * scale, 0, Vec2(scale));
}

Rect Camera::View() const {
    return WorldToPixels().Inverse() * Rect{Vec2(0), PixelSize()};
}
