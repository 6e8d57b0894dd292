#pragma once

#include "Engine/Physics/Simulation.h"

/// Remembers which colliders overlap or touch, and tells the scripts when that changes.
class Contacts {
public:
    /// Raises a physics step's collisions, then its trigger exits, enters and stays.
    static void Raise(const List<Participant>& participants, const Simulation::Outcome& outcome);
    /// For a collider that has just gone off: raises exit for its overlaps, on both sides.
    static void Withdraw(Collider& collider);

    static bool Between(const Rigidbody& body, const Collider& collider);

private:
    static void RaiseImpact(Collider& self, const Collision& collision);
    static void RaiseOverlap(Collider& self, Collider& other);
    static void RaiseExit(Collider& self, Collider& other);
    static void Tell(const Collider& self, auto&& tell);
};
