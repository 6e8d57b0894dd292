/*
 * Paints what one camera shows, back to front. The world is gathered into a list and sorted by
 * order; a sorting group is one entry there and is painted by the same steps, called again for its
 * subtree. Canvases are entries of the root list, but their contents are walked in tree order. The
 * constructor must have gathered the lights first, since the presence of a global one decides
 * whether point lights glow by themselves or are added up in a lighting pass.
 */
#include "Engine/Render/ScenePainter.h"

#include "Engine/Render/Light.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/UI/Canvas.h"

namespace {

template <class T>
T* Live(const Node& node) {
    T* component = node.Get<T>();
    return component && component->ActiveAndEnabled() ? component : nullptr;
}

/// One thing in a sorted list; exactly one of the pointers is set.
struct Item {
    int order;
    const Renderer* renderer = nullptr;
    const SortingGroup* group = nullptr;
    const Canvas* canvas = nullptr;

    // Groups and canvases count as unmasked. A group applies masks to its own contents, so masking
    // the entry too would do it twice.
    Masking MaskMode() const { return renderer ? renderer->masking : Masking::None; }
};

using Masks = List<const SpriteMask*>;

class ScenePainter {
public:
    ScenePainter(const Camera& camera, Painter& painter) : camera(camera), painter(painter) {
        // A layer claimed by a camera with a target is hidden from cameras without one, which show
        // the other layers.
        for (const Camera* other : Camera::WithTargets()) reservedLayers.push_back(other->layer);
        for (const Light2D* light : Lifecycle::Root().GetAllInChildren<Light2D>(Search::ActiveOnly)) {
            if (!light->ActiveAndEnabled() || !Shows(*light) || light->node->GetInParents<Canvas>()) continue;
            lights.push_back(light);
            // The first global light found fixes where in the order the lighting falls. Further
            // global lights add to the same pass.
            if (light->global && !sun) sun = light;
        }
    }

    void PaintSorted(const Node& top, const Masks& outerMasks) {
        List<Item> items;
        Masks masks;
        Collect(top, items, masks);
        if (&top == &Lifecycle::Root()) {
            // Added after the renderers, so the stable sort puts a canvas on top of renderers of
            // equal order.
            for (const Canvas* canvas : Canvas::Active())
                items.push_back({.order = canvas->sortingOrder, .canvas = canvas});
        }
        std::ranges::stable_sort(items, {}, &Item::order);
        // A group's own masks replace the outer ones rather than adding to them.
        if (masks.empty()) masks = outerMasks;

        // Neighbours with the same masking share one layer. None, Inside, Inside, None makes three
        // runs and one masked layer; gathering items from further apart would break the sorting
        // order.
        for (auto run = items.begin(); run != items.end();) {
            const Masking masking = run->MaskMode();
            const auto end =
                std::find_if(run, items.end(), [&](const Item& item) { return item.MaskMode() != masking; });
            PaintMasked(masking, masks,
                        [&] { std::for_each(run, end, [&](const Item& item) { Paint(item, masks); }); });
            run = end;
        }
    }

private:
    bool Shows(const Renderer& renderer) const {
        const std::string& layer = renderer.node->layer;
        return camera.HasTarget() ? layer == camera.layer : !reservedLayers.Contains(layer);
    }

    void ForEachRenderer(const Node& node, auto visit) const {
        for (const auto& component : node.Components()) {
            const auto* renderer = dynamic_cast<const Renderer*>(component.get());
            if (renderer && renderer->ActiveAndEnabled() && Shows(*renderer)) visit(*renderer);
        }
    }

    void Collect(const Node& top, List<Item>& items, Masks& masks) const {
        top.Visit(Search::ActiveOnly, [&](const Node& node) {
            // A canvas is painted as its own entry, so its branch is left out here, even when the
            // canvas is disabled.
            if (node.Get<Canvas>()) return false;
            // The top node's own group is passed over, or painting a group would find itself again
            // without end. Stopping at other groups also keeps their masks from reaching items
            // outside them.
            if (const auto* group = &node == &top ? nullptr : Live<SortingGroup>(node)) {
                items.push_back({.order = group->sortingOrder, .group = group});
                return false;
            }
            if (const auto* mask = Live<SpriteMask>(node); mask && mask->sprite) masks.push_back(mask);
            ForEachRenderer(node, [&](const Renderer& each) { items.push_back({each.sortingOrder, &each}); });
            return true;
        });
    }

