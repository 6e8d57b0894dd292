/*
 * Reads SVG files into a tree of elements and gives checked access to their attributes. The
 * library parses a file through libxml2 when it is first opened, copies the nodes into its own
 * elements, then indexes the ids by pointers into that tree. References are looked up in those
 * indexes, and opening another file happens on the way if needed. Scanner reads attribute text
 * from left to right, and its failures end in Element::Fail, which adds the file and line.
 */
#include "Svg.h"

#include <libxml/parser.h>

#include <charconv>
#include <cmath>
#include <sstream>

namespace cook {
namespace {

std::string FromXml(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Style declarations replace attributes of the same name, and the last of several equal names
// wins. The style attribute itself is taken out.
void SpreadStyle(Attributes& attributes) {
    const auto style = attributes.extract("style");
    if (!style) return;
    std::istringstream declarations(style.mapped());
    // The name ends at the first colon and the value at the semicolon, so a value may contain
    // colons. What follows the last semicolon is dropped if it has no colon and value.
    for (std::string name, value; std::getline(declarations, name, ':') && std::getline(declarations, value, ';');)
        attributes[Trimmed(name)] = Trimmed(value);
}

Element Convert(const xmlNode& node, const SvgFile& file) {
    Element element;
    element.tag = FromXml(node.name);
    // The file and line are set first because Fail, used just below, reads them.
    element.file = &file;
    element.line = xmlGetLineNo(&node);
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next)
        element.attributes[FromXml(attribute->name)] = attribute->children ? FromXml(attribute->children->content) : "";
    SpreadStyle(element.attributes);
    if (element.tag == "style") element.Fail("style sheets are not cooked: use attributes");
    // Character data is kept only inside the text elements; elsewhere it is mostly indentation.
    for (const xmlNode* child = node.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            element.children.push_back(Convert(*child, file));
        else if (child->type == XML_TEXT_NODE &&
                 (element.tag == "text" || element.tag == "tspan" || element.tag == "textPath"))
            element.children.emplace_back().characters = FromXml(child->content);
    }
    return element;
}

// Stores addresses of elements, so it must run when the tree has reached its final place, and the
// tree must not change afterwards.
void IndexIds(const Element& element, SvgFile& file) {
    if (const std::string* id = element.Find("id")) {
        // On a duplicate, emplace leaves the first entry alone, so `first` gives the line where
        // the id was used before.
        const auto [first, fresh] = file.ids.emplace(*id, &element);
        if (!fresh)
            element.Fail("the id \"" + *id + "\" is already used on line " + std::to_string(first->second->line));
    }
    for (const Element& child : element.children) IndexIds(child, file);
}

Element Parse(const std::string& text, const SvgFile& file) {
    // A static initialiser runs once, even when several threads get here together.
    [[maybe_unused]] static const bool ready = (xmlInitParser(), true);
    // The parser's first complaint is the one that points at the mistake.
    std::optional<PictureError> mistake;
    // Only takes note, as an exception must not travel through the C parser; it is thrown after
    // the parser has returned. Warnings are passed over.
    auto note = [&](const xmlError& error) {
        if (!mistake && error.level >= XML_ERR_ERROR) mistake.emplace(file.path, error.line, Trimmed(error.message));
    };
    xmlSetStructuredErrorFunc(&note,
                              [](void* listener, auto* error) { (*static_cast<decltype(note)*>(listener))(*error); });
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(text.data(), int(text.size()), nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_BIG_LINES),
        xmlFreeDoc);
    // The handler points at the local `note`, so it must be gone before this function returns.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (mistake) throw *mistake;
    const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (!root || FromXml(root->name) != "svg") throw PictureError(file.path, 1, "not an SVG file");
    return Convert(*root, file);
}

}  // namespace

PictureError::PictureError(const fs::path& file, long line, const std::string& message)
    : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + message) {}

const std::string* Element::Find(std::string_view name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? nullptr : &found->second;
}

std::string Element::Text(std::string_view name, std::string_view fallback) const {
    const std::string* value = Find(name);
    return value ? *value : std::string(fallback);
}

