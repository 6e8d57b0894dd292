/*
 * Reads path data, basic shapes and transform lists from element attributes. Curves and arcs
 * become short straight strokes, so that BoundsOf can measure any outline by its points alone.
 * PathReader takes one command at a time from its scanner and keeps the pen, the last curve handle
 * and the previous command between them, as later commands may build on these.
 */
#include "Outline.h"

#include <cctype>

namespace cook {
namespace {

constexpr int curveSteps = 16;
constexpr int arcSteps = 48;
constexpr double fullTurn = 2 * std::numbers::pi;

// Adds both ends of the arc, 49 points in all. A negative sweep runs the other way.
void AddArc(std::vector<Point>& points, const Matrix& fromUnitCircle, double start, double sweep) {
    for (int step = 0; step <= arcSteps; ++step) {
        const double angle = start + sweep * step / arcSteps;
        points.push_back(fromUnitCircle * Point{std::cos(angle), std::sin(angle)});
    }
}

/// Follows the commands of path data.
class PathReader {
public:
    PathReader(const Element& element, std::string_view attribute) : scanner(element, attribute) {}

    Outline Read() {
        for (char command = 0; !scanner.AtEnd();) {
            // Numbers without a letter repeat the last command, except that further pairs after a
            // move are lines: `M0 0 5 5` reads as `M0 0 L5 5`. After Z there is nothing to repeat.
            if (!scanner.AtNumber())
                command = scanner.Letter();
            else if (command == 'M' || command == 'm')
                command = command == 'M' ? 'L' : 'l';
            else if (previous == 'Z')
                scanner.Fail();
            // Absolute commands add a zero origin, so Follow needs no cases of its own for them.
            // With the pen at (10, 20), `h5` leads to (15, 20) and `H5` to (5, 20).
            origin = std::islower(static_cast<unsigned char>(command)) ? pen : Point{};
            const char kind = char(std::toupper(static_cast<unsigned char>(command)));
            if (outline.empty() && kind != 'M') scanner.Fail();
            Follow(kind);
            // The pen and the previous command change only after Follow, which needs the old ones
            // throughout.
            pen = outline.back().back();
            previous = kind;
        }
        return outline;
    }

private:
    void Follow(char kind) {
        switch (kind) {
            case 'M': outline.push_back({NextPoint()}); break;
            case 'L': outline.back().push_back(NextPoint()); break;
            case 'H': outline.back().push_back({origin.x + scanner.Number(), pen.y}); break;
            case 'V': outline.back().push_back({pen.x, origin.y + scanner.Number()}); break;
            case 'Z': outline.back().push_back(outline.back().front()); break;
            case 'C': Cubic(NextPoint()); break;
            case 'S': Cubic(Mirrored(previous == 'C' || previous == 'S')); break;
            case 'Q': Quadratic(NextPoint()); break;
            case 'T': Quadratic(Mirrored(previous == 'Q' || previous == 'T')); break;
            case 'A': Arc(); break;
            default: scanner.Fail();
        }
    }

    // Braces fix the order of the two reads, x before y; plain function arguments would leave it
    // open.
    Point NextPoint() { return origin + Point{scanner.Number(), scanner.Number()}; }
    // The handle is out of date unless the previous command was a curve of the same kind; the pen
    // then stands in for it.
    Point Mirrored(bool continues) const { return continues ? pen * 2 - handle : pen; }

    // Takes a single character, because flags may be written without a gap: `01` is two flags, but
    // would be one number.
    bool Flag() {
        if (scanner.Take("1")) return true;
        if (!scanner.Take("0")) scanner.Fail();
        return false;
    }

    void Cubic(Point first) {
        // Read in a statement of its own, so that it surely comes before the end point.
        handle = NextPoint();
        Curve(first, handle, NextPoint());
    }

    void Quadratic(Point control) {
        handle = control;
        const Point end = NextPoint();
        // The same curve as a cubic. Along one axis, a start of 0, a control of 3 and an end of 6
        // give inner controls of 2 and 4.
        Curve((pen + control * 2) * (1. / 3), (end + control * 2) * (1. / 3), end);
    }

    void Curve(Point first, Point second, Point end) {
        // Starts at 1 because the pen is already the last point of the subpath.
        for (int step = 1; step <= curveSteps; ++step) {
            const double t = double(step) / curveSteps, u = 1 - t;
            outline.back().push_back(pen * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) +
                                     end * (t * t * t));
        }
    }

