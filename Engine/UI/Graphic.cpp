/*
 * Finds the graphics under a screen point, and draws pictures, camera views and text. RaycastAll
 * walks the enabled canvases from the lowest order up, gathers hits in drawing order and then
 * reverses them, so the first is the topmost. Image uses one mapping from picture to node space
 * for its bounds, its alpha test and its drawing, which keeps what is hit in step with what is
 * seen.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Render/Font.h"
#include "Engine/Render/Painter.h"
#include "Engine/UI/Canvas.h"

COMPONENT(Image);
COMPONENT(RawImage);
COMPONENT(Text);

namespace {

/// Adds the branch's hits in drawing order.
void CollectHits(Node& node, Vec2 world, List<Ref<Node>>& hits) {
    const CanvasGroup* group = node.Get<CanvasGroup>();
    if (group && group->Enabled() && !group->blocksRaycasts) return;
    // A branch scaled to nothing has no inverse transform, so the point could not be brought into
    // its space.
    if (node.LocalToWorld().Determinant() == 0) return;

    const Graphic* graphic = node.Get<Graphic>();
    if (graphic && graphic->ActiveAndEnabled() && graphic->raycastTarget && graphic->Hits(node.ToLocal(world))) {
        hits.push_back(&node);
    }
    // The mask is tested after the node's own graphic, so it limits hits on the children and not
    // on the node itself. For a sprite, its bounding rectangle decides here rather than its shape.
    if (const Mask* mask = node.Get<Mask>(); mask && mask->Enabled()) {
        const Rect window = mask->sprite ? mask->sprite->ToLocal(1) * mask->sprite->bounds : node.rect;
        if (!window.Contains(node.ToLocal(world))) return;
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = *node.Child(i);
        // A child with a canvas is left to that canvas's own turn in RaycastAll; going into it
        // here would list its hits twice and at the wrong order.
        if (child.Active() && !child.Get<Canvas>()) CollectHits(child, world, hits);
    }
}

Rect FilledPart(Rect rect, Image::Fill from, float amount) {
    // A rect 200 wide at an amount of 0.25 misses 150: filling from the left takes that off the
    // right edge and leaves the left 50.
    const Vec2 missing = rect.Size() * (1 - Clamp01(amount));
    switch (from) {
        case Image::Fill::Left: rect.max.x -= missing.x; break;
        case Image::Fill::Right: rect.min.x += missing.x; break;
        case Image::Fill::Bottom: rect.max.y -= missing.y; break;
        case Image::Fill::Top: rect.min.y += missing.y; break;
    }
    return rect;
}

/// `width` is in ems; 0 breaks lines only where the text does.
List<std::string> Wrap(const std::string& text, float width) {
    List<std::string> lines;
    std::istringstream stream(text);
    for (std::string paragraph; std::getline(stream, paragraph);) {
        // Each paragraph opens a line of its own, so a blank line in the text survives.
        lines.emplace_back();
        for (const std::string& word : Split(paragraph)) {
            const std::string longer = lines.back().empty() ? word : lines.back() + " " + word;
            // A word goes onto an empty line however wide it is; otherwise an overlong one would
            // leave a blank line before it.
            if (width > 0 && !lines.back().empty() && Font::Width(longer) > width) {
                lines.push_back(word);
            } else {
                lines.back() = longer;
            }
        }
    }
    return lines;
}

}  // namespace

void Graphic::Describe(Fields& fields) {
    Renderer::Describe(fields);
    FIELDS(raycastTarget, hitSize);
}

Rect Graphic::HitBounds() const {
    const Rect bounds = Bounds();
    // Grows around the centre, each axis by itself: 40 by 100 with a hitSize of 60 by 60 takes
    // hits over 60 by 100.
    return Rect::Around(bounds.Center(), glm::max(bounds.Size(), hitSize));
}

List<Ref<Node>> Graphic::RaycastAll(Vec2 screenPoint) {
    List<Ref<Node>> hits;
    if (!Camera::Main()) return hits;
    const Vec2 world = Camera::Main()->ScreenToWorld(screenPoint);
    // A copy, because sorting must not disturb the shared list. The sort is stable, so canvases of
    // equal order stay in the order they came on.
    List<Canvas*> canvases = Canvas::Active();
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    for (const Canvas* canvas : canvases) {
        // CollectHits sees groups only from the canvas's node downwards; this check covers those
        // above a nested canvas.
        if (CanvasGroup::AllowsRaycasts(*canvas->node)) CollectHits(*canvas->node, world, hits);
    }
    std::ranges::reverse(hits);
    return hits;
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    FIELDS(Optional(sprite), fillAmount, fillFrom, alphaHitThreshold);
}

Affine Image::PictureToLocal() const {
    const Rect& rect = node->rect;
    // Needs a sprite. An empty rect means the sprite's own size.
    if (rect.Empty() || sprite->bounds.Empty()) return sprite->ToLocal(1);
    // Moves the picture's centre to the origin, scales it, then moves it to the rect's centre. A
    // 100 by 50 picture over a 200 by 200 rect is scaled by (2, -4), the minus turning y over.
    return Affine::Of(rect.Center(), 0, rect.Size() / sprite->bounds.Size() * Vec2(1, -1)) *
           Affine::Of(-sprite->bounds.Center());
}

Rect Image::Bounds() const {
    return sprite ? PictureToLocal() * sprite->bounds : node->rect;
}

bool Image::Hits(Vec2 localPoint) const {
    // With a threshold in use the alpha alone decides, and hitSize has no effect.
    if (!sprite || alphaHitThreshold <= 0) return Graphic::Hits(localPoint);
    return sprite->AlphaAt(PictureToLocal().Inverse() * localPoint) >= alphaHitThreshold;
}

void Image::Draw(Painter& painter) const {
    const Affine& toWorld = node->LocalToWorld();
    const Rect filled = FilledPart(Bounds(), fillFrom, fillAmount);
    if (filled.Empty()) return;
    if (!sprite) return painter.DrawQuad(nullptr, filled, {}, toWorld);
    // Clipping hides part of the picture at its full scale, where drawing into the smaller rect
    // would squash it.
    if (fillAmount < 1) painter.PushClip(filled, toWorld);
    painter.Draw(*sprite, toWorld * PictureToLocal());
    if (fillAmount < 1) painter.PopClip();
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    FIELDS(camera);
}

void RawImage::Draw(Painter& painter) const {
    if (!camera || !camera->ActiveAndEnabled()) return;
    painter.DrawQuad(&camera->Target(), node->rect, {{0, 1}, {1, 0}}, node->LocalToWorld());
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    FIELDS(text, size, align, fromTop);
}

void Text::Draw(Painter& painter) const {
    const Rect& rect = node->rect;
    const float em = size * PictureUnit();
    const float lineHeight = em * Font::kLineHeight;
    // Left, Center and Right become 0, 0.5 and 1.
    const float share = static_cast<float>(align) / 2;
    const List<std::string> lines = Wrap(text, rect.Size().x / em);

    // Starts at the middle of the first line: three lines of height 100 centred on 0 stand at 100,
    // 0 and -100.
    float y = (fromTop ? rect.max.y : rect.Center().y + lineHeight * lines.Count() / 2) - lineHeight / 2;
    for (const std::string& line : lines) {
        const float x = Lerp(rect.min.x, rect.max.x - Font::Width(line) * em, share);
        Font::Draw(painter, line, node->LocalToWorld() * Affine::Of({x, y}, 0, Vec2(em)));
        y -= lineHeight;
    }
}
