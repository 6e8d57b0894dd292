#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"

/// A list of listeners, called in the order added. Each dies with its owner. One that is added while the event is
/// being raised hears the next raise; one that is removed hears nothing more.
template <class... Args>
class Event {
public:
    void Add(const Entity* owner, std::function<void(Args...)> call) { Bind(owner, "", std::move(call)); }

    /// `button->onClick.Add(this, &Puzzle::Close)`
    template <class Owner, class Base, class... Params>
    void Add(Owner* owner, void (Base::*method)(Params...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes everything that `owner` added.
    void Remove(const Entity* owner) {
        RemoveIf([owner](const Listener& listener) { return listener.owner == owner; });
    }

    /// Removes what code added; handlers bound in a scene file stay.
    void RemoveAll() {
        RemoveIf([](const Listener& listener) { return listener.operation.empty(); });
    }

    bool HasListeners() const {
        return std::ranges::any_of(listeners, [](const auto& listener) { return listener->owner.Get(); });
    }

    void operator()(Args... args) const {
        if (listeners.empty()) return;
        for (const auto snapshot = listeners; const auto& listener : snapshot) {
            if (listener->owner) Guarded(listener->owner, [&] { listener->call(args...); });
        }
    }

private:
    template <class>
    friend struct FieldType;

    struct Listener {
        Ref<const Entity> owner;
        std::string operation;  // its name, when a scene file bound it
        std::function<void(Args...)> call;
    };

    void Bind(const Entity* owner, std::string operation, std::function<void(Args...)> call) {
        Remove(nullptr);
        listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(operation), std::move(call)}));
    }

    void RemoveIf(auto matches) {
        std::erase_if(listeners, [&](const auto& listener) {
            if (matches(*listener)) listener->owner = nullptr;
            return !listener->owner;
        });
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};
