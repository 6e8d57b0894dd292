/*
 * Keeps a list of the bodies that are on and a map from node to body, which `OnEnable` fills and
 * `OnDisable` empties together. `Above` walks up the parents and looks each one up in the map.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Physics/Contacts.h"
#include "Engine/Physics/Simulation.h"

COMPONENT(Rigidbody);

namespace {

List<Rigidbody*> bodies;
std::unordered_map<const Node*, Rigidbody*> bodiesByNode;

}  // namespace

const List<Rigidbody*>& Rigidbody::All() {
    return bodies;
}

Rigidbody* Rigidbody::Above(const Node* node) {
    for (; node; node = node->Parent()) {
        if (const auto found = bodiesByNode.find(node); found != bodiesByNode.end()) return found->second;
    }
    return nullptr;
}

void Rigidbody::Describe(Fields& fields) {
    FIELDS(isKinematic, simulated, velocity, angularVelocity, mass, gravityScale, linearDamping, angularDamping,
           freezeRotation, continuous);
}

void Rigidbody::OnEnable() {
    bodies.push_back(this);
    bodiesByNode[node] = this;
}

void Rigidbody::OnDisable() {
    bodies.Remove(this);
    bodiesByNode.erase(node);
    Simulation::Forget(*this);
}

void Rigidbody::AddImpulse(Vec2 impulse) {
    // An impulse of 6 on a mass of 2 adds 3 to the velocity.
    if (!isKinematic && mass > 0) velocity += impulse / mass;
}

bool Rigidbody::IsTouching(const Collider* collider) const {
    return simulated && collider && Contacts::Between(*this, *collider);
}
