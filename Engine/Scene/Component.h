#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Engine/Core/Ref.h"
#include "Engine/Routines/Routine.h"

class Collider;
class Fields;
class Node;
struct Collision;

/// Behaviour attached to a node. The engine calls it back; docs/architecture.md gives the order.
class Component : public Entity {
public:
    /// The node that it is attached to. It is set before any callback and never changes.
    Node* node = nullptr;

    std::string Path() const override;

    /// Lists what a scene file may set, and what a copy takes over.
    virtual void Describe(Fields&) {}

    /// Once, when its node is first active. Fields are set; other components may not be awake yet.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before its first update, when the whole scene is awake.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnQuit() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}

    /// Its own switch, whatever its node's.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between `OnEnable` and `OnDisable`.
    bool ActiveAndEnabled() const { return live; }
    bool IsAwake() const { return awake; }

    /// Runs the routine up to its first wait. It ends when this component's node is switched off or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops the routine in `handle`, if any, and starts the new one in its place.
    void RestartRoutine(RoutineHandle& handle, Routine routine);
    void StopAllRoutines();
    /// Unlike a routine, a delayed call survives its node being switched off.
    void CallLater(float seconds, std::function<void()> call);

private:
    friend class Lifecycle;

    bool enabled = true;
    bool awake = false;
    bool live = false;
    bool started = false;
    bool listed = false;
    bool hasRoutines = false;
};

/// Makes components by the names that scene files use.
namespace ComponentFactory {

using Maker = std::unique_ptr<Component> (*)();

bool Register(std::string_view name, const std::type_info& type, Maker maker);
/// Null for an unknown name or type.
std::unique_ptr<Component> Make(std::string_view name);
std::unique_ptr<Component> Make(const std::type_info& type);

}  // namespace ComponentFactory

/// Lets scene files name a component class. Write it once, in the class's source file.
#define COMPONENT(Type)                                                               \
    [[maybe_unused]] static const bool registered##Type = ComponentFactory::Register( \
        #Type, typeid(Type), []() -> std::unique_ptr<Component> { return std::make_unique<Type>(); })
