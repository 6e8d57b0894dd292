/*
 * Mirrors the scene in a Box2D world, steps that world and writes the result back to the nodes. A
 * `Proxy` stands in for each simulated body and for each solid collider without one, and is kept
 * from step to step under its component's address. `Step` first brings the proxies in line with
 * the nodes, then runs Box2D, then lets each body's proxy move its node. Impacts gather in the
 * `World` while Box2D runs; touching pairs are read from its contact list afterwards. Between
 * steps, `Interpolate` moves the nodes along their last step.
 */
#include "Engine/Physics/Simulation.h"

#include <box2d/box2d.h>

#include "Engine/Core/Time.h"
#include "Engine/Physics/Glide.h"
#include "Engine/Physics/Physics.h"

namespace Simulation {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Shapes that differ by less are the same, and features that are smaller do not count.
constexpr float kTolerance = 1e-3f;

b2Vec2 ToBox(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromBox(b2Vec2 v) {
    return {v.x, v.y};
}

/// One piece of a solid collider, measured from its body.
struct Solid {
    Collider* collider;
    Convex piece;
    float friction;
    float bounciness;
};

// The corners have been through the world and back, so they differ by rounding even when nothing
// has changed. Without the tolerance a moving body would be rebuilt again and again, and its
// contacts would begin anew each time.
bool Alike(const Solid& a, const Solid& b) {
    const auto close = [](Vec2 p, Vec2 q) { return Distance(p, q) < kTolerance; };
    return a.collider == b.collider && a.friction == b.friction && a.bounciness == b.bounciness &&
           std::abs(a.piece.radius - b.piece.radius) < kTolerance &&
           std::ranges::equal(a.piece.Corners(), b.piece.Corners(), close);
}

// Chooses the Box2D shape by the number of corners. Takes the solid by value, because it may turn
// the corners round. A triangle or quadrilateral with next to no area gets no fixture.
void AddFixture(b2Body& body, Solid solid) {
    b2FixtureDef definition;
    definition.friction = solid.friction;
    definition.restitution = solid.bounciness;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(solid.collider);
    const auto add = [&](const b2Shape& shape) {
        definition.shape = &shape;
        body.CreateFixture(&definition);
    };

    auto& [corners, count, radius] = solid.piece;
    if (count == 1 || (count == 2 && Distance(corners[0], corners[1]) < kTolerance)) {
        b2CircleShape circle;
        circle.m_p = ToBox(corners[0]);
        circle.m_radius = radius;
        add(circle);
    } else if (count == 2) {
        b2EdgeShape edge;
        edge.SetTwoSided(ToBox(corners[0]), ToBox(corners[1]));
        edge.m_radius = std::max(radius, b2_polygonRadius);
        add(edge);
    } else if (const float area = SignedArea(solid.piece.Corners()); std::abs(area) > kTolerance * kTolerance) {
        // Filled in by hand, because `Set` aborts on a sliver.
        if (area < 0) std::reverse(corners.begin(), corners.begin() + count);
        b2PolygonShape polygon;
        polygon.m_count = count;
        for (int i = 0; i < count; ++i) {
            const Vec2 side = Normalized(corners[(i + 1) % count] - corners[i]);
            polygon.m_vertices[i] = ToBox(corners[i]);
            // Box2D wants counter-clockwise corners with normals that point outwards: a bottom
            // side that runs along (1, 0) gets (0, -1).
            polygon.m_normals[i].Set(side.y, -side.x);
            polygon.m_centroid += ToBox(corners[i] / static_cast<float>(count));
        }
        add(polygon);
    }
}

/// Stands in the simulated world for a `Rigidbody`, or for a solid collider that has none.
class Proxy {
public:
    // A body starts out static at the origin, which agrees with the default `placed`. It stays
    // static for a collider without a `Rigidbody`; `TakeFrom` changes the type for the others.
    Proxy(b2World& world, Node& node) : glide(node), node(node) {
        const b2BodyDef definition;
        body = world.CreateBody(&definition);
    }
    ~Proxy() { body->GetWorld()->DestroyBody(body); }
    Proxy(const Proxy&) = delete;

    /// Goes to where its node is, and expects its colliders anew.
    void Begin() {
        // The body is only set when the node has moved since the two last agreed. Otherwise it
        // keeps its own exact transform, free of the rounding that a trip through the node brings.
        const Placement placement = Placement::InWorld(node);
        if (std::exchange(placed, placement) != placement)
            body->SetTransform(ToBox(placement.position), Radians(placement.angle));
        wanted.clear();
    }

    void Include(Collider& collider) {
        // Needs `Begin` to have set `placed` for this step. For a body at (3, 0) that is not
        // turned, a corner at (4, 1) in the world becomes (1, 1).
        const Affine toBody = Affine::Of(placed.position, placed.angle).Inverse();
        for (Convex piece : collider.WorldShape().Pieces()) {
            for (Vec2& corner : piece.corners) corner = toBody * corner;
            wanted.push_back({&collider, piece, collider.friction, collider.bounciness});
        }
    }

    /// Rebuilds its shapes if the colliders included are not those it has.
    void Reshape() {
        if (std::ranges::equal(wanted, built, Alike)) return;
        built = wanted;
        while (b2Fixture* fixture = body->GetFixtureList()) body->DestroyFixture(fixture);
        for (const Solid& solid : built) AddFixture(*body, solid);
    }

    void TakeFrom(const Rigidbody& source) {
        body->SetType(source.isKinematic ? b2_kinematicBody : b2_dynamicBody);
        body->SetFixedRotation(source.freezeRotation);
        body->SetBullet(source.continuous);
        body->SetGravityScale(source.gravityScale);
        body->SetLinearDamping(source.linearDamping);
        body->SetAngularDamping(source.angularDamping);
        // Comes after the type and the fixed rotation, since a change of either makes Box2D work
        // out the mass anew from the fixtures. Comes before the velocities, since a new centre of
        // mass alters the linear one.
        Weigh(source.mass);
        body->SetLinearVelocity(ToBox(source.velocity));
        body->SetAngularVelocity(source.freezeRotation ? 0 : Radians(source.angularVelocity));
        // `GiveTo` compares with this, so that a body that has not moved leaves its node
        // untouched.
        before = body->GetTransform();
    }

    void GiveTo(Rigidbody& target) {
        target.velocity = FromBox(body->GetLinearVelocity());
        target.angularVelocity = Degrees(body->GetAngularVelocity());
        // A parent squashed to nothing has no room to move in.
        const Node* parent = node.Parent();
        if (!parent || parent->LocalToWorld().Determinant() != 0) {
            const b2Transform& after = body->GetTransform();
            if (after.p != before.p) node.SetPosition(FromBox(after.p));
            if (after.q.s != before.q.s || after.q.c != before.q.c) node.SetAngle(Degrees(body->GetAngle()));
            // Read back from the node, so that rounding in its setters does not look like a move
            // by a script at the next `Begin`.
            placed = Placement::InWorld(node);
        }
        glide.Extend();
    }

    Glide glide;

private:
    // It turns like a disc that fills the bounds of its shapes.
    void Weigh(float mass) {
        Rect bounds = built.empty() ? Rect() : built[0].piece.Bounds();
        for (const Solid& solid : built) bounds = bounds.Joined(solid.piece.Bounds());
        // Half the mean of width and height: bounds of 2 by 2 give (2 + 2) / 4 = 1.
        const float radius = (bounds.Size().x + bounds.Size().y) / 4;
        const b2Vec2 center = ToBox(bounds.Center());
        // Box2D takes the inertia about the body's origin, hence the squared distance to the
        // centre. With mass 3, radius 1 and centre (2, 0) it is 3 * (0.5 + 4) = 13.5. The lower
        // limit keeps it above zero for a body without shapes.
        const b2MassData data{mass, center,
                              mass * (std::max(radius * radius / 2, kTolerance) + center.LengthSquared())};
        body->SetMassData(&data);
    }

    Node& node;
    b2Body* body;
    Placement placed;  // where the node was when the two last agreed
    b2Transform before;
    List<Solid> wanted;
    List<Solid> built;
};

ColliderPair CollidersOf(b2Contact& contact) {
    return {reinterpret_cast<Collider*>(contact.GetFixtureA()->GetUserData().pointer),
            reinterpret_cast<Collider*>(contact.GetFixtureB()->GetUserData().pointer)};
}

/// The simulated world, and what has struck what in its current step.
struct World final : b2ContactListener {
    // Declared before `proxies`, so that it is destroyed after them: each proxy hands its body
    // back to this world.
    b2World physics{{0, -Physics::kGravity}};
    std::unordered_map<const Component*, Proxy> proxies;
    List<Impact> impacts;

    World() {
        physics.SetContactListener(this);
        physics.SetAllowSleeping(false);  // a sleeper would hang in the air when a script moves its ground away
    }

    // Makes the proxy on first use, in place, because it cannot be copied.
    Proxy& ProxyOf(const Component& owner) { return proxies.try_emplace(&owner, physics, *owner.node).first->second; }

    // Box2D reports a new contact before it resolves it, so the velocities still are those of the
    // approach. Only the part along the normal counts: landing at 5 straight down on still ground
    // gives 5, sliding along it gives 0.
    void BeginContact(b2Contact* contact) override {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const b2Vec2 point = manifold.points[0];
        const b2Vec2 closing = contact->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                               contact->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(point);
        impacts.push_back({CollidersOf(*contact), FromBox(point), std::abs(b2Dot(closing, manifold.normal))});
    }
};

std::unique_ptr<World> world;

/// Brings the simulated world in line with the scene.
void Prepare(const List<Rigidbody*>& bodies, const List<Participant>& participants) {
    // `Interpolate` has left the nodes part of the way along, so they first go to the end of their
    // last step. All of them do so before any `Begin` reads a place, since moving a parent also
    // moves the bodies beneath it.
    for (Rigidbody* body : bodies) world->ProxyOf(*body).glide.Show(1);
    for (Rigidbody* body : bodies) world->ProxyOf(*body).Begin();
    for (const auto [collider, body] : participants) {
        // A trigger is not solid, and a collider with a body belongs to that body's proxy. Either
        // may have had a fixed proxy of its own before.
        if (collider->isTrigger || body) Forget(*collider);
        if (collider->isTrigger) continue;
        if (body) {
            world->ProxyOf(*body).Include(*collider);
        } else {
            Proxy& fixed = world->ProxyOf(*collider);
            fixed.Begin();
            fixed.Include(*collider);
            fixed.Reshape();
        }
    }
    // Waits until every collider is included. `Reshape` goes first, because `TakeFrom` weighs the
    // body by the shapes that it has built.
    for (Rigidbody* body : bodies) {
        Proxy& proxy = world->ProxyOf(*body);
        proxy.Reshape();
        proxy.TakeFrom(*body);
    }
}

}  // namespace

Outcome Step(const List<Participant>& participants) {
    if (!world) world = std::make_unique<World>();
    List<Rigidbody*> bodies;
    for (Rigidbody* body : Rigidbody::All()) body->simulated ? bodies.push_back(body) : Forget(*body);

    Prepare(bodies, participants);
    world->physics.Step(Time::kFixedDelta, kVelocityIterations, kPositionIterations);
    for (Rigidbody* body : bodies) world->ProxyOf(*body).GiveTo(*body);

    // Takes the impacts out and leaves an empty list for the next step.
    Outcome outcome{std::exchange(world->impacts, {}), {}};
    for (b2Contact* contact = world->physics.GetContactList(); contact; contact = contact->GetNext()) {
        // The list also holds contacts whose bounding boxes overlap while the shapes are still
        // apart.
        if (contact->IsTouching()) outcome.touching.push_back(CollidersOf(*contact));
    }
    return outcome;
}

void Interpolate(float fraction) {
    for (const Rigidbody* body : Rigidbody::All()) {
        // There is no world until the first step, and then nothing to show.
        if (world && body->simulated) world->ProxyOf(*body).glide.Show(fraction);
    }
}

void Forget(const Component& component) {
    // Erasing the proxy destroys its body, fixtures and contacts. A component without a proxy is
    // ignored, so callers need not check.
    if (world) world->proxies.erase(&component);
}

void Shutdown() {
    world.reset();
}

}  // namespace Simulation
