#pragma once

#include "Markup.h"

namespace cook {

enum class Finish { Paper, Grain, Plain };

/// The inherited `data-` attributes.
struct Look {
    Finish finish = Finish::Paper;
    double shadow = 1;
    double blur = 0;
    double resolution = 1;
};

/// One shape, or a layer of marks that is drawn apart and then treated as a whole.
struct Mark {
    Markup shape;  ///< Empty for a layer.
    Box bounds;    ///< Of the shapes alone.
    Box reach;     ///< Of all that may be touched, with mitres, blurs and shadows.

    std::vector<Mark> marks;
    Markup stencil;  ///< If not empty, its alpha clips the layer.
    double opacity = 1;
    double blur = 0;
    double paper = 0;  ///< Above zero the layer is a sheet of its own, with a shadow of this size.
};

struct Piece {
    std::string name;
    std::string parent;
    const Element* element = nullptr;
    Point pivot;
    Look look;
    double opacity = 1;
    Mark content;
};

/// A picture with every `<use>`, scatter, transform and inherited attribute worked out: its pieces in drawing order.
class Drawing {
public:
    explicit Drawing(const fs::path& path);

    SvgLibrary library;
    MarkupWriter writer{library};
    Box view;
    std::vector<Piece> pieces;
};

}  // namespace cook
