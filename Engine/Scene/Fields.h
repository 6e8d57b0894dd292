#pragma once

#include <array>
#include <string_view>
#include <unordered_map>

#include "Engine/Core/Data.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/Node.h"

/// From the nodes and components of an original to those of its copy.
using CopyMap = std::unordered_map<const Entity*, Entity*>;

/// Answers the names in a field's value, as seen from the node that the field belongs to.
class FieldContext {
public:
    /// At least one node; several when the name has a `*`.
    virtual List<Node*> FindNodes(const Data& reference) const = 0;
    /// The sheet that a piece named without one belongs to; null when there is none.
    virtual const Data* CurrentSheet(const Data& reference) const = 0;

protected:
    ~FieldContext() = default;
};

/// How a `T` is read from a scene file and copied. A type with `Match` can be named by a pattern inside a list.
template <class T>
struct FieldType;

/// Marks a reference or an asset that a scene file may leave out; other values always keep their defaults.
template <class T>
struct Optional {
    T& value;
    explicit Optional(T& value) : value(value) {}
};

/// Inside `Describe(Fields& fields)`: `FIELDS(handT, seconds, Optional(openAC));`
#define FIELDS(...) fields.Add(#__VA_ARGS__, __VA_ARGS__)

/// Lets scene files spell an enumeration whose values count up from 0: `ENUM_NAMES(Axis, X, Y)`.
#define ENUM_NAMES(Type, ...)                 \
    inline std::string_view EnumNames(Type) { \
        return #__VA_ARGS__;                  \
    }

/// The settable fields of a component or of a plain record, and the operations that a scene file may bind to events.
class Fields {
public:
    static Fields Of(auto& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    void Add(std::string_view names, auto&&... values) { (AddOne(NextName(names), values), ...); }

    /// The argument is the event's own (a slider's value, a toggle's state), or 0.
    void Operation(std::string_view name, std::function<void(float)> call) { operations.push_back({name, call}); }
    void Operation(std::string_view name, std::function<void()> call) {
        Operation(name, [call](float) { call(); });
    }
    std::function<void(float)> FindOperation(std::string_view name) const;

    /// Fails on an unknown field and on a missing required one. `ignored` is a key that the caller deals with.
    void Read(const Data& data, const FieldContext& context, std::string_view ignored = {}) const;
    /// The entry's key is the first field.
    void ReadKeyed(const Data& entry, const FieldContext& context) const;
    void CopyFrom(const Fields& original, const CopyMap& copies) const;

private:
    struct Field {
        std::string_view name;
        void* value;
        bool required;
        void (*read)(void* value, const Data&, const FieldContext&);
        void (*copy)(void* value, const void* original, const CopyMap&);
    };

    static std::string_view NextName(std::string_view& names);

    template <class T>
    void AddOne(std::string_view name, Optional<T>& field) {
        AddOne(name, field.value);
        list.back().required = false;
    }

    template <class T>
    void AddOne(std::string_view name, T& value) {
        list.push_back({name, &value, FieldType<T>::kRequired,
                        [](void* to, const Data& data, const FieldContext& context) {
                            FieldType<T>::Read(*static_cast<T*>(to), data, context);
                        },
                        [](void* to, const void* from, const CopyMap& copies) {
                            FieldType<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
                        }});
    }

    std::vector<Field> list;
    std::vector<std::pair<std::string_view, std::function<void(float)>>> operations;
};

/// The base of field types that are copied as they are.
template <class T, bool Required = false>
struct PlainField {
    static constexpr bool kRequired = Required;
    static void Copy(T& value, const T& original, const CopyMap&) { value = original; }
};

template <class T, auto Getter>
struct ScalarField : PlainField<T> {
    static void Read(T& value, const Data& data, const FieldContext&) { value = (data.*Getter)(); }
};

// clang-format off
template <> struct FieldType<bool> : ScalarField<bool, &Data::Bool> {};
template <> struct FieldType<int> : ScalarField<int, &Data::Int> {};
template <> struct FieldType<float> : ScalarField<float, &Data::Float> {};
template <> struct FieldType<std::string> : ScalarField<std::string, &Data::Text> {};
template <> struct FieldType<Vec2> : ScalarField<Vec2, &Data::Pair> {};
template <> struct FieldType<Color> : ScalarField<Color, &Data::Colour> {};
// clang-format on

int ReadEnum(const Data& data, std::string_view names);

template <class T>
requires std::is_enum_v<T>
struct FieldType<T> : PlainField<T> {
    static void Read(T& value, const Data& data, const FieldContext&) {
        value = static_cast<T>(ReadEnum(data, EnumNames(value)));
    }
};

/// A plain record with a `Describe` of its own.
template <class T>
requires requires(T record, Fields fields) {
    record.Describe(fields);
}
struct FieldType<T> {
    static constexpr bool kRequired = false;
    static void Read(T& value, const Data& data, const FieldContext& context) { Fields::Of(value).Read(data, context); }
    static void Copy(T& value, const T& original, const CopyMap& copies) {
        Fields::Of(value).CopyFrom(Fields::Of(const_cast<T&>(original)), copies);
    }
};

template <class T>
T OnlyMatch(const List<T>& matches, const Data& data) {
    if (matches.Count() != 1) data.Fail(Concat("'", data.scalar, "' names ", matches.Count(), " things, not one"));
    return matches[0];
}

/// An asset: a small handle whose static `Match` gives at least one for a name, or fails.
template <class T>
requires requires {
    &T::Match;
}
struct FieldType<T> : PlainField<T, true> {
    static List<T> Match(const Data& data, const FieldContext& context) { return T::Match(data, context); }
    static void Read(T& value, const Data& data, const FieldContext& context) {
        value = data.IsNull() ? T() : OnlyMatch(Match(data, context), data);
    }
};

/// A node, or the first `T` on or beneath the node that is named.
template <class T>
struct FieldType<Ref<T>> {
    static constexpr bool kRequired = true;

