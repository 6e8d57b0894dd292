/*
 * Passes a component's requests to Lifecycle and the Scheduler with itself as owner, and makes
 * components from a registry of functions. COMPONENT fills the registry; Make looks a function up
 * by name or type and calls it.
 */
#include "Engine/Scene/Component.h"

#include <map>
#include <typeindex>

#include "Engine/Core/Strings.h"
#include "Engine/Routines/Scheduler.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/Scene/Node.h"

std::string Component::Path() const {
    return Concat(node->Path(), " (", TypeName(typeid(*this)), ")");
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Lifecycle::Reconcile(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The routine is dropped without having run, and the empty handle reads as ended. The
    // component's own switch is not consulted.
    if (!node->ActiveInHierarchy()) return {};
    hasRoutines = true;
    return Scheduler::Start(*this, std::move(routine));
}

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
    // The new routine has not begun yet, so the old one is stopped before any of its code runs.
    handle.Stop();
    handle = StartRoutine(std::move(routine));
}

void Component::StopAllRoutines() {
    // The flag spares components that never started a routine a search through all tasks.
    if (std::exchange(hasRoutines, false)) Scheduler::StopAll(*this);
}

void Component::CallLater(float seconds, std::function<void()> call) {
    Scheduler::CallLater(*this, seconds, std::move(call));
}

namespace ComponentFactory {
namespace {

struct Registry {
    // The keys do not own their text; COMPONENT passes literals, which last as long as the
    // program.
    std::map<std::string_view, Maker> byName;
    std::map<std::type_index, Maker> byType;
};

// Classes register during static initialisation, in any order.
Registry& Known() {
    static Registry registry;
    return registry;
}

std::unique_ptr<Component> MakeFrom(const auto& makers, const auto& key) {
    const auto found = makers.find(key);
    return found == makers.end() ? nullptr : found->second();
}

}  // namespace

bool Register(std::string_view name, const std::type_info& type, Maker maker) {
    Known().byName[name] = Known().byType[type] = maker;
    return true;
}

std::unique_ptr<Component> Make(std::string_view name) {
    return MakeFrom(Known().byName, name);
}

std::unique_ptr<Component> Make(const std::type_info& type) {
    return MakeFrom(Known().byType, type);
}

}  // namespace ComponentFactory
