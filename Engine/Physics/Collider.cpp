/*
 * Turns each collider's fields and its node's transform into convex pieces in world space.
 * WorldShape starts afresh at each call and has the subclass's Trace add the pieces. The colliders
 * that are on stand in one shared list, kept by OnEnable and OnDisable, which contacts and the
 * walk graph go through.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/Contacts.h"
#include "Engine/Physics/Simulation.h"

COMPONENT(BoxCollider);
COMPONENT(CircleCollider);
COMPONENT(CapsuleCollider);
COMPONENT(PolygonCollider);
COMPONENT(EdgeCollider);

namespace {

List<Collider*> colliders;

// The axes' lengths are the scale factors: under a scale of 1 by 3, a radius of 0.5 becomes 1.5.
float LargerScale(const Affine& place) {
    return std::max(Length(place.x), Length(place.y));
}

/// The parallelogram that reaches `u` and `v` to either side of its centre.
Convex Box(Vec2 center, Vec2 u, Vec2 v) {
    return {{center - u - v, center + u - v, center + u + v, center - u + v}, 4};
}

}  // namespace

const List<Collider*>& Collider::All() {
    return colliders;
}

void Collider::OnEnable() {
    colliders.push_back(this);
}

// It leaves the list first, so callbacks that Withdraw raises no longer find it in All().
void Collider::OnDisable() {
    colliders.Remove(this);
    Simulation::Forget(*this);
    Contacts::Withdraw(*this);
}

Ref<Rigidbody> Collider::Body() const {
    return Rigidbody::Above(node);
}

// The reference is to the collider's own buffer, which its next call overwrites.
const Shape& Collider::WorldShape() const {
    Affine place = node->LocalToWorld();
    // The offset is scaled and turned as well: on a node at (10, 0) with scale 2, an offset of (1,
    // 0) puts the centre at (12, 0).
    place.origin = place * offset;
    worldShape.Clear();
    Trace(place, worldShape);
    return worldShape;
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    FIELDS(size);
}

void BoxCollider::Trace(const Affine& place, Shape& shape) const {
    shape.Add(Box(place.origin, place.x * (size.x / 2), place.y * (size.y / 2)));
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    FIELDS(radius);
}

void CircleCollider::Trace(const Affine& place, Shape& shape) const {
    shape.Add(Convex::Circle(place.origin, radius * LargerScale(place)));
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    FIELDS(size);
}

// At scale 1, a size of 1 by 2 gives a radius of 0.5 and shortens `along` from 1 to 0.5. The box
// is then 1 by 1, and the discs at its ends bring the height back to 2.
void CapsuleCollider::Trace(const Affine& place, Shape& shape) const {
    Vec2 along = place.x * (size.x / 2);
    Vec2 across = place.y * (size.y / 2);
    if (Length(along) < Length(across)) std::swap(along, across);
    const float radius = Length(across);
    along -= Normalized(along) * radius;
    shape.Add(Box(place.origin, along, across));
    shape.Add(Convex::Circle(place.origin - along, radius));
    shape.Add(Convex::Circle(place.origin + along, radius));
}

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    FIELDS(points);
}

void PolygonCollider::Trace(const Affine& place, Shape& shape) const {
    // Triangles are kept in the node's units, so moving the node does not cut the outline again.
    // Comparing the points themselves catches any edit to the field.
    if (triangulated != points) {
        triangulated = points;
        triangles = Triangulate(points);
    }
    for (const auto& [a, b, c] : triangles) shape.Add({{place * a, place * b, place * c}, 3});
}

void EdgeCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    FIELDS(points, edgeRadius, walkable);
}

void EdgeCollider::Trace(const Affine& place, Shape& shape) const {
    const float radius = edgeRadius * LargerScale(place);
    // A single point becomes a segment of no length; an empty chain adds nothing.
    if (points.Count() == 1) shape.Add(Convex::Segment(place * points[0], place * points[0], radius));
    for (int i = 1; i < points.Count(); ++i) {
        shape.Add(Convex::Segment(place * points[i - 1], place * points[i], radius));
    }
}
