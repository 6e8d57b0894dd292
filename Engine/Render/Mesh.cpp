/*
 * Places meshes and lines in world space and passes them to the painter as triangles. A mesh only
 * has its vertices moved by its node. A line is built anew at each draw: its points go to world
 * space, a loop is closed, the hidden share is cut from the end, and ribs of vertices across the
 * path are joined into strips.
 */
#include "Engine/Render/Mesh.h"

COMPONENT(MeshRenderer);
COMPONENT(LineRenderer);

namespace {

void RequireCutoff(std::string_view property) {
    if (property != "_Cutoff") throw std::invalid_argument(Concat("a line has no property '", property, "'"));
}

/// The first `share` of a line, by its number of points.
List<Vec2> Shortened(List<Vec2> line, float share) {
    // Each segment counts the same, however long it is. Five points with a share of 0.6 give
    // `last` = 2.4, so points 0 to 2 stay and the end lies 0.4 of the way from point 2 to point 3.
    const float last = share * static_cast<float>(line.Count() - 1);
    const int whole = static_cast<int>(last);
    if (whole + 1 >= line.Count()) return line;
    line[whole + 1] = Lerp(line[whole], line[whole + 1], last - static_cast<float>(whole));
    line.resize(whole + 2);
    return line;
}

}  // namespace

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    FIELDS(Optional(sprite));
}

void MeshRenderer::Draw(Painter& painter) const {
    List<Vertex> placed = vertices;
    for (Vertex& vertex : placed) vertex.position = node->ToWorld(vertex.position);
    painter.DrawTriangles(sprite, placed, indices);
}

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    FIELDS(points, useWorldSpace, loop, width, Optional(sprite), cutoff);
}

void LineRenderer::SetFloat(std::string_view property, float value) {
    RequireCutoff(property);
    cutoff = value;
}

float LineRenderer::GetFloat(std::string_view property) const {
    RequireCutoff(property);
    return cutoff;
}

// Each point gets four vertices across the line; the outer two are clear and a pixel away, which smooths the edges.
void LineRenderer::Draw(Painter& painter) const {
    if (points.Count() < 2 || cutoff >= 1) return;
    const Affine toWorld = useWorldSpace ? Affine() : node->LocalToWorld();
    List<Vec2> line;
    for (const Vec2 point : points) line.push_back(toWorld * point);
    if (loop) line.push_back(line.front());
    // Taken before shortening, so that a sprite stays in place along the line while `cutoff`
    // moves, instead of being squeezed into what is left.
    const float length = static_cast<float>(line.Count() - 1);
    line = Shortened(std::move(line), 1 - Clamp01(cutoff));

    const float half = width * toWorld.Scale().y / 2;
    const float core = std::max(half - painter.PixelSize() / 2, 0.0f);
    const float rim = core + painter.PixelSize();
    List<Vertex> vertices;
    List<int> indices;
    const auto addRib = [&](int i, Vec2 along) {
        const Vec2 across(-along.y, along.x);
        const float u = static_cast<float>(i) / length;
        const int first = vertices.Count();
        vertices.insert(vertices.end(), {{line[i] + across * rim, {u, 0}, Color::White(0)},
                                         {line[i] + across * core, {u, 0}, {}},
                                         {line[i] - across * core, {u, 1}, {}},
                                         {line[i] - across * rim, {u, 1}, Color::White(0)}});
        // Joins this rib to the one before, whose matching vertex is `k - 4`, with three quads:
        // fade, core, fade. The first rib has nothing to join.
        for (int k = first; first > 0 && k < first + 3; ++k)
            indices.insert(indices.end(), {k - 4, k - 3, k + 1, k - 4, k + 1, k});
    };
    for (int i = 0; i < line.Count(); ++i) {
        const Vec2 before = line[std::max(i - 1, 0)];
        const Vec2 after = line[std::min(i + 1, line.Count() - 1)];
        const Vec2 in = Normalized(line[i] - before);
        const Vec2 out = Normalized(after - line[i]);
        // One rib across a sharp corner would pinch both of its sides.
        constexpr float kSharpDegrees = 25;
        if (in != Vec2(0) && out != Vec2(0) && std::abs(DeltaAngle(AngleOf(in), AngleOf(out))) > kSharpDegrees) {
            addRib(i, in);
            addRib(i, out);
        } else {
            addRib(i, Normalized(after - before));
        }
    }
    painter.DrawTriangles(sprite, vertices, indices);
}
