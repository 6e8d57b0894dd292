#pragma once

#include "Tests/Playtest/Driver.h"

/// Plays like a small child. So that it gets to every corner of a scene, it lets the solver have turns and snatches the
/// controls back in the middle of whatever that is doing.
class Monkey {
public:
    Monkey(Driver& play, uint64_t seed) : play(play), random(seed) {}

    /// Returns early when the scene ends.
    void Romp(float seconds);

    /// Opens the menu over whatever is going on, and picks any level.
    void LeaveByCard();

private:
    void Misbehave();
    void Pause(float longest);
    Vec2 Anywhere();
    Vec2 SomethingTempting();
    Hands::Target AnyButton();

    Driver& play;
    RandomSource random;
};
