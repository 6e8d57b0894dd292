/*
 * Builds a light as a disc of triangles, strongest at the node's origin and fading to nothing at
 * the outer radius, which the painter adds to what lies behind. A point light drawing itself
 * scales its intensity by `kGlowStrength`, while the lighting pass calls `DrawDisc` with the full
 * intensity.
 */
#include "Engine/Render/Light.h"

#include "Engine/Render/Painter.h"

COMPONENT(Light2D);

namespace {

constexpr int kSpokes = 32;
constexpr int kRings = 8;
// How much a glow of intensity 1 adds at its heart.
constexpr float kGlowStrength = 0.45f;

}  // namespace

void Light2D::Describe(Fields& fields) {
    Renderer::Describe(fields);
    FIELDS(global, intensity, innerRadius, outerRadius);
}

void Light2D::Draw(Painter& painter) const {
    painter.additive = true;
    if (!global) DrawDisc(painter, intensity * kGlowStrength);
}

void Light2D::DrawDisc(Painter& painter, float strength) const {
    const Affine& toWorld = node->LocalToWorld();
    if (strength <= 0 || !painter.Sees(toWorld * Rect::Around(Vec2(0), Vec2(2 * outerRadius)))) return;

    List<Vertex> vertices{{toWorld.origin, {}, Color::White(strength)}};
    List<int> indices;
    for (int ring = 0; ring <= kRings; ++ring) {
        const float out = static_cast<float>(ring) / kRings;
        const float radius = Lerp(std::min(innerRadius, outerRadius), outerRadius, out);
        const Color light = Color::White(strength * SmoothStep(1 - out) * (1 - out / 2));
        const int first = vertices.Count();
        for (int spoke = 0; spoke < kSpokes; ++spoke) {
            vertices.push_back({toWorld * (Heading(360.0f * spoke / kSpokes) * radius), {}, light});
            const int here = first + spoke;
            // Vertex 0 is the centre and ring r starts at 1 + 32r, so `here - kSpokes` is the same
            // spoke one ring inwards. On ring 1, spoke 31 is vertex 64 and its `next` wraps round
            // to 33.
            const int next = first + (spoke + 1) % kSpokes;
            if (ring == 0) {
                indices.insert(indices.end(), {0, here, next});
            } else {
                indices.insert(indices.end(), {here - kSpokes, here, next, here - kSpokes, next, next - kSpokes});
            }
        }
    }
    painter.DrawTriangles({}, vertices, indices);
}
