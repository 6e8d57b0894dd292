/*
 * Finds points by trial: candidates are laid over an area or along a path, and each is tested with
 * raycasts, collider overlaps or navigation until one holds. `PressPoint` and `TapPoint` share a
 * grid search, one in pixels and the other in world units. `WalkPoint` and `PlaceInside` sample
 * lines instead and ask navigation where the hero would end up. An empty result means that no
 * candidate passed, not that no such point can exist.
 */
#include "Tests/Playtest/Sight.h"

#include "Scripts/ActionObject/ActionObject.h"
#include "Scripts/Player.h"

namespace {

constexpr float kScreenMargin = 36;
// A hand, a stick and a gliding camera are all a little off, so a point must hold this far around it.
constexpr float kAimPixels = 3;
constexpr float kAimUnits = 0.12f;
constexpr float kPickRadius = 0.01f;
constexpr float kSampleSpacing = 0.25f;

bool HoldsAround(Vec2 point, float margin, auto holds) {
    return holds(point) && holds(point + Vec2(margin, margin)) && holds(point + Vec2(margin, -margin)) &&
           holds(point + Vec2(-margin, margin)) && holds(point - Vec2(margin, margin));
}

/// The point of a grid over the area that is nearest its middle and for which `holds` does.
std::optional<Vec2> BestIn(const Rect& area, float margin, auto holds) {
    // 25 by 25 shares of an area, from -0.48 to 0.48 of its size around the middle, so none lies
    // on its edge. They are sorted once by distance, so the first that holds is the most central.
    // In an area 100 pixels wide the columns are 4 pixels apart.
    static const List<Vec2> kGrid = [] {
        constexpr int kHalf = 12;
        List<Vec2> grid;
        for (int y = -kHalf; y <= kHalf; ++y) {
            for (int x = -kHalf; x <= kHalf; ++x) grid.push_back(Vec2(x, y) / (2.0f * kHalf + 1));
        }
        std::ranges::stable_sort(grid, {}, Length);
        return grid;
    }();
    if (area.Empty()) return {};
    for (const Vec2 share : kGrid) {
        const Vec2 point = area.Center() + share * area.Size();
        if (HoldsAround(point, margin, holds)) return point;
    }
    return {};
}

// For a 1280x720 window this runs from (36, 36) to (1244, 684).
Rect SafeScreen() {
    return {Vec2(kScreenMargin), Screen::Size() - kScreenMargin};
}

Node* TopHit(Vec2 screenPoint) {
    const List<Ref<Node>> hits = Graphic::RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits[0].Get();
}

bool IsClearOfControls(Vec2 world) {
    const Vec2 screenPoint = Camera::Main()->WorldToScreen(world);
    if (!Sight::OnScreen(screenPoint)) return false;
    const Node* hit = TopHit(screenPoint);
    const Selectable* control = hit ? hit->GetInParents<Selectable>() : nullptr;
    // A graphic that belongs to no control, or to one that is not interactable, does not count as
    // being in the way.
    return !control || !control->IsInteractable();
}

struct Pick {
    const IActionObject* object = nullptr;
    bool band = false;
};

// An object wins over the band: it is returned with `band` false, so a point on it is no use for
// walking. An `ActionObject` counts only while the hero touches its collider, other kinds from
// anywhere.
Pick PickAt(Vec2 world) {
    Pick pick;
    for (const Collider* collider : Physics::OverlapCircleAll(world, kPickRadius)) {
        pick.band |= collider->node->tag == "MoveZone";
        const Ref<IActionObject> object = collider->node->Get<IActionObject>();
        if (!object) continue;
        if (!object.As<ActionObject>() || Player::Instance->node->Get<Rigidbody>()->IsTouching(collider))
            return {object};
    }
    return pick;
}

List<Vec2> Sampled(const List<Vec2>& chain) {
    List<Vec2> samples;
    for (int i = 0; i < chain.Count(); ++i) {
        const Vec2 next = chain[std::min(i + 1, chain.Count() - 1)];
        const int steps = static_cast<int>(Distance(chain[i], next) / kSampleSpacing) + 1;
        for (int step = 0; step < steps; ++step)
            samples.push_back(Lerp(chain[i], next, static_cast<float>(step) / steps));
    }
    return samples;
}

// Whether a tap there would send the hero to that place, give or take one sample.
bool LeadsTo(Vec2 tapped, Vec2 place) {
    return Distance(Navigation::NearestReachable(Player::Instance->node->Position(), tapped), place) < kSampleSpacing;
}

}  // namespace

