/*
 * Turns parsed elements back into SVG text. An attribute with a reference goes through Define,
 * which writes the element referred to once, under a new id, and notes its text in the user's
 * `needs`. That element may hold references of its own, so Define and WriteElement call each
 * other.
 */
#include "Markup.h"

#include <charconv>

namespace cook {
namespace {

void WriteEscaped(std::string& text, const std::string& value) {
    for (const char c : value) {
        if (c == '&' || c == '<' || c == '"')
            text += "&#" + std::to_string(c) + ";";
        else
            text += c;
    }
}

}  // namespace

std::string TransformAttribute(const Matrix& m) {
    std::string text = " transform=\"matrix(";
    for (const double value : {m.a, m.b, m.c, m.d, m.e, m.f}) {
        char digits[32];
        // Appends the shortest digits that read back as the same float, then a space; the last
        // space becomes the closing bracket.
        text.append(digits, std::to_chars(digits, std::end(digits), float(value)).ptr) += ' ';
    }
    text.back() = ')';
    return text + '"';
}

std::string UrlIn(const std::string& value) {
    constexpr std::string_view opening = "url(";
    if (!value.starts_with(opening)) return "";
    // Without a closing bracket the count is huge and substr takes the rest. `url('#a') red` gives
    // `#a`.
    std::string reference = value.substr(opening.size(), value.find(')') - opening.size());
    std::erase_if(reference, [](char c) { return c == '\'' || c == '"' || c == ' '; });
    return reference;
}

void MarkupWriter::WriteAttribute(Markup& markup, const Element& from, const std::string& name,
                                  const std::string& value) {
    // Ids are dropped because the only ones written are those that Define hands out.
    if (name == "id" || name.starts_with("data-")) return;
    markup.text.append(" ").append(name).append("=\"");
    if (name == "href")
        markup.text.append("#").append(Define(markup, library.Resolve(from, value)));
    else if (const std::string url = UrlIn(value); !url.empty())
        markup.text.append("url(#").append(Define(markup, library.Resolve(from, url))) += ')';
    else
        WriteEscaped(markup.text, value);
    markup.text += '"';
}

void MarkupWriter::WriteChildren(Markup& markup, const Element& element) {
    for (const Element& child : element.children) {
        if (child.tag.empty())
            WriteEscaped(markup.text, child.characters);
        else
            WriteElement(markup, child, "");
    }
}

std::string MarkupWriter::Define(Markup& user, const Element& element) {
    const auto [entry, fresh] = definitions.try_emplace(&element);
    Definition& definition = entry->second;
    if (fresh) {
        definition.id = std::to_string(definitions.size()).insert(0, 1, 'd');
        Markup markup;
        WriteElement(markup, element, definition.id);
        // Stored only when complete. Until then the empty text tells a nested Define that this
        // element is still being written, which is how a circle of references is caught.
        definition.markup = std::move(markup);
    } else if (definition.markup.text.empty()) {
        element.Fail("\"" + element.Text("id") + "\" refers to itself");
    }
    // These point into the map's nodes, which stay put as it grows, so the writer must outlive the
    // markup. The definition's own needs are passed on as well.
    user.needs.insert(&definition.markup.text);
    user.needs.insert(definition.markup.needs.begin(), definition.markup.needs.end());
    return definition.id;
}

void MarkupWriter::WriteElement(Markup& markup, const Element& element, const std::string& id) {
    markup.text.append("<").append(element.tag);
    if (!id.empty()) markup.text += " id=\"" + id + '"';
    for (const auto& [name, value] : element.attributes) WriteAttribute(markup, element, name, value);
    markup.text += '>';
    WriteChildren(markup, element);
    markup.text += "</" + element.tag + '>';
}

}  // namespace cook
