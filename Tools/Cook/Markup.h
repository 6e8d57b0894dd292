#pragma once

#include <set>

#include "Geometry.h"
#include "Svg.h"

namespace cook {

/// SVG text for the rasteriser, and the definitions that must go with it.
struct Markup {
    std::string text;
    std::set<const std::string*> needs;
};

std::string TransformAttribute(const Matrix& transform);
/// The reference inside `url(...)`, or nothing if the value is not one.
std::string UrlIn(const std::string& value);

/// Writes elements back as text. What they refer to (gradients, patterns, clips, masks), in whatever file, gets a new
/// id that cannot clash.
class MarkupWriter {
public:
    explicit MarkupWriter(SvgLibrary& library) : library(library) {}

    /// Adds ` name="value"`; a reference in it is looked up from `from`.
    void WriteAttribute(Markup& markup, const Element& from, const std::string& name, const std::string& value);
    void WriteChildren(Markup& markup, const Element& element);

private:
    struct Definition {
        std::string id;
        Markup markup;
    };

    std::string Define(Markup& user, const Element& element);
    void WriteElement(Markup& markup, const Element& element, const std::string& id);

    SvgLibrary& library;
    std::map<const Element*, Definition> definitions;
};

}  // namespace cook
