#pragma once

#include "Engine/Engine.h"

/// Takes any one item out of the list.
template <class T>
T DrawFrom(List<T>& items) {
    const int index = Random::Range(0, items.Count());
    const T item = items[index];
    items.RemoveAt(index);
    return item;
}
