#pragma once

#include "Engine/Physics/Convex.h"
#include "Engine/Scene/Fields.h"

class Rigidbody;

/// An area of its node, measured in the node's own units. It belongs to the nearest `Rigidbody` at or above it.
///
/// Two colliders notice each other when at least one has a body and they do not share it. The enabled components on
/// each one's node, and on its body's, hear of it. Fields may be changed at any time.
class Collider : public Component {
public:
    /// A trigger only reports overlaps; any other collider is solid.
    bool isTrigger = true;
    Vec2 offset{0};
    float friction = 0.4f;
    float bounciness = 0;

    /// Those that are on, in the order in which they came on.
    static const List<Collider*>& All();

    void Describe(Fields& fields) override { FIELDS(isTrigger, offset, friction, bounciness); }
    void OnEnable() override;
    void OnDisable() override;

    /// Empty when it has none.
    Ref<Rigidbody> Body() const;

    /// These answer for where the node is now, whether or not the collider is on.
    bool Contains(Vec2 worldPoint) const { return WorldShape().Overlaps(Convex::Circle(worldPoint, 0)); }
    Rect WorldBounds() const { return WorldShape().Bounds(); }
    const Shape& WorldShape() const;

protected:
    /// Adds its area as `place` moves, turns and scales it.
    virtual void Trace(const Affine& place, Shape& shape) const = 0;

private:
    friend class Contacts;

    mutable Shape worldShape;
    Ref<Node> bodyNode;        // as of the last physics step
    List<Collider*> entered;   // the overlaps that its side has been told of
    List<Collider*> touching;  // the solid colliders that it rests against
};

/// A rectangle about its offset.
class BoxCollider final : public Collider {
public:
    Vec2 size{1};

    void Describe(Fields& fields) override;

private:
    void Trace(const Affine& place, Shape& shape) const override;
};

/// A disc. It stays round under an uneven scale, and takes the larger factor.
class CircleCollider final : public Collider {
public:
    float radius = 0.5f;

    void Describe(Fields& fields) override;

private:
    void Trace(const Affine& place, Shape& shape) const override;
};

/// A rectangle whose two shorter sides are rounded off.
class CapsuleCollider final : public Collider {
public:
    Vec2 size{1, 2};

    void Describe(Fields& fields) override;

private:
    void Trace(const Affine& place, Shape& shape) const override;
};

/// The inside of an outline, which may be concave but must not cross itself.
class PolygonCollider final : public Collider {
public:
    List<Vec2> points;

    void Describe(Fields& fields) override;

private:
    void Trace(const Affine& place, Shape& shape) const override;

    mutable List<Vec2> triangulated;
    mutable List<Triangle> triangles;
};

/// An open chain of points, thickened to a band by `edgeRadius`.
class EdgeCollider final : public Collider {
public:
    List<Vec2> points;
    float edgeRadius = 0;
    /// Makes the chain a stretch of the walk graph.
    bool walkable = false;

    void Describe(Fields& fields) override;

private:
    void Trace(const Affine& place, Shape& shape) const override;
};

/// Two solid colliders meeting, as one of them sees it.
struct Collision {
    Collider& other;
    Vec2 point;
    /// How fast they closed on each other, in world units a second.
    float speed;
};