    void Arc() {
        const Point radii{std::abs(scanner.Number()), std::abs(scanner.Number())};
        const Matrix ellipse = Matrix::Turn(scanner.Number()) * Matrix::Scale(radii.x, radii.y);
        const bool large = Flag(), clockwise = Flag();
        const Point end = NextPoint();
        // With a flat ellipse or no chord, only the end point is added. The check also keeps the
        // inverse and the division by `reach` defined.
        if (radii.x > 0 && radii.y > 0 && (end - pen).Length() > 0) {
            // Solved where the ellipse is a circle, which grows if it cannot span the chord.
            const Point from = ellipse.Inverse() * pen, half = (ellipse.Inverse() * end - from) * .5;
            const double reach = half.Length(), radius = std::max(1., reach);
            // Distance of the centre from the chord's middle, in half chords. Radii of 5 and a
            // chord of 6 give a reach of .6, a rise of .8 / .6 and a short way of 2 asin(.6),
            // about 1.29 radians. A chord of 20 gives reach = radius = 2, so no rise and half a
            // turn.
            const double rise = std::sqrt(radius * radius - reach * reach) / reach * (large == clockwise ? -1 : 1);
            const Point centre = from + half + Point{-half.y, half.x} * rise;
            const double shortWay = 2 * std::asin(reach / radius);
            AddArc(outline.back(), ellipse * Matrix::Move(centre) * Matrix::Scale(radius, radius),
                   std::atan2(from.y - centre.y, from.x - centre.x),
                   (large ? fullTurn - shortWay : shortWay) * (clockwise ? 1 : -1));
        }
        // Added exactly as read, so that rounding in the arc does not move the pen.
        outline.back().push_back(end);
    }

    Scanner scanner;
    Outline outline;
    Point pen, origin, handle;
    char previous = 0;
};

Matrix ReadTransformStep(Scanner& scanner) {
    std::string name;
    while (!scanner.Take("(")) name += scanner.Letter();
    std::vector<double> v;
    while (!scanner.Take(")")) v.push_back(scanner.Number());
    const size_t count = v.size();
    if (name == "matrix" && count == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
    if (name == "translate" && (count == 1 || count == 2)) return Matrix::Move({v[0], count == 2 ? v[1] : 0});
    // With one number, v.back() is v[0], so both axes scale alike.
    if (name == "scale" && (count == 1 || count == 2)) return Matrix::Scale(v[0], v.back());
    if (name == "rotate" && count == 1) return Matrix::Turn(v[0]);
    // The rightmost step acts first: the centre goes to zero, the turn happens there, and the
    // centre goes back.
    if (name == "rotate" && count == 3)
        return Matrix::Move({v[1], v[2]}) * Matrix::Turn(v[0]) * Matrix::Move({-v[1], -v[2]});
    if (name == "skewX" && count == 1) return {1, 0, std::tan(v[0] * radiansPerDegree), 1, 0, 0};
    if (name == "skewY" && count == 1) return {1, std::tan(v[0] * radiansPerDegree), 0, 1, 0, 0};
    scanner.Fail();
}

}  // namespace

Outline ReadPath(const Element& element, std::string_view attribute) {
    return PathReader(element, attribute).Read();
}

Outline ReadShape(const Element& element, const Box& view) {
    if (element.tag == "path") return ReadPath(element, "d");
    const auto point = [&](const char* x, const char* y) {
        return Point{element.Number(x, 0, view.Width()), element.Number(y, 0, view.Height())};
    };
    std::vector<Point> points;
    if (element.tag == "rect") {
        const Point corner = point("x", "y"), size = point("width", "height");
        points = {corner, corner + Point{size.x, 0}, corner + size, corner + Point{0, size.y}};
    } else if (element.tag == "line") {
        points = {point("x1", "y1"), point("x2", "y2")};
    } else if (element.tag == "circle" || element.tag == "ellipse") {
        // A missing radius is taken from the other one, so a circle with only `r` gets it on both
        // axes.
        const double radius = element.Number("r", element.Number("rx", element.Number("ry")));
        AddArc(points, Matrix::Move(point("cx", "cy")) * Matrix::Scale(radius, element.Number("ry", radius)), 0,
               fullTurn);
    } else {
        for (Scanner scanner(element, "points"); !scanner.AtEnd();)
            points.push_back({scanner.Number(), scanner.Number()});
    }
    return {points};
}

Matrix ReadTransform(const Element& element, std::string_view attribute) {
    Matrix transform;
    // Steps multiply from left to right, so the last one listed acts first: `translate(10)
    // scale(2)` takes x = 1 to 12.
    for (Scanner scanner(element, attribute); !scanner.AtEnd();) transform = transform * ReadTransformStep(scanner);
    return transform;
}

Box BoundsOf(const Outline& outline, const Matrix& transform) {
    Box bounds;
    for (const auto& points : outline)
        for (const Point point : points) bounds.Add(transform * point);
    return bounds;
}

}  // namespace cook
