/*
 * Wraps `std::vector` so that subscripts and `RemoveAt` go through one range check, `Checked`,
 * while iteration and the rest of the vector's interface stay as they are.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <stdexcept>
#include <string>
#include <vector>

/// A vector that takes plain `int` indices and throws on a bad one.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;

    int Count() const { return static_cast<int>(Base::size()); }

    decltype(auto) operator[](std::integral auto index) { return Base::operator[](Checked(index)); }
    decltype(auto) operator[](std::integral auto index) const { return Base::operator[](Checked(index)); }

    /// -1 when absent.
    int IndexOf(const T& item) const {
        const auto found = std::find(Base::begin(), Base::end(), item);
        return found == Base::end() ? -1 : static_cast<int>(found - Base::begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void RemoveAt(int index) { Base::erase(Base::begin() + Checked(index)); }
    /// Removes the first match, if any.
    void Remove(const T& item) {
        // The index is found before anything is erased, so `item` may be an element of this very
        // list.
        if (const int index = IndexOf(item); index >= 0) RemoveAt(index);
    }

private:
    // Valid are 0 to `Count() - 1`: index 3 in a list of 3 throws. The parameter is signed, so
    // that -1 is caught before the cast would make it huge.
    size_t Checked(long long index) const {
        if (index < 0 || index >= Count()) {
            throw std::out_of_range("index " + std::to_string(index) + " in a list of " + std::to_string(Count()));
        }
        return static_cast<size_t>(index);
    }
};
