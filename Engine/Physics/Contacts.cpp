/*
 * Turns the outcome of a physics step into callbacks and remembers who touches whom. Raise goes in
 * a fixed order: impacts, resting contacts, exits, then enters and stays. Each side of an overlap
 * keeps its own record in `entered`, which is looked at again before a component is told, so what
 * one callback ends the next does not hear of. Withdraw does the same for a collider that goes off
 * between steps or during a callback.
 */
#include "Engine/Physics/Contacts.h"

#include <set>

#include "Engine/Scene/Lifecycle.h"

namespace {

/// The pairs that overlap now and have a trigger among them.
List<ColliderPair> FindOverlaps(const List<Participant>& participants) {
    // WorldShape rebuilds at each call, so each shape is made once here rather than once a pair.
    std::vector<const Shape*> shapes;
    shapes.reserve(participants.size());
    for (const Participant& each : participants) shapes.push_back(&each.collider->WorldShape());

    List<ColliderPair> pairs;
    for (int i = 0; i < participants.Count(); ++i) {
        const auto [self, body] = participants[i];
        if (!body) continue;
        for (int j = 0; j < participants.Count(); ++j) {
            const auto [other, otherBody] = participants[j];
            // Two colliders with bodies are found once, from the lower index. One without a body
            // is never `self`, so it is accepted at any index.
            if (otherBody == body || (otherBody && j < i) || !(self->isTrigger || other->isTrigger)) continue;
            if (shapes[j]->Overlaps(*shapes[i])) pairs.push_back({self, other});
        }
    }
    return pairs;
}

bool BothOn(const Collider& a, const Collider& b) {
    return a.ActiveAndEnabled() && b.ActiveAndEnabled();
}

}  // namespace

// A callback may switch any collider off, so whatever follows one looks at the state again. None is freed meanwhile.
void Contacts::Raise(const List<Participant>& participants, const Simulation::Outcome& outcome) {
    const List<ColliderPair> overlaps = FindOverlaps(participants);
    // Set before any callback, because Tell and Between go by it.
    for (const auto [collider, body] : participants) collider->bodyNode = body ? body->node : nullptr;

    // `touching` still holds the last step's contacts here, so a pair that was already resting
    // together raises no new impact.
    for (const auto& [pair, point, speed] : outcome.impacts) {
        const auto [a, b] = pair;
        if (!BothOn(*a, *b)) continue;
        if (a->touching.Contains(b)) continue;  // they met already, with other pieces of their shapes
        a->touching.push_back(b);
        b->touching.push_back(a);
        RaiseImpact(*a, {*b, point, speed});
        RaiseImpact(*b, {*a, point, speed});
    }
    // Only now is the old record replaced, with what still touches at the end of the step.
    for (Collider* collider : Collider::All()) collider->touching.clear();
    for (const auto& [a, b] : outcome.touching) {
        if (!BothOn(*a, *b)) continue;
        a->touching.push_back(b);
        b->touching.push_back(a);
    }

    const std::set<ColliderPair> lasting(overlaps.begin(), overlaps.end());
    // Gathered first, because RaiseExit erases from the lists being walked. A pair is stored in
    // one order only, so both are looked up.
    List<ColliderPair> ended;
    for (Collider* self : Collider::All()) {
        for (Collider* other : self->entered) {
            if (!lasting.contains({self, other}) && !lasting.contains({other, self})) ended.push_back({self, other});
        }
    }
    for (const auto& [self, other] : ended) RaiseExit(*self, *other);

    for (const auto& [a, b] : overlaps) {
        RaiseOverlap(*a, *b);
        RaiseOverlap(*b, *a);
    }
}

// Ends overlaps from both sides, collecting them before any callback can change the lists. Solid
// contacts are dropped without a callback.
void Contacts::Withdraw(Collider& collider) {
    List<ColliderPair> ended;
    for (Collider* other : collider.entered) ended.push_back({&collider, other});
    collider.touching.clear();
    for (Collider* other : Collider::All()) {
        std::erase(other->touching, &collider);
        if (other->entered.Contains(&collider)) ended.push_back({other, &collider});
    }
    for (const auto& [self, other] : ended) RaiseExit(*self, *other);
}

// Answers from the records of overlaps and contacts, without measuring the shapes anew.
bool Contacts::Between(const Rigidbody& body, const Collider& collider) {
    const auto belongs = [&](const Collider* other) { return other->bodyNode == body.node; };
    return std::ranges::any_of(collider.entered, belongs) || std::ranges::any_of(collider.touching, belongs);
}

// Its node may be off already: only a component's own switch makes it deaf.
void Contacts::Tell(const Collider& self, auto&& tell) {
    // When the collider sits on its body's own node, null takes the second place, so nobody hears
    // twice.
    for (const Node* node : {self.node, self.bodyNode == self.node ? nullptr : self.bodyNode.Get()}) {
        // Counts afresh each time, as a callback may change the components.
        for (int i = 0; node && i < node->Components().Count(); ++i) {
            Component& component = *node->Components()[i];
            if (component.Enabled() && component.IsAwake()) Guarded(&component, [&] { tell(component); });
        }
    }
}

void Contacts::RaiseImpact(Collider& self, const Collision& collision) {
    Tell(self, [&](Component& component) {
        if (self.ActiveAndEnabled()) component.OnCollisionEnter(collision);
    });
}

void Contacts::RaiseOverlap(Collider& self, Collider& other) {
    if (!BothOn(self, other)) return;
    // Decided once, so that every component of this side hears the same kind of call even though
    // the record is made before the first.
    const bool isNew = !self.entered.Contains(&other);
    if (isNew) self.entered.push_back(&other);
    Tell(self, [&](Component& component) {
        // An earlier callback may have ended the overlap; the rest must not hear an enter after
        // its exit.
        if (!self.entered.Contains(&other)) return;
        isNew ? component.OnTriggerEnter(other) : component.OnTriggerStay(other);
    });
}

// Erasing first makes an exit sound once a side, even when Withdraw gets to it before Raise does.
// During unloading the record still goes, but nobody is told.
void Contacts::RaiseExit(Collider& self, Collider& other) {
    if (std::erase(self.entered, &other) == 0 || Lifecycle::Unloading()) return;
    Tell(self, [&](Component& component) { component.OnTriggerExit(other); });
}
