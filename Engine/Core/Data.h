#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

/// A mistake in a content file. Its message begins with the file and the line.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value from a YAML file that knows where it was written. Asking it for what it is not throws `ContentError`.
struct Data {
    enum class Kind { Null, Scalar, Sequence, Map };

    Kind kind = Kind::Null;
    std::string key;  // when it is an entry of a map
    std::string scalar;
    std::vector<Data> items;  // of a sequence or a map, in file order
    std::string_view file;    // from the content root
    int line = 0;

    /// Reads a file under the content root, once. Any thread may call it.
    static const Data& Load(const std::string& file);
    static Data Parse(const std::string& text, const std::string& file);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsSequence() const { return kind == Kind::Sequence; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& Text() const;
    float Float() const;
    int Int() const;
    bool Bool() const;
    /// `[x, y]`, `x y`, or one number for both.
    Vec2 Pair() const;
    /// `ffcc88`, `ffcc8880`, either after a `#`, or `[r, g, b, a]` from 0 to 1.
    Color Colour() const;

    /// The items of a sequence or the entries of a map; nothing counts as empty.
    const std::vector<Data>& Items() const;
    const std::vector<Data>& Entries() const;
    const Data* Find(std::string_view name) const;
    /// An entry that must be there.
    const Data& operator[](std::string_view name) const;
    /// Fails on any entry with another key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// A scalar that counts as written in the same place.
    Data WithText(std::string text) const;
    [[noreturn]] void Fail(const std::string& problem) const;
};
