/*
 * Turns YAML text into trees of `Data` and reads typed values from them. `Load` finds a parsed
 * file in its cache or passes the text to `Parse`, where `Convert` copies the nodes with their
 * lines. The typed readers check the kind and then the text, and complain through `Fail`, which
 * throws with file and line. One mutex guards both the cache and the interned file names.
 */
#include "Engine/Core/Data.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <fstream>
#include <map>
#include <mutex>
#include <set>

#include "Engine/Core/Content.h"
#include "Engine/Core/Strings.h"

namespace {

// An alias can make a YAML tree contain itself.
constexpr int kMaxDepth = 100;

std::mutex mutex;

std::string_view Intern(const std::string& file) {
    static std::set<std::string> names;
    const std::lock_guard lock(mutex);
    // Set nodes never move and no name is erased, so the view stays good for every `Data` that
    // carries it.
    return *names.insert(file).first;
}

Data Convert(const YAML::Node& node, std::string_view file, int depth) {
    Data data;
    data.file = file;
    // YAML marks count from 0, and a node without a place has -1; both end up at 1 or above.
    data.line = std::max(node.Mark().line, 0) + 1;
    if (depth > kMaxDepth) data.Fail("nested too deeply");
    if (node.IsScalar()) {
        data.kind = Data::Kind::Scalar;
        data.scalar = node.Scalar();
    } else if (node.IsSequence()) {
        data.kind = Data::Kind::Sequence;
        for (const auto& item : node) data.items.push_back(Convert(item, file, depth + 1));
    } else if (node.IsMap()) {
        data.kind = Data::Kind::Map;
        for (const auto& pair : node) {
            Data entry = Convert(pair.second, file, depth + 1);
            entry.key = pair.first.Scalar();
            // The key's line replaces the value's, which may start further down when the value is
            // a block of its own.
            entry.line = pair.first.Mark().line + 1;
            if (data.Find(entry.key)) entry.Fail("'" + entry.key + "' is given twice");
            data.items.push_back(std::move(entry));
        }
    }
    return data;
}

template <class T>
bool ParseWhole(std::string_view text, T& value, auto... format) {
    // `from_chars` skips no spaces and stops at the first character it can't use, so `12px` leaves
    // `end` short of the text's end and fails.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format...);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

const Data& Data::Load(const std::string& file) {
    static std::map<std::filesystem::path, Data> loaded;
    const std::filesystem::path path = Content::Root() / file;
    {
        const std::lock_guard lock(mutex);
        if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    }
    std::ifstream stream(path);
    if (!stream) throw ContentError(file + ":1: cannot be read");
    // Parsed with the mutex released, because `Intern` locks the same one and it is not recursive.
    // Two threads may both parse a file; `try_emplace` keeps the first result and gives it to
    // both.
    Data data = Parse(Concat(stream.rdbuf()), file);
    const std::lock_guard lock(mutex);
    return loaded.try_emplace(path, std::move(data)).first->second;
}

Data Data::Parse(const std::string& text, const std::string& file) {
    try {
        return Convert(YAML::Load(text), Intern(file), 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(Concat(file, ":", error.mark.line + 1, ": ", error.msg));
    }
}

const std::string& Data::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return scalar;
}

float Data::Float() const {
    float value = 0;
    // `from_chars` also reads `inf` and `nan`, which are refused here.
    if (!ParseWhole(Text(), value) || !std::isfinite(value)) Fail("'" + scalar + "' is not a number");
    return value;
}

int Data::Int() const {
    int value = 0;
    if (!ParseWhole(Text(), value)) Fail("'" + scalar + "' is not a whole number");
    return value;
}

bool Data::Bool() const {
    if (Text() != "true" && scalar != "false") Fail("'" + scalar + "' is neither true nor false");
    return scalar == "true";
}

Vec2 Data::Pair() const {
    if (IsSequence() && items.size() == 2) return {items[0].Float(), items[1].Float()};
    const List<std::string> words = Split(scalar);
    if (words.empty() || words.size() > 2) Fail("expected [x, y]");
    // With one word, front and back are the same, so `2` gives (2, 2).
    return {WithText(words.front()).Float(), WithText(words.back()).Float()};
}

Color Data::Colour() const {
    if (IsSequence() && (items.size() == 3 || items.size() == 4)) {
        return {items[0].Float(), items[1].Float(), items[2].Float(), items.size() == 4 ? items[3].Float() : 1};
    }
    std::string digits = scalar.substr(scalar.starts_with('#') ? 1 : 0);
    // `ffcc88` becomes `ffcc88ff`, which is opaque: red is 255 / 255 = 1, green 204 / 255 = 0.8.
    // Eight digits fill the 32 bits exactly, so the length check also rules out overflow.
    if (digits.size() == 6) digits += "ff";
    uint32_t rgba = 0;
    if (digits.size() != 8 || !ParseWhole(digits, rgba, 16)) Fail("expected a colour such as ffcc88");
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 255) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

const std::vector<Data>& Data::Items() const {
    if (!IsSequence() && !IsNull()) Fail("expected a list");
    return items;
}

const std::vector<Data>& Data::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected names with values");
    return items;
}

const Data* Data::Find(std::string_view name) const {
    const auto found = std::ranges::find(Entries(), name, &Data::key);
    return found == items.end() ? nullptr : &*found;
}

const Data& Data::operator[](std::string_view name) const {
    const Data* entry = Find(name);
    // Reported at the map's line, as a missing entry has none.
    if (!entry) Fail(Concat("'", name, "' is missing"));
    return *entry;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Data& entry : Entries()) {
        if (std::ranges::find(keys, entry.key) == keys.end()) entry.Fail("unknown key '" + entry.key + "'");
    }
}

Data Data::WithText(std::string text) const {
    // Keeps the key, file and line, so a bad word in `Pair` is reported where the whole value
    // stands.
    return {.kind = Kind::Scalar, .key = key, .scalar = std::move(text), .items = {}, .file = file, .line = line};
}

void Data::Fail(const std::string& problem) const {
    throw ContentError(Concat(file, ":", line, ": ", problem));
}
