#pragma once

#include "Engine/Core/List.h"
#include "Engine/Core/Math.h"

/// Straight stretches of ground, cut and joined wherever they meet or cross.
class WalkGraph {
public:
    struct Stretch {
        Vec2 a;
        Vec2 b;
    };

    explicit WalkGraph(const List<Stretch>& stretches);

    /// From the graph's point nearest `from` to the point nearest `to` that can be reached; empty for an empty graph.
    List<Vec2> Route(Vec2 from, Vec2 to) const;

private:
    /// Two corners, the lower index first.
    using Link = std::pair<int, int>;

    /// A point on a link.
    struct Spot {
        Link link;
        Vec2 point;
    };

    /// The shortest way to a corner.
    struct Way {
        float length = INFINITY;
        int previous = -1;
    };

    int CornerAt(Vec2 point);
    Spot Nearest(Vec2 point, const List<Link>& among) const;
    List<Way> WaysFrom(const Spot& start) const;

    List<Vec2> corners;
    List<Link> links;
};
