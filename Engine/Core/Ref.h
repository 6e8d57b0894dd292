#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

/// Anything that a `Ref` can point at: a node or a component.
class Entity {
public:
    /// Names one entity for ever: its slot is reused, but under a new generation.
    struct Id {
        uint32_t slot = 0;
        uint32_t generation = 0;

        bool Alive() const { return generation != 0 && generations[slot] == generation; }
    };

    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    Id GetId() const { return id; }
    /// Where it is in the scene, for messages.
    virtual std::string Path() const = 0;

private:
    static inline std::vector<uint32_t> generations;
    static inline std::vector<uint32_t> freeSlots;

    Id id;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A pointer that reads as empty once its target is gone, and throws when it is followed while empty.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    /// `T` may also be a plain interface that a component implements.
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* pointer) : target(pointer) {
        if constexpr (std::derived_from<U, Entity>) {
            if (pointer) id = pointer->GetId();
        } else if (const auto* entity = dynamic_cast<const Entity*>(pointer)) {
            id = entity->GetId();
        }
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.Get()), id(other.id) {}

    T* Get() const { return id.Alive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id.Alive()) ThrowEmptyRef(typeid(T*));
        return target;
    }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    Entity::Id id;
};

void LogException(const Entity* culprit, const std::exception& error);

/// Calls into game code. What it throws is logged with the culprit's path, and the game goes on.
void Guarded(const Entity* culprit, auto&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        LogException(culprit, error);
    }
}
