#pragma once

#include "Engine/Core/Data.h"
#include "Engine/Core/List.h"

/// Whether an object's key names a component rather than a property.
bool IsComponentKey(const std::string& key);

/// Lays `over` on `base`: maps merge key by key, anything else is replaced.
void Merge(Data& base, const Data& over);

/// The object with its prefab, if it names one, filled in beneath its own keys. Adds the prefabs' files to `files`.
Data WithPrefab(const Data& object, List<std::string_view>& files);

/// One of the objects that a `repeat` stands for, and its distance in the picture from where the original would be.
struct Repetition {
    Data object;
    Vec2 shift{0};
};

/// An object without `repeat` stands for itself.
List<Repetition> Repetitions(const Data& object);
