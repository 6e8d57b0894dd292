#pragma once

#include <set>

#include "Scripts/Game.h"
#include "Tests/Playtest/Run.h"
#include "Tests/Playtest/Sight.h"

/// A person at the controls, for solvers to direct. It acts only through input, on what is really on the screen, and no
/// faster than a person could. Its calls play frames until they are done. Those that return `bool` first look whether
/// the thing can be done now, and otherwise do nothing and return false.
class Driver {
public:
    static constexpr float kReactionSeconds = 0.3f;
    static constexpr float kTapSeconds = 0.25f;

    explicit Driver(Run& run);

    Run& run;
    /// For what the calls below do not cover, such as following a moving target.
    Hands hands;

    /// Whether to visit every side object and earn every achievement and bonus.
    bool Extras() const { return run.settings.extras; }
    bool Received(int achievement) const { return AchievementsManager::Instance->isReceived(achievement); }
    bool HeroIsFree() const;

    void Wait(float seconds);
    /// False when the time ran out.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    /// Whether its zone is on and the hero is in it or can walk there.
    bool CanUse(const Component* object) const;
    /// Walks into an interaction object's zone, taps it and lets the hero arrive.
    bool Use(const Component* object);
    /// The first one in the scene that can be used.
    template <class T>
    bool Use() {
        return std::ranges::any_of(Scenes::FindAll<T>(), [this](const T* object) { return Use(object); });
    }
    /// With `--extras`, uses each of these side objects once.
    bool Visit(const Component* object);
    template <class T>
    bool Visit() {
        return std::ranges::any_of(Scenes::FindAll<T>(), [this](const T* object) { return Visit(object); });
    }
    /// With `--extras`, takes a bonus that is still there, walking toward it first if need be.
    bool TakeBonus(const Bonus* bonus);
    /// True the first time that it is asked about this deed in a scene.
    bool Once(const std::string& deed) { return deeds.insert(deed).second; }

    /// False when he is as near as he can get, or cannot walk now.
    bool WalkTo(Vec2 worldPoint, bool running = false);
    /// One tap on an object that is within reach, without waiting for what follows: call it again for quick taps.
    bool TapObject(const Component* object);

    bool CanPress(const Node* control) const;
    /// Taps a control, or any node of a canvas.
    bool Press(const Node* control);
    bool Press(const Component* control) { return control && Press(control->node); }
    /// Presses it and keeps it down, until `Release`.
    bool Grab(const Node* control);
    /// Moves the pointer evenly; what is grabbed is dragged.
    void Glide(Vec2 screenPoint, float seconds = 0.4f);
    void Release();
    /// Drags so that the node itself, wherever it was grabbed, ends at that screen point.
    bool Drag(const Node* control, Vec2 screenPoint);
    void TapAt(Vec2 screenPoint, Hands::Target target = Hands::Target::UI);

    /// Lets go of everything and closes the menu, which is where the monkey may have left things.
    void Recover();
    void ForgetScene();

private:
    bool WithinReach(const Component& object) const;
    std::optional<Vec2> PlaceToUse(const Component& object) const;
    bool WalkUntil(Vec2 worldPoint, bool running, const std::function<bool()>& arrived);
    void TapWorld(Vec2 worldPoint);
    void PressWhenRested(Hands::Target target);

    double lastPressTime = -kTapSeconds;
    std::set<std::string> deeds;
    List<Ref<const Component>> used;
};
