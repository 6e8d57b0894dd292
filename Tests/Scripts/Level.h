#pragma once

#include "Scripts/Game.h"
#include "Tests/Support/Hands.h"
#include "Tests/Support/Stage.h"

/// A test inside the game: a real scene, or a small one made on the spot. Either has played its first frames.
class Level : public Stage {
protected:
    void Launch(const std::string& sceneName);
    /// The kept objects, a camera, the bee, and the hero at the origin on a "Band" from x -10 to 10; then `objects`,
    /// written as in a scene file. Preferences that are set before it count as stored.
    void BuildLevel(const std::string& objects = "");

    /// The first `T` on or beneath the node of that name.
    template <class T>
    static Ref<T> The(std::string_view name) {
        return At(name)->GetInChildren<T>();
    }

    /// With the mouse, in the world or on an overlay. It returns once the tap has been heard.
    void Tap(Vec2 worldPoint);
    void Tap(std::string_view name) { Tap(At(name)->Position()); }

    /// False when he is still frozen or walking after that time.
    bool PlayUntilHeroRests(float seconds = 30);

    Ref<Player> player;
    Ref<Bee> bee;

private:
    void Begin();

    std::optional<Hands> mouse;
};