    void PaintMasked(Masking masking, const Masks& masks, const std::function<void()>& paint) {
        // With no masks, everything is outside, so no layer is needed. Inside still gets its
        // layer, whose empty mask lets nothing show.
        if (masking == Masking::None || (masking == Masking::Outside && masks.empty())) return paint();
        painter.DrawMasked(masking == Masking::Inside, paint, [&] {
            for (const SpriteMask* mask : masks) {
                painter.Draw(*mask->sprite, mask->node->LocalToWorld() * mask->sprite->ToLocal(1 / kPictureUnits));
            }
        });
    }

    void Paint(const Item& item, const Masks& masks) {
        if (item.group) return PaintSorted(*item.group->node, masks);
        if (item.canvas) return PaintBranch(*item.canvas->node, InheritedAlpha(*item.canvas->node));
        // The lighting multiplies what is already drawn, so items sorted after this light keep
        // their full brightness.
        if (item.renderer == sun) return PaintLighting();
        // Once there is a global light, the other gathered lights are part of its pass, and
        // drawing them here would add them a second time.
        if (!sun || !dynamic_cast<const Light2D*>(item.renderer)) Paint(*item.renderer, 1);
    }

    void Paint(const Renderer& renderer, float alpha) {
        // Set afresh for each renderer, because a layer or the renderer before may have left other
        // values in the painter.
        painter.tint = renderer.DrawnColor() * Color::White(alpha);
        painter.additive = renderer.additive;
        if (painter.tint.a > 0) Guarded(&renderer, [&] { renderer.Draw(painter); });
    }

    void PaintLighting() {
        painter.DrawLighting([&] {
            // Starting a layer clears the additive flag, and without it the lights would cover one
            // another instead of adding up.
            painter.additive = true;
            for (const Light2D* light : lights) {
                painter.tint = light->color;
                if (light->global) {
                    painter.DrawQuad(nullptr, camera.View(), {}, {}, Color::White(light->intensity));
                } else {
                    light->DrawDisc(painter, light->intensity);
                }
            }
        });
    }

    static float InheritedAlpha(const Node& node) {
        float alpha = 1;
        // Starts at the parent, since `PaintBranch` applies the node's own group. A canvas under
        // two groups of alpha 0.5 starts at 0.25.
        for (const Node* above = node.Parent(); above; above = above->Parent()) {
            if (const auto* group = Live<CanvasGroup>(*above)) alpha *= group->alpha;
        }
        return alpha;
    }

    void PaintBranch(const Node& node, float alpha) {
        if (const auto* group = Live<CanvasGroup>(node)) alpha *= group->alpha;
        // Alpha is only multiplied on the way down, so a clear branch can be skipped whole.
        if (alpha <= 0) return;
        // A node's own renderers come before its children, which therefore appear on top, and its
        // mask does not cut them.
        ForEachRenderer(node, [&](const Renderer& renderer) { Paint(renderer, alpha); });

        const auto paintChildren = [&] {
            for (int i = 0; i < node.ChildCount(); ++i) {
                const Node& child = *node.Child(i);
                if (child.Active() && !child.Get<Canvas>()) PaintBranch(child, alpha);
            }
        };
        const Mask* mask = Live<Mask>(node);
        if (!mask) return paintChildren();
        if (mask->sprite) {
            const Affine toWorld = node.LocalToWorld() * mask->sprite->ToLocal(1);
            return painter.DrawMasked(true, paintChildren, [&] { painter.Draw(*mask->sprite, toWorld); });
        }
        // Without a sprite the mask is the node's rectangle, which clip edges can cut without a
        // layer.
        painter.PushClip(node.rect, node.LocalToWorld());
        paintChildren();
        painter.PopClip();
    }

    // Both are borrowed, so they must outlive this object; `PaintScene` keeps it for a single
    // call.
    const Camera& camera;
    Painter& painter;
    List<std::string> reservedLayers;
    List<const Light2D*> lights;
    const Light2D* sun = nullptr;
};

}  // namespace

void PaintScene(const Camera& camera, Painter& painter) {
    ScenePainter(camera, painter).PaintSorted(Lifecycle::Root(), {});
}
