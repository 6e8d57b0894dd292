/*
 * Answers circle queries over the colliders and drives the physics step. `Step` gathers the
 * participants, lets the simulation move the bodies, and then hands the same list and the outcome
 * to `Contacts`, which raises the events.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/Contacts.h"
#include "Engine/Physics/Simulation.h"

namespace Physics {

List<Ref<Collider>> OverlapCircleAll(Vec2 point, float radius, const List<std::string>& layers) {
    const Convex circle = Convex::Circle(point, radius);
    List<Ref<Collider>> found;
    for (Collider* collider : Collider::All()) {
        if (!layers.empty() && !layers.Contains(collider->node->layer)) continue;
        if (!collider->WorldShape().Overlaps(circle)) continue;
        if (const Rigidbody* body = collider->Body(); !body || body->simulated) found.push_back(collider);
    }
    std::ranges::stable_sort(found, {}, [](const Collider* collider) {
        const Vec2 size = collider->WorldBounds().Size();
        // Rounded, so that equal colliders keep their order wherever they stand.
        constexpr float kStepsPerUnitArea = 100;
        // This is the area of the bounds in hundredths: a box of 0.5 by 0.5 gives 25. Equal
        // results stay in the order of `Collider::All()`.
        return std::round(size.x * size.y * kStepsPerUnitArea);
    });
    return found;
}

void Step() {
    List<Participant> participants;
    participants.reserve(Collider::All().size());
    for (Collider* collider : Collider::All()) {
        Rigidbody* body = collider->Body();
        if (body && !body->simulated) {
            Simulation::Forget(*collider);
        } else {
            participants.push_back({collider, body});
        }
    }
    Contacts::Raise(participants, Simulation::Step(participants));
}

void Interpolate(float fraction) {
    Simulation::Interpolate(fraction);
}

void Shutdown() {
    Simulation::Shutdown();
}

}  // namespace Physics
