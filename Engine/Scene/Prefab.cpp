/*
 * Expands the shorthand of scene data before it becomes nodes. Repetitions turns one object into
 * its copies, and WithPrefab lays an object's own keys over the prefab that it names. Both work on
 * copies, so the data passed in stays unchanged. Prefab parameters and the repeat variables are
 * filled in by the same recursive substitution.
 */
#include "Engine/Scene/Prefab.h"

#include "Engine/Core/Content.h"
#include "Engine/Core/Strings.h"

namespace {

constexpr int kMaxRepeat = 2000;

Data* FindEntry(Data& map, std::string_view key) {
    return const_cast<Data*>(map.Find(key));
}

Data Take(Data& map, std::string_view key) {
    Data* entry = FindEntry(map, key);
    if (!entry) return {};
    Data taken = std::move(*entry);
    map.items.erase(map.items.begin() + (entry - map.items.data()));
    return taken;
}

void MergeEntry(Data& map, const Data& entry) {
    if (Data* existing = FindEntry(map, entry.key)) return Merge(*existing, entry);
    // A null entry, such as a child that is only a name, has to become a map before it can hold
    // entries.
    map.kind = Data::Kind::Map;
    map.items.push_back(entry);
}

void SubstituteText(std::string& text, const std::string& variable, const Data& value) {
    for (size_t at = text.find(variable); at != text.npos; at = text.find(variable, at)) {
        // A letter or digit after the match means a longer name, so $i is left alone inside $item.
        // At the end of the text the index reaches the terminating null, which is neither.
        if (std::isalnum(text[at + variable.size()])) {
            ++at;
        } else {
            text.replace(at, variable.size(), value.Text());
            at += value.scalar.size();  // the value may hold the variable itself
        }
    }
}

// A value that is the variable alone becomes the whole argument, which keeps the file that it was written in.
void Substitute(Data& data, const std::string& variable, const Data& value) {
    SubstituteText(data.key, variable, value);
    if (data.scalar == variable) {
        const std::string key = data.key;
        data = value;
        data.key = key;
        return;
    }
    SubstituteText(data.scalar, variable, value);
    for (Data& item : data.items) Substitute(item, variable, value);
}

Data& Receiver(Data& prefab) {
    Data* object = &prefab;
    const Data path = prefab["receiver"];
    for (const std::string& name : Split(path.Text(), "/")) {
        // The path Arm/Hand is followed as children, Arm, children, Hand. The result points into
        // the prefab itself, so merging into it changes the prefab.
        Data* children = FindEntry(*object, "children");
        object = children ? FindEntry(*children, name) : nullptr;
        if (!object) path.Fail("there is no child '" + name + "'");
    }
    return *object;
}

Vec2 Shift(const Data& repeat, int index, int count) {
    if (!repeat.IsMap()) return Vec2(0);
    if (const Data* radius = repeat.Find("radius")) return radius->Float() * Heading(360.0f * index / count - 90);
    const auto pair = [&](std::string_view key) { return repeat.Find(key) ? repeat[key].Pair() : Vec2(0); };
    // With columns 4, step [10, 0] and row [0, 20], copy 5 lies in column 1 of row 1, so its shift
    // is (10, 20). Without columns the copies form a single row and the row value adds nothing.
    const int columns = repeat.Find("columns") ? std::max(repeat["columns"].Int(), 1) : count;
    return pair("step") * static_cast<float>(index % columns) + pair("row") * static_cast<float>(index / columns);
}

}  // namespace

bool IsComponentKey(const std::string& key) {
    return std::isupper(key[0]);
}

void Merge(Data& base, const Data& over) {
    // A component written without a value over a prefab's map keeps the prefab's fields.
    if (base.IsMap() && over.IsNull()) return;
    if (!base.IsMap() || !over.IsMap()) {
        base = over;
        return;
    }
    base.file = over.file;
    base.line = over.line;
    for (const Data& entry : over.items) MergeEntry(base, entry);
}

Data WithPrefab(const Data& object, List<std::string_view>& files) {
    Data own = object;
    const Data reference = Take(own, "prefab");
    if (reference.IsNull()) return own;

    Data prefab = Content::Follow(reference, "Prefabs");
    // The list runs along the chain of prefabs behind one object, so a loop through other prefabs
    // back to the first also ends here.
    if (files.Contains(prefab.file)) reference.Fail("a prefab cannot be made of itself");
    files.push_back(prefab.file);
    const Data params = Take(prefab, "params");
    for (const Data& param : params.Entries()) {
        // An argument leaves the object's own keys as it is used, so only keys that are no
        // parameter are merged below.
        Substitute(prefab, "$" + param.key, own.Find(param.key) ? Take(own, param.key) : param);
    }

    Data result = WithPrefab(prefab, files);
    for (const Data& entry : own.items) {
        // A component that the prefab already has at its top is merged there; only a new one goes
        // to the receiver.
        const bool passedOn = IsComponentKey(entry.key) && result.Find("receiver") && !result.Find(entry.key);
        MergeEntry(passedOn ? Receiver(result) : result, entry);
    }
    result.key = own.key;
    result.file = own.file;
    result.line = own.line;
    return result;
}

List<Repetition> Repetitions(const Data& object) {
    Data original = object;
    const Data repeat = Take(original, "repeat");
    if (repeat.IsNull()) return {{std::move(original)}};

    if (repeat.IsMap()) repeat.AllowOnly({"count", "each", "step", "columns", "row", "radius"});
    const Data* each = repeat.IsMap() ? repeat.Find("each") : nullptr;
    const int count = each ? static_cast<int>(each->Items().size()) : (repeat.IsMap() ? repeat["count"] : repeat).Int();
    if (count > kMaxRepeat) repeat.Fail("too many copies");

    List<Repetition> copies;
    for (int i = 0; i < count; ++i) {
        Data copy = original;
        if (each) Substitute(copy, "$item", each->items[i]);
        // The first copy has 0 for $i and 1 for $n. A count of zero or less gives no copies.
        Substitute(copy, "$i", repeat.WithText(std::to_string(i)));
        Substitute(copy, "$n", repeat.WithText(std::to_string(i + 1)));
        copies.push_back({std::move(copy), Shift(repeat, i, count)});
    }
    return copies;
}
