/*
 * Grows a random train of gears from a fixed driver, and hands it over only if it ends in the
 * strip at the bottom. Follow proposes the next gear, and Grow turns down one that crowds the
 * earlier gears. Many tries can fail, so a caller has to be ready for an empty list.
 */
#include "Scripts/LVLs/Mill/GearChain.h"

namespace GearChain {
namespace {

constexpr Vec2 kDriverPlace{0, 950};
// The upper edge is just above the driver's 950, so the driver counts as inside and the loop can
// begin.
constexpr Rect kGrowingArea{{-800, -700}, {800, 951}};
constexpr Rect kEndArea{{-900, -950}, {900, -800}};
constexpr float kClearance = 40;
constexpr int kMostRejections = 4;
constexpr int kFewestGears = 7;

Link Follow(const Link& end, const std::function<float(int)>& radiusOf) {
    Link next;
    next.cogCount = 2 * Random::Range(4, 12);
    next.radius = radiusOf(next.cogCount);
    const float side = Random::Value() > 0.5f ? 1 : -1;
    const float steps = static_cast<float>(Random::Range(0, 3)) + 0.5f;
    next.angle = WrapAngle(end.angle + side * steps * static_cast<float>(360 / next.cogCount));
    // At angle 0 the next gear lies straight below, one sum of radii away, so that the meshing
    // circles touch.
    next.position = end.position - (next.radius + end.radius) * Heading(next.angle + 90);
    return next;
}

/// A waiting gear must not cover a place of the chain, or two of them could keep each other out for good.
bool IsClearOfStack(const List<Link>& chain) {
    const float widest = std::ranges::max_element(chain.begin() + 1, chain.end() - 1, {}, &Link::radius)->radius;
    return std::ranges::all_of(
        chain, [&](const Link& link) { return Distance(link.position, kStack) >= link.radius + widest; });
}

}  // namespace

List<Link> Grow(const std::function<float(int)>& radiusOf) {
    const int driverCogs = 2 * Random::Range(8, 12);
    List<Link> chain{Link{driverCogs, radiusOf(driverCogs), kDriverPlace}};
    for (int rejections = 0; kGrowingArea.Contains(chain.back().position);) {
        const Link next = Follow(chain.back(), radiusOf);
        const auto crowds = [&](const Link& other) {
            return Distance(next.position, other.position) < next.radius + other.radius + kClearance;
        };
        // The last gear is left out of the test, since the new one is meant to touch it.
        if (std::none_of(chain.begin(), chain.end() - 1, crowds)) {
            chain.push_back(next);
        } else if (++rejections == kMostRejections) {
            Log::Info("SequenceGear break");
            break;
        }
    }
    // The length is checked first, because IsClearOfStack looks for the widest gear between the
    // first and the last and needs at least one there.
    if (chain.Count() < kFewestGears || !kEndArea.Contains(chain.back().position) || !IsClearOfStack(chain)) return {};
    return chain;
}

}  // namespace GearChain
