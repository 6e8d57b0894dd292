/*
 * Turns one group element into a list of placed copies, either scattered over a path or repeated
 * by a fixed step. Scattering reads the guide path, finds places along or inside it, then draws a
 * random offset, scale, turn, child and fill for each. Everything random comes from one seeded
 * generator, so the order of the draws is part of the result: adding or moving one changes
 * existing pictures. Each copy also carries a seed of its own for what is nested in it.
 */
#include "Scatter.h"

#include <iterator>
#include <sstream>

#include "Outline.h"
#include "Random.h"

namespace cook {
namespace {

constexpr int mostCopies = 20000;

// A missing attribute counts as 0 and a fraction is cut off, so 3.7 gives 3.
int CountOf(const Element& group, const std::string& attribute) {
    const double count = group.Number(attribute);
    if (count < 0 || count > mostCopies) group.Fail(attribute + " must be from 0 to " + std::to_string(mostCopies));
    return int(count);
}

/// Two numbers, or one that stands for both.
Point PairOf(const Element& group, const char* attribute, double fallback) {
    // A single number is both front and back; of three or more, only the first and last count.
    const std::vector<double> numbers = group.Numbers(attribute);
    return numbers.empty() ? Point{fallback, fallback} : Point{numbers.front(), numbers.back()};
}

// Spaces the places evenly by length over all strokes, half a gap in from the start. A length of
// 100 with 4 places has a gap of 25 and puts them at 12.5, 37.5, 62.5 and 87.5. A count of 0 makes
// the gap infinite, so no place is added.
std::vector<Point> PlacesAlong(const Outline& outline, int count) {
    const auto eachStroke = [&](auto visit) {
        for (const auto& points : outline)
            for (size_t i = 1; i < points.size(); ++i) visit(points[i - 1], points[i] - points[i - 1]);
    };
    double total = 0;
    eachStroke([&](Point, Point stroke) { total += stroke.Length(); });
    // A path without length still gets its full count, all on its first point.
    if (total == 0) return std::vector<Point>(size_t(count), outline.front().front());

    std::vector<Point> places;
    const double gap = total / count;
    double ahead = gap / 2;
    eachStroke([&](Point from, Point stroke) {
        const double length = stroke.Length();
        for (; ahead < length; ahead += gap) places.push_back(from + stroke * (ahead / length));
        // What remains carries over to the next stroke, so the spacing runs on across corners.
        ahead -= length;
    });
    return places;
}

// Counts the edges crossed by a ray from the point towards larger x: an odd number means inside,
// so a ring within a ring is a hole. Each ring is closed from its last point to its first. Level
// edges fail the first test, which also keeps the division from meeting zero.
bool Contains(const Outline& outline, Point p) {
    bool inside = false;
    for (const auto& points : outline)
        for (size_t i = 0; i < points.size(); ++i) {
            const Point a = points[i], b = points[(i + 1) % points.size()];
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
        }
    return inside;
}

std::vector<Point> PlacesWithin(const Element& group, const Outline& outline, int count, Random& random) {
    // Pure chance leaves clumps and holes; the loneliest of a few candidates looks placed by hand.
    constexpr int candidates = 4, mostTries = 100000;
    const Box bounds = BoundsOf(outline);
    const auto anywhere = [&] {
        for (int tries = 0; tries < mostTries; ++tries) {
            const Point place{random.Between(bounds.left, bounds.right), random.Between(bounds.top, bounds.bottom)};
            if (Contains(outline, place)) return place;
        }
        group.Fail("data-within encloses nothing");
    };
    std::vector<Point> places;
    while (std::ssize(places) < count) {
        Point best;
        // Below any squared distance, so the first candidate is accepted even right on top of
        // another place.
        double mostRoom = -1;
        for (int i = 0; i < candidates; ++i) {
            const Point place = anywhere();
            double room = HUGE_VAL;
            for (const Point other : places)
                room = std::min(room, std::pow(other.x - place.x, 2) + std::pow(other.y - place.y, 2));
            if (room > mostRoom) best = place, mostRoom = room;
        }
        places.push_back(best);
    }
    return places;
}

std::vector<Copy> Scatter(const Element& group, uint64_t seed) {
    const char* guide = group.Find("data-within") ? "data-within" : "data-along";
    const Outline outline = ReadPath(group, guide);
    if (outline.empty()) group.Fail("data-scatter needs a path in data-along or data-within");
    if (group.children.empty()) group.Fail("data-scatter has nothing to copy");
    // The guide's text and data-seed both enter the seed, so editing either one rearranges the
    // copies.
    Random random(seed ^ Hash(group.Text(guide) + group.Text("data-seed")));
    const int count = CountOf(group, "data-scatter");
    const Point spread = PairOf(group, "data-spread", 0), scales = PairOf(group, "data-scale", 1),
                turns = PairOf(group, "data-turn", 0);
    std::istringstream fillList(group.Text("data-fills"));
    const std::vector<std::string> fills(std::istream_iterator<std::string>(fillList), {});

    std::vector<Copy> copies;
    for (const Point place :
         group.Find("data-within") ? PlacesWithin(group, outline, count, random) : PlacesAlong(outline, count)) {
        const Point offset{random.Between(-spread.x, spread.x), random.Between(-spread.y, spread.y)};
        const double scale = random.Between(scales.x, scales.y), turn = random.Between(turns.x, turns.y);
        // The draw comes before the test for data-flip, so adding that attribute leaves the later
        // draws as they were. The fill below is likewise drawn even when there are no fills.
        const bool flipped = random.Next() % 2 && group.Find("data-flip");
        const uint64_t child = random.Next(), fill = random.Next();
        // The copy points into the group's children, so the group must outlive it and stay
        // unchanged.
        copies.push_back(
            {Matrix::Move(place + offset) * Matrix::Turn(turn) * Matrix::Scale(flipped ? -scale : scale, scale),
             &group.children[child % group.children.size()], fills.empty() ? "" : fills[fill % fills.size()],
             random.Next()});
    }
    // Stable, so copies with equal keys keep the order in which they were made.
    std::ranges::stable_sort(copies, {}, [](const Copy& copy) { return copy.transform.f; });
    return copies;
}

// The first copy has the default transform and each later one a further step multiplied in, so the
// third has two. Chance only supplies the seeds.
std::vector<Copy> Repeat(const Element& group, uint64_t seed) {
    const Matrix step = ReadTransform(group, "data-step");
    Random random(seed);
    std::vector<Copy> copies;
    Matrix transform;
    for (int left = CountOf(group, "data-repeat"); left > 0; --left, transform = transform * step)
        copies.push_back({transform, nullptr, "", random.Next()});
    return copies;
}

}  // namespace

bool MakesCopies(const Element& group) {
    return group.Find("data-scatter") || group.Find("data-repeat");
}

// With both attributes present, data-scatter wins.
std::vector<Copy> CopiesOf(const Element& group, uint64_t seed) {
    return group.Find("data-scatter") ? Scatter(group, seed) : Repeat(group, seed);
}

}  // namespace cook
