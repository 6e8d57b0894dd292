/*
 * Fits canvases to the camera's view. An enabled canvas is laid out as it comes on and again on
 * each LayOutAll: its node takes a transform that matches local units to the screen, then a rect,
 * and a change in that rect's max moves the anchors beneath, which read it. The shared list of
 * enabled canvases serves both this pass and the graphics' raycast.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Platform/Screen.h"

COMPONENT(Canvas);
COMPONENT(CanvasGroup);
COMPONENT(Anchor);
COMPONENT(Mask);

namespace {

List<Canvas*> canvases;

// Walks from the node to the root; one enabled group that refuses is enough, and a tree without
// groups allows it.
bool EveryGroup(const Node& node, bool CanvasGroup::*allows) {
    for (const Node* each = &node; each; each = each->Parent()) {
        const CanvasGroup* group = each->Get<CanvasGroup>();
        if (group && group->Enabled() && !(group->*allows)) return false;
    }
    return true;
}

}  // namespace

void Canvas::Describe(Fields& fields) {
    FIELDS(mode, sortingOrder, Optional(worldCamera));
}

void Canvas::OnEnable() {
    canvases.push_back(this);
    LayOut();
}

void Canvas::OnDisable() {
    canvases.Remove(this);
}

void Canvas::LayOutAll() {
    for (Canvas* canvas : canvases) canvas->LayOut();
}

const List<Canvas*>& Canvas::Active() {
    return canvases;
}

bool Canvas::IsNested() const {
    return node->Parent() && node->Parent()->GetInParents<Canvas>();
}

void Canvas::LayOut() {
    const ::Camera* camera = worldCamera ? worldCamera : ::Camera::Main();
    if (mode == Mode::World || !camera || IsNested()) return;

    const Vec2 screen = Screen::Size();
    const bool centred = mode == Mode::Camera;
    // At 1920 by 1200 the ratios are 0.5 and 0.556; the smaller keeps the reference frame whole,
    // and the rect becomes 3840 by 2400.
    const float pixels = centred ? std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y) : 1;
    const Affine toWorld =
        camera->WorldToPixels().Inverse() * Affine::Of(centred ? screen / 2.0f : Vec2(0), 0, Vec2(pixels));
    const Affine local = node->Parent() ? node->Parent()->LocalToWorld().Inverse() * toWorld : toWorld;
    node->SetLocalPosition(local.origin);
    node->SetLocalAngle(local.Angle());
    node->SetLocalScale(local.Scale());

    const Rect rect = centred ? Rect::Around(Vec2(0), screen / pixels) : Rect{Vec2(0), screen};
    if (std::exchange(node->rect, rect).max == rect.max) return;
    for (Anchor* anchor : node->GetAllInChildren<Anchor>()) anchor->LayOut();
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    return EveryGroup(node, &CanvasGroup::interactable);
}

bool CanvasGroup::AllowsRaycasts(const Node& node) {
    return EveryGroup(node, &CanvasGroup::blocksRaycasts);
}

void Anchor::LayOut() {
    const Canvas* canvas = node->GetInParents<Canvas>();
    while (canvas->IsNested()) canvas = canvas->node->Parent()->GetInParents<Canvas>();
    const Rect& screen = canvas->node->rect;
    if (stretch) node->rect = screen;
    // With a rect of 3840 by 2400, a corner of (1, 1) gives (0, 120), just what the top edge
    // gained over the reference frame.
    const Vec2 wanted = corner * (screen.Size() - Canvas::kReferenceSize) / 2.0f;
    // The last shift comes off as the new one goes on, so repeated layouts don't add up.
    node->SetLocalPosition(node->LocalPosition() + wanted - std::exchange(shift, wanted));
}

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
    return node.ToLocal(Camera::Main()->ScreenToWorld(screenPoint));
}

Vec2 ScreenPosition(const Node& node) {
    return Camera::Main()->WorldToScreen(node.Position());
}