namespace Sight {

bool OnScreen(Vec2 screenPoint) {
    return SafeScreen().Contains(screenPoint);
}

std::optional<Vec2> PressPoint(const Node& control) {
    if (!control.ActiveInHierarchy() || !CanvasGroup::AllowsRaycasts(control)) return {};
    // Climbs from the topmost node to the nearest `Selectable`. A button inside the control would
    // take the press for itself, so such a point does not count, while a plain label inside it
    // does.
    const auto reaches = [&](Vec2 screenPoint) {
        const Node* hit = TopHit(screenPoint);
        if (!hit || !hit->IsInside(&control)) return false;
        while (hit != &control && !hit->Get<Selectable>()) hit = hit->Parent();
        return hit == &control;
    };
    // Each graphic is searched on its own, so a control whose first graphic is covered can still
    // be pressed on another.
    for (const Graphic* graphic : control.GetAllInChildren<Graphic>(Search::ActiveOnly)) {
        if (!graphic->raycastTarget) continue;
        const Rect area = Camera::Main()->WorldToPixels() * graphic->node->LocalToWorld() * graphic->HitBounds();
        if (const auto point = BestIn(area.Clipped(SafeScreen()), kAimPixels, reaches)) return point;
    }
    return {};
}

std::optional<Vec2> TapPoint(const Component& object) {
    const Collider* area = object.node->Get<Collider>();
    if (!area || !area->ActiveAndEnabled()) return {};
    return BestIn(area->WorldBounds().Clipped(Camera::Main()->View()), kAimUnits, [&](Vec2 world) {
        return PickAt(world).object == dynamic_cast<const IActionObject*>(&object) && IsClearOfControls(world);
    });
}

std::optional<Vec2> WalkPoint(Vec2 goal) {
    const auto walks = [](Vec2 world) { return PickAt(world).band && IsClearOfControls(world); };
    const List<Vec2> way = Sampled(Navigation::FindPath(Player::Instance->node->Position(), goal));
    // Goes back from the goal, so the first point that holds takes him farthest. Sample 0 is where
    // he already stands, so a path with nothing beyond it gives no point.
    for (int i = way.Count() - 1; i > 0; --i) {
        // The spot on the path itself may be covered, so points a little below and above it are
        // tried too, provided that a tap there still leads to the same spot.
        for (const float lift : {0.0f, -0.4f, 0.4f, -0.8f, 0.8f, -1.4f, -2.0f}) {
            const Vec2 point = way[i] + Vec2(0, lift);
            if (HoldsAround(point, kAimUnits, walks) && LeadsTo(point, way[i])) return point;
        }
    }
    return {};
}

std::optional<Vec2> PlaceInside(const Collider& zone, Vec2 preferred) {
    const Node& hero = *Player::Instance->node;
    const Rect body = hero.Get<Collider>()->WorldBounds();
    const auto standsInside = [&](Vec2 place) {
        // Shifts from the hero's node to the bottom of his body. With a body 2 high that starts 1
        // below the node, a place at height 5 is tested at 4.2, 5 and 5.8, and one of these inside
        // the zone is enough.
        const Vec2 feet = place + Vec2(0, body.min.y - hero.Position().y);
        return std::ranges::any_of(std::array{0.1f, 0.5f, 0.9f},
                                   [&](float share) { return zone.Contains(feet + Vec2(0, body.Size().y * share)); });
    };
    List<Vec2> places;
    for (const Collider* collider : Collider::All()) {
        const auto* band = dynamic_cast<const EdgeCollider*>(collider);
        if (!band || !band->walkable) continue;
        List<Vec2> chain;
        for (const Vec2 point : band->points) chain.push_back(band->node->ToWorld(point + band->offset));
        std::ranges::copy_if(Sampled(chain), std::back_inserter(places), standsInside);
    }
    // Sorted before navigation is asked, so the search can stop at the first place that he can
    // reach.
    std::ranges::stable_sort(places, {}, [&](Vec2 place) { return Distance(place, preferred); });
    const auto found = std::ranges::find_if(places, [](Vec2 place) { return LeadsTo(place, place); });
    return found == places.end() ? std::nullopt : std::optional(*found);
}

}  // namespace Sight
