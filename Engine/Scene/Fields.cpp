/*
 * Matches scene file entries to registered members by name, then reads or copies each member
 * through the function pointers stored beside it. A Fields holds raw pointers into the object
 * whose Describe filled it, so it must not be used after that object is gone. Handlers for events
 * are found the same way, by describing components and asking for an operation by name.
 */
#include "Engine/Scene/Fields.h"

// From `seconds, Optional(openAC)` the first call gives `seconds` and the second `openAC`: a
// closing bracket is dropped, then everything up to the last space or opening bracket. After the
// last name `names` is left empty, since the cut is clamped to its size.
std::string_view Fields::NextName(std::string_view& names) {
    const size_t comma = std::min(names.find(','), names.size());
    std::string_view name = names.substr(0, comma);
    names.remove_prefix(std::min(comma + 1, names.size()));
    if (name.ends_with(')')) name.remove_suffix(1);
    return name.substr(name.find_last_of(" (") + 1);
}

std::function<void(float)> Fields::FindOperation(std::string_view name) const {
    for (const auto& [known, call] : operations) {
        if (known == name) return call;
    }
    return nullptr;
}

void Fields::Read(const Data& data, const FieldContext& context, std::string_view ignored) const {
    for (const Data& entry : data.Entries()) {
        if (entry.key == ignored) continue;
        const auto field = std::ranges::find(list, entry.key, &Field::name);
        if (field == list.end()) {
            std::string known;
            for (const Field& each : list) known += Concat(" ", each.name);
            entry.Fail("unknown field '" + entry.key + "'; there are:" + known);
        }
        field->read(field->value, entry, context);
    }
    for (const Field& field : list) {
        if (field.required && !data.Find(field.name)) data.Fail(Concat(data.key, " needs '", field.name, "'"));
    }
}

void Fields::ReadKeyed(const Data& entry, const FieldContext& context) const {
    if (list.size() < 2) entry.Fail("expected a list");
    // With fields name and count, `coin: 3` becomes a map of count 3 and name `coin`. An entry
    // that is a map already only gains the name.
    Data record = entry;
    if (!entry.IsMap()) {
        record.kind = Data::Kind::Map;
        record.items = {entry};
        record.items[0].key = list[1].name;
    }
    record.items.push_back(entry.WithText(entry.key));
    record.items.back().key = list[0].name;
    Read(record, context);
}

void Fields::CopyFrom(const Fields& original, const CopyMap& copies) const {
    // Pairs fields by position, so both sides must come from the same Describe, adding in the same
    // order.
    for (size_t i = 0; i < list.size(); ++i) list[i].copy(list[i].value, original.list[i].value, copies);
}

int ReadEnum(const Data& data, std::string_view names) {
    const int index = Split(names, ", ").IndexOf(data.Text());
    if (index < 0) data.Fail(Concat("'", data.scalar, "' is not one of: ", names));
    return index;
}

std::pair<Component*, std::string> FindHandler(const Data& data, const FieldContext& context) {
    // The last dot splits: `A.b.Open` looks for Open on node `A.b` and beneath it, and the first
    // component that offers it wins.
    const size_t dot = data.Text().rfind('.');
    if (dot == std::string::npos) data.Fail("expected Object.Operation");
    const std::string operation = data.scalar.substr(dot + 1);
    const Node* node = OnlyMatch(context.FindNodes(data.WithText(data.scalar.substr(0, dot))), data);
    for (Component* component : node->GetAllInChildren<Component>()) {
        if (Fields::Of(*component).FindOperation(operation)) return {component, operation};
    }
    data.Fail(Concat(node->Path(), " has no operation '", operation, "'"));
}