std::vector<double> Element::Numbers(std::string_view name) const {
    std::vector<double> numbers;
    for (Scanner scanner(*this, name); !scanner.AtEnd();) numbers.push_back(scanner.Number());
    return numbers;
}

// The fallback stands in for a missing or blank attribute. "50%" of a whole of 200 gives 100, and
// "12px" gives 12, since nothing but a percent sign is looked for after the number.
double Element::Number(std::string_view name, double fallback, double whole) const {
    Scanner scanner(*this, name);
    if (scanner.AtEnd()) return fallback;
    const double number = scanner.Number();
    return scanner.Take("%") ? number * whole / 100 : number;
}

void Element::Fail(const std::string& message) const {
    throw PictureError(file->path, line, message);
}

const SvgFile& SvgLibrary::Open(const fs::path& path) {
    // The normalised path is the key, so "a/../b.svg" and "b.svg" share one entry. Holding the
    // file by pointer keeps its address fixed as the map grows, which the elements' `file` needs.
    std::unique_ptr<SvgFile>& file = files[path.lexically_normal()];
    if (file) return *file;
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw PictureError(path, 1, "cannot be read");
    file = std::make_unique<SvgFile>();
    // Parse reports mistakes with this path, so it is set beforehand.
    file->path = path.lexically_normal();
    file->hash = Hash(*text);
    file->root = Parse(*text, *file);
    IndexIds(file->root, *file);
    return *file;
}

const Element& SvgLibrary::Resolve(const Element& from, const std::string& reference) {
    const size_t mark = reference.find('#');
    if (mark == std::string::npos) from.Fail("\"" + reference + "\" names no #id");
    // "#leaf" stays in the file of `from`; "trees.svg#oak" is looked for relative to that file's
    // folder.
    const SvgFile* file = from.file;
    if (mark > 0) {
        const fs::path path = (from.file->path.parent_path() / reference.substr(0, mark)).lexically_normal();
        // Checked here so that the error points at the element making the reference rather than at
        // the absent file.
        if (!files.contains(path) && !fs::is_regular_file(path)) from.Fail("there is no file " + path.string());
        file = &Open(path);
    }
    const auto found = file->ids.find(reference.substr(mark + 1));
    if (found == file->ids.end()) from.Fail("there is no \"" + reference + "\"");
    return *found->second;
}

// Only views are kept, so the element and the attribute name must outlive the scanner. A missing
// attribute reads like an empty one.
Scanner::Scanner(const Element& element, std::string_view attribute) : element(element), attribute(attribute) {
    if (const std::string* value = element.Find(attribute)) rest = *value;
}

bool Scanner::AtEnd() {
    // With nothing but separators left, the search gives npos and the whole rest is dropped.
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" ,\t\r\n")));
    return rest.empty();
}

// Looks at the first character only: "-x" passes here and then fails in Number.
bool Scanner::AtNumber() {
    return !AtEnd() && std::string_view("0123456789+-.").find(rest[0]) != std::string_view::npos;
}

// Leading separators are skipped even if the word is not found.
bool Scanner::Take(std::string_view word) {
    if (AtEnd() || !rest.starts_with(word)) return false;
    rest.remove_prefix(word.size());
    return true;
}

char Scanner::Letter() {
    if (AtEnd()) Fail();
    const char letter = rest[0];
    rest.remove_prefix(1);
    return letter;
}

double Scanner::Number() {
    constexpr double largest = 1e7;
    // from_chars does not accept a leading plus. Take also skips the separators before the number.
    Take("+");
    double number = 0;
    // Stops at the first character that cannot belong to the number, so "10-5" reads as 10 and
    // then -5.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // Written as a negation so that "nan", which from_chars accepts, fails as well.
    if (error != std::errc() || !(std::abs(number) <= largest)) Fail();
    rest.remove_prefix(size_t(end - rest.data()));
    return number;
}

void Scanner::Fail() const {
    constexpr size_t quoted = 24;
    element.Fail("cannot read " + std::string(attribute) +
                 (rest.empty() ? ": it ends too soon" : " at \"" + std::string(rest.substr(0, quoted)) + "\""));
}

}  // namespace cook