    static List<Ref<T>> Match(const Data& data, const FieldContext& context) {
        List<Ref<T>> found;
        for (Node* node : context.FindNodes(data)) {
            if constexpr (std::same_as<T, Node>) {
                found.push_back(node);
            } else if (!found.emplace_back(node->GetInChildren<T>())) {
                data.Fail(Concat(node->Path(), " has no ", TypeName(typeid(T))));
            }
        }
        return found;
    }
    static void Read(Ref<T>& value, const Data& data, const FieldContext& context) {
        value = data.IsNull() ? Ref<T>() : OnlyMatch(Match(data, context), data);
    }
    static void Copy(Ref<T>& value, const Ref<T>& original, const CopyMap& copies) {
        const auto copy = copies.find(dynamic_cast<const Entity*>(original.Get()));
        value = copy == copies.end() ? original : Ref<T>(dynamic_cast<T*>(copy->second));
    }
};

/// A sequence; one value alone counts as a list of it. Records may be a map instead, from each one's first field to its
/// second or to a map of the others.
template <class T>
struct FieldType<List<T>> {
    static constexpr bool kRequired = FieldType<T>::kRequired;

    static void Read(List<T>& list, const Data& data, const FieldContext& context) {
        list.clear();
        if (data.IsScalar()) return Append(list, data, context);
        if constexpr (requires(T record, Fields fields) { record.Describe(fields); }) {
            if (data.IsMap()) {
                for (const Data& entry : data.items) Fields::Of(list.emplace_back()).ReadKeyed(entry, context);
                return;
            }
        }
        for (const Data& item : data.Items()) Append(list, item, context);
    }
    static void Append(List<T>& list, const Data& item, const FieldContext& context) {
        if constexpr (requires { &FieldType<T>::Match; }) {
            if (item.IsScalar()) {
                for (const T& match : FieldType<T>::Match(item, context)) list.push_back(match);
                return;
            }
        }
        T value{};
        FieldType<T>::Read(value, item, context);
        list.push_back(std::move(value));
    }
    static void Copy(List<T>& list, const List<T>& original, const CopyMap& copies) {
        list.clear();
        for (const T& item : original) {
            T value{};
            FieldType<T>::Copy(value, item, copies);
            list.push_back(std::move(value));
        }
    }
};

/// The component that offers the operation in "Node.Operation", and the operation's name.
std::pair<Component*, std::string> FindHandler(const Data& data, const FieldContext& context);

/// Handlers bound in a scene file: `onClick: Puzzle.Win`, or a list of such.
template <class... Args>
struct FieldType<Event<Args...>> {
    static constexpr bool kRequired = false;

    static void Read(Event<Args...>& event, const Data& data, const FieldContext& context) {
        for (const Data& item : data.IsScalar() ? std::vector{data} : data.Items()) {
            const auto [component, operation] = FindHandler(item, context);
            Bind(event, *component, operation);
        }
    }
    static void Copy(Event<Args...>& event, const Event<Args...>& original, const CopyMap& copies) {
        for (const auto& listener : original.listeners) {
            if (listener->operation.empty() || !listener->owner) continue;
            const auto copy = copies.find(listener->owner);
            Entity* owner = copy == copies.end() ? const_cast<Entity*>(listener->owner.Get()) : copy->second;
            Bind(event, static_cast<Component&>(*owner), listener->operation);
        }
    }
    static void Bind(Event<Args...>& event, Component& component, const std::string& operation) {
        event.Bind(&component, operation, [call = Fields::Of(component).FindOperation(operation)](Args... args) {
            call((0.0f + ... + static_cast<float>(args)));
        });
    }
};
