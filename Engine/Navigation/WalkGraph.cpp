/*
 * Builds a graph from straight stretches and finds the shortest route over it. The constructor
 * cuts each stretch where others meet it, merges close cuts into shared corners and links
 * neighbouring ones. Route enters at the nearest spot, measures the way to each corner and traces
 * back from the reachable spot nearest the goal. Links and ways refer to corners by index.
 */
#include "Engine/Navigation/WalkGraph.h"

#include <optional>
#include <utility>

#include "Engine/Navigation/Navigation.h"

namespace {

using Navigation::kJoinDistance;
using Stretch = WalkGraph::Stretch;

std::optional<Vec2> Crossing(const Stretch& p, const Stretch& q) {
    const float turn = Cross(p.b - p.a, q.b - q.a);
    // Parallel stretches, and a stretch against itself, have no single crossing. CutsOf joins
    // overlapping ones by their ends.
    if (turn == 0) return {};
    const float alongP = Cross(q.a - p.a, q.b - q.a) / turn;
    const float alongQ = Cross(q.a - p.a, p.b - p.a) / turn;
    if (alongP != Clamp01(alongP) || alongQ != Clamp01(alongQ)) return {};
    return Lerp(p.a, p.b, alongP);
}

/// Where stretches end on this one or cross it, its own ends included, in order along it.
List<Vec2> CutsOf(const Stretch& stretch, const List<Stretch>& all) {
    List<Vec2> cuts;
    for (const Stretch& other : all) {
        for (const Vec2 end : {other.a, other.b}) {
            if (Distance(end, NearestOnSegment(end, stretch.a, stretch.b)) <= kJoinDistance) cuts.push_back(end);
        }
        if (const auto crossing = Crossing(stretch, other)) cuts.push_back(*crossing);
    }
    // The projection is not divided by the length, since only the order matters.
    std::ranges::stable_sort(cuts, {}, [&](Vec2 cut) { return glm::dot(cut - stretch.a, stretch.b - stretch.a); });
    return cuts;
}

}  // namespace

WalkGraph::WalkGraph(const List<Stretch>& stretches) {
    for (const Stretch& stretch : stretches) {
        const List<Vec2> cuts = CutsOf(stretch, stretches);
        for (int i = 1; i < cuts.Count(); ++i) {
            const int a = CornerAt(cuts[i - 1]);
            const int b = CornerAt(cuts[i]);
            // With the lower index first, a link that overlapping stretches share is recognised in
            // either direction. Two close cuts may give one corner linked to itself.
            const Link link = std::minmax(a, b);
            if (!links.Contains(link)) links.push_back(link);
        }
    }
}

List<Vec2> WalkGraph::Route(Vec2 from, Vec2 to) const {
    if (links.empty()) return {};
    const Spot start = Nearest(from, links);
    const List<Way> ways = WaysFrom(start);

    List<Link> reachable = links;
    // Testing one corner is enough, as a link's corners are reached together or not at all. The
    // start's link always remains, so Nearest has something to choose from.
    std::erase_if(reachable, [&](const Link& link) { return std::isinf(ways[link.first].length); });
    const Spot end = Nearest(to, reachable);

    List<Vec2> route{end.point};
    // On one link the way is straight and passes no corner.
    if (end.link != start.link) {
        const auto lengthBy = [&](int corner) { return ways[corner].length + Distance(corners[corner], end.point); };
        // Corners 5 and 4 away from the start, with 1 and 3 left to go, make 6 and 7, so the first
        // wins.
        const int last = std::ranges::min(end.link.first, end.link.second, {}, lengthBy);
        for (int corner = last; corner >= 0; corner = ways[corner].previous) route.push_back(corners[corner]);
    }
    route.push_back(start.point);
    std::ranges::reverse(route);
    return route;
}

// The first corner close enough is reused and keeps its place, so points 0.1 apart share one and
// points 0.2 apart do not.
int WalkGraph::CornerAt(Vec2 point) {
    for (int i = 0; i < corners.Count(); ++i) {
        if (Distance(corners[i], point) <= kJoinDistance) return i;
    }
    corners.push_back(point);
    return corners.Count() - 1;
}

WalkGraph::Spot WalkGraph::Nearest(Vec2 point, const List<Link>& among) const {
    const auto spotOn = [&](const Link& link) {
        return Spot{link, NearestOnSegment(point, corners[link.first], corners[link.second])};
    };
    return spotOn(std::ranges::min(among, {}, [&](const Link& link) { return Distance(spotOn(link).point, point); }));
}

List<WalkGraph::Way> WalkGraph::WaysFrom(const Spot& start) const {
    List<Way> ways(corners.size());
    for (const int corner : {start.link.first, start.link.second}) {
        ways[corner].length = Distance(start.point, corners[corner]);
    }
    // An unreached corner has infinite length, which is never shorter, so it passes nothing on.
    const auto shorten = [&](int from, int to) {
        const float length = ways[from].length + Distance(corners[from], corners[to]);
        const bool shorter = length < ways[to].length;
        if (shorter) ways[to] = {length, from};
        return shorter;
    };
    // A scene has a few dozen links, so going over them until nothing improves is quick enough.
    for (bool improved = true; std::exchange(improved, false);) {
        // When a has just shortened the way to b, going back cannot shorten a, so the second call
        // may be skipped.
        for (const auto& [a, b] : links) improved |= shorten(a, b) || shorten(b, a);
    }
    return ways;
}
