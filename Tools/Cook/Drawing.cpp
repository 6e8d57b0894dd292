/*
 * Turns an SVG picture into pieces, each holding a tree of marks whose markup, bounds and reach
 * are worked out in the picture's coordinates. The constructor checks the viewBox, then a cutter
 * walks the elements: Visit derives a State from its parent's, sends shapes to Shape and groups to
 * Children, and wraps what comes back in layers for stencils, paper, blur and opacity. State goes
 * down by value and marks come back up, while counters, cached outlines and drawing order are
 * shared in the cutter. A group or `<use>` with an id, unless it is inside a copy, leaves its
 * parent's marks and becomes a piece. The view must be set before the walk, because percentages,
 * clips and piece bounds are measured against it.
 */
#include "Drawing.h"

#include <deque>
#include <iostream>
#include <utility>

#include "Finish.h"
#include "Outline.h"
#include "Rasteriser.h"
#include "Scatter.h"

namespace cook {
namespace {

using Names = std::set<std::string_view>;
const Names groupTags{"svg", "g", "use", "symbol", "a"};
const Names shapeTags{"path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "text"};
// A symbol is in this set and among the groups: AllChildren skips it where it is defined, yet
// Visit accepts it when a `<use>` resolves to it.
const Names unseenTags{"defs", "symbol", "linearGradient", "radialGradient", "pattern", "clipPath",
                       "mask", "marker", "filter",         "title",          "desc",    "metadata"};
// Inherit records who set these, and ShapeMarkup writes them out again on each shape, which no
// longer has ancestors to inherit from.
const Names inheritedNames{"fill",
                           "fill-rule",
                           "stroke",
                           "stroke-width",
                           "stroke-linecap",
                           "stroke-linejoin",
                           "stroke-miterlimit",
                           "stroke-dasharray",
                           "stroke-dashoffset",
                           "color",
                           "paint-order",
                           "visibility",
                           "shape-rendering",
                           "font-family",
                           "font-size",
                           "font-weight",
                           "font-style",
                           "text-anchor",
                           "letter-spacing"};
// ShapeMarkup leaves these out because their effect is already in the transform, the layers or the
// combined opacities; copying them too would apply them twice.
const Names workedOutNames{"transform", "opacity", "fill-opacity", "stroke-opacity", "clip-path", "mask"};

// Counts the `<use>` elements on one path down, not in the whole picture: the 25th nested in the
// others fails.
constexpr int deepestUse = 24;
// Limits elements and copies together, since scatters inside scatters multiply.
constexpr long mostElements = 2'000'000;
constexpr double largestView = 100'000;
/// A sheet glued on a piece lies closer to it than the piece does to the scene; a small one closer still.
constexpr double gluedShadow = .7;
constexpr double fullShadowWidth = 90;

/// A `clip-path` or `mask`, with the coordinates it was given in.
struct Stencil {
    // The element that carries the attribute, not the definition it points to; Stencilled resolves
    // that later.
    const Element* element;
    std::string attribute;
    Matrix transform;
};

/// What an element inherits.
struct State {
    Matrix transform;
    // Maps an attribute to the nearest element that set it. Keys are views and values are
    // pointers, so the elements must stay in place while a State lives.
    std::map<std::string_view, const Element*> setters;
    std::string copyFill;  ///< From `data-fills`; the scatter is then the fill's setter.
    // An inner value replaces the outer one, whereas `opacity` multiplies: .5 inside .5 stays .5
    // here but makes .25 there.
    double fillOpacity = 1, strokeOpacity = 1;
    Look look;
    double opacity = 1;             ///< Of all the ancestors together.
    std::vector<Stencil> stencils;  ///< Likewise.
    // Null until the walk enters a piece; Shape draws nothing before that.
    Piece* piece = nullptr;
    bool copied = false;  ///< Inside a `<use>` or a copy, where an id makes no piece.
    // Handed to CopiesOf; each copy brings its own seed for whatever is scattered inside it.
    uint64_t seed = 0;
    int uses = 0;  ///< How many `<use>` elements lead here.

    // A copy's fill wins over any setter. An unset fill comes back as the empty fallback, which is
    // not "none", so such a shape still counts as filled.
    std::string Value(std::string_view name, std::string_view fallback = "") const {
        if (name == "fill" && !copyFill.empty()) return copyFill;
        const auto setter = setters.find(name);
        return setter == setters.end() ? std::string(fallback) : setter->second->Text(name);
    }
    bool Stroked() const { return Value("stroke", "none") != "none"; }
};

// Rejects a number outside the range, ends included, where OpacityOf would clamp it.
double NumberIn(const Element& element, const std::string& name, double fallback, double low, double high) {
    const double number = element.Number(name, fallback);
    if (number < low || number > high) element.Fail(name + " is out of range");
    return number;
}

double OpacityOf(const Element& element, std::string_view name = "opacity", double fallback = 1) {
    return std::clamp(element.Number(name, fallback), 0., 1.);
}

// Takes the inherited look by value and uses it as the fallback, so an element changes only what
// it names.
Look ReadLook(const Element& element, Look look) {
    if (const std::string* finish = element.Find("data-finish")) {
        if (*finish == "paper")
            look.finish = Finish::Paper;
        else if (*finish == "grain")
            look.finish = Finish::Grain;
        else if (*finish == "plain")
            look.finish = Finish::Plain;
        else
            element.Fail("data-finish must be paper, grain or plain");
    }
    look.shadow = NumberIn(element, "data-shadow", look.shadow, 0, 20);
    look.blur = NumberIn(element, "data-blur", look.blur, 0, 500);
    look.resolution = NumberIn(element, "data-res", look.resolution, .01, 8);
    return look;
}

// The order matters: a stencil must see the element's own transform, but not the x and y of a
// `<use>`, which are added after the loop.
State Inherit(const Element& element, State state) {
    if (element.Find("filter")) element.Fail("filters are not cooked: use data-blur or data-paper");
    state.transform = state.transform * ReadTransform(element, "transform");
    for (const auto& [name, value] : element.attributes) {
        if ((name == "clip-path" || name == "mask") && value != "none")
            state.stencils.push_back({&element, name, state.transform});
        // With "inherit" the parent's setter simply stays in place.
        if (!inheritedNames.contains(name) || value == "inherit") continue;
        state.setters[name] = &element;
        // A fill set inside a copy overrides the one the scatter dealt out.
        if (name == "fill") state.copyFill.clear();
    }
    // The move happens inside the element's own transform: with scale(2) and x at 10, the
    // content's origin lands 20 to the right.
    if (element.tag == "use")
        state.transform = state.transform * Matrix::Move({element.Number("x"), element.Number("y")});
    state.fillOpacity = OpacityOf(element, "fill-opacity", state.fillOpacity);
    state.strokeOpacity = OpacityOf(element, "stroke-opacity", state.strokeOpacity);
    state.opacity *= OpacityOf(element);
    state.look = ReadLook(element, state.look);
    return state;
}

/// Puts a mark into a layer. A layer that asks for no treatment dissolves into it.
void Add(Mark& layer, Mark mark) {
    // Results from hidden elements, cut pieces and shapes clipped away altogether end here.
    if (mark.bounds.Void()) return;
    layer.bounds.Add(mark.bounds);
    layer.reach.Add(mark.reach);
    // Shapes keep their own mark, and so does a layer with any treatment. A plain group of three
    // shapes instead adds three marks, without a level of nesting.
    const bool dissolves =
        mark.shape.text.empty() && mark.stencil.text.empty() && mark.opacity == 1 && mark.blur == 0 && mark.paper == 0;
    if (dissolves)
        std::ranges::move(mark.marks, std::back_inserter(layer.marks));
    else
        layer.marks.push_back(std::move(mark));
}

// Gives a layer whose treatments are still unset, so that a new one cannot overwrite one already
// on the mark. Plain layers dissolve, so repeated wrapping does not pile up.
Mark LayerAround(Mark mark) {
    Mark layer;
    Add(layer, std::move(mark));
    return layer;
}

// The narrower side sets the shadow: with data-shadow 1, a sheet 300 by 22.5 gets .7 * sqrt(.25) =
// .35, and from 90 upwards it gets the full .7. With data-shadow 0 the layer stays an ordinary
// one.
Mark SheetOf(Mark mark, const Look& look) {
    Mark sheet = LayerAround(std::move(mark));
    if (sheet.bounds.Void()) return sheet;
    const double width = std::min(sheet.bounds.Width(), sheet.bounds.Height());
    sheet.paper = look.shadow * gluedShadow * std::sqrt(std::min(1., width / fullShadowWidth));
    sheet.reach = sheet.reach.Grown(PaperReach(sheet.paper));
    return sheet;
}

/// Walks the elements of a picture and sorts their shapes into pieces.
class PieceCutter {
public:
    explicit PieceCutter(Drawing& drawing) : drawing(drawing) {}

    void Cut(const Element& root) {
        Visit(root, {});
        // Sorts pointers first, because `progress` is keyed by the pieces' addresses; the pieces
        // are moved out only once the order is known.
        std::vector<Piece*> order;
        for (Piece& piece : pieces) order.push_back(&piece);
        std::ranges::sort(order, {}, [&](const Piece* piece) { return progress[piece].begins; });
        for (Piece* piece : order) drawing.pieces.push_back(std::move(*piece));
    }

private:
    struct Progress {
        // The piece's place in the drawing order: the visit number of its first own shape, or of
        // the piece itself if it has none. A piece entered at 5 whose nested piece has a shape at
        // 7, and whose own first shape is 8, is drawn after the nested one.
        long begins = 0;
        bool hasShapes = false;
        Box inner;  ///< Around the pieces cut out of this one.
    };

    // Returns the element's marks in picture coordinates, or a void mark if it is hidden or has
    // become a piece. Treatments nest from the inside out: stencils, paper, then blur and opacity.
    Mark Visit(const Element& element, const State& outer) {
        if (++visited > mostElements) element.Fail("too many copies");
        // Tested before the tag, so a hidden element may be of a kind that is not cooked.
        if (element.Text("display") == "none") return {};
        const bool isShape = shapeTags.contains(element.tag);
        if (!isShape && !groupTags.contains(element.tag)) element.Fail("<" + element.tag + "> is not cooked");
        const State state = Inherit(element, outer);
        // Inside a copy an id is passed over, as each repeat would otherwise make another piece of
        // the same name.
        if (!state.copied && element.Find("id") && (element.tag == "g" || element.tag == "use")) {
            CutPiece(element, state);
            return {};
        }

        // A shape with one paint takes its opacity into that paint, which spares it a layer.
        const bool onePaint = isShape && (!state.Stroked() || state.Value("fill") == "none");
        // With one paint, Shape multiplies this into the paint's own opacity. With fill and stroke
        // both painted the fade needs a layer, or the fill would show through the inner half of
        // the stroke.
        const double opacity = OpacityOf(element);
        Mark mark = isShape ? Shape(element, state, onePaint ? opacity : 1) : Children(element, state);
        // Applies only the stencils this element added; those before them belong to ancestors,
        // which apply them to their own marks.
        for (size_t i = outer.stencils.size(); i < state.stencils.size(); ++i)
            mark = Stencilled(std::move(mark), state.stencils[i]);
        // In a scatter each copy is a sheet by itself, which Children sees to.
        if (element.Find("data-paper") && !MakesCopies(element)) mark = SheetOf(std::move(mark), state.look);

        const double blur = element.Number("data-blur");
        // Repeating the inherited radius adds no second blur.
        const bool blurred = blur > 0 && blur != outer.look.blur, faded = opacity < 1 && !onePaint;
        if (!blurred && !faded) return mark;
        // A stencil or sheet made above is now an inner layer, so blur and fade act on its
        // finished result.
        Mark layer = LayerAround(std::move(mark));
        layer.opacity = faded ? opacity : 1;
        layer.blur = blurred ? blur : 0;
        layer.reach = layer.reach.Grown(BlurReach(layer.blur));
        return layer;
    }

    Mark Children(const Element& element, State state) {
        if (element.tag == "use") {
            // `state` is this call's own copy, so the count grows down a chain and not across
            // siblings.
            if (++state.uses > deepestUse) element.Fail("this <use> contains itself");
            state.copied = true;
            return Visit(drawing.library.Resolve(element, element.Text("href")), state);
        }
        if (!MakesCopies(element)) return AllChildren(element, state);

        Mark layer;
        state.copied = true;
        for (const Copy& copy : CopiesOf(element, state.seed)) {
            // Counts the copy itself, so that even copies of nothing run into the limit.
            if (++visited > mostElements) element.Fail("too many copies");
            State inner = state;
            // A copy is placed in the scatter's coordinates, and the result is then carried into
            // the picture's.
            inner.transform = state.transform * copy.transform;
            inner.seed = copy.seed;
            // Both are needed: the setter makes ShapeMarkup write a fill even where none was set,
            // and `copyFill` supplies its value.
            if (!copy.fill.empty()) inner.copyFill = copy.fill, inner.setters["fill"] = &element;
            // Without a child of its own, a copy repeats everything in the scatter.
            Mark mark = copy.child ? Visit(*copy.child, inner) : AllChildren(element, inner);
            Add(layer, element.Find("data-paper") ? SheetOf(std::move(mark), state.look) : std::move(mark));
        }
        return layer;
    }

    Mark AllChildren(const Element& element, const State& state) {
        Mark layer;
        for (const Element& child : element.children)
            if (!unseenTags.contains(child.tag)) Add(layer, Visit(child, state));
        return layer;
    }

    // A piece is drawn apart from its ancestors' layers, so it takes along their combined opacity
    // and all their stencils, not just its own.
    void CutPiece(const Element& element, State state) {
        const Piece* parent = state.piece;
        Piece& piece = pieces.emplace_back();
        piece.name = element.Text("id");
        // A dash is reserved as the parent of a piece that has none.
        if (piece.name.empty() || piece.name == "-" || piece.name.find(' ') != std::string::npos)
            element.Fail("a piece's id must be one word");
        piece.parent = parent ? parent->name : "-";
        piece.element = &element;
        piece.look = state.look;
        piece.opacity = state.opacity;
        // Holds only until Shape meets the first shape that belongs to this piece directly.
        progress[&piece].begins = visited;
        // From here on, shapes below belong to this piece and nested pieces name it as their
        // parent.
        state.piece = &piece;

        Mark content = Children(element, state);
        for (const Stencil& stencil : state.stencils) content = Stencilled(std::move(content), stencil);
        piece.content = LayerAround(std::move(content));
        piece.content.bounds = piece.content.bounds.Within(drawing.view);
        // Must follow the walk through the children, since the pivot may come from the clipped
        // bounds or from nested pieces.
        piece.pivot = PivotOf(piece, state.transform);
        if (parent) {
            // Passes up both the piece's own bounds and those nested in it, so that a grandparent
            // sees them too.
            progress[parent].inner.Add(piece.content.bounds);
            progress[parent].inner.Add(progress[&piece].inner);
        }
    }

    // Takes data-pivot first, then the origin of an element that was placed by transform, x or y,
    // and otherwise the centre of its shapes. Under translate(40 10) the pivot is 40, 10; an
    // unplaced group covering 0 to 100 by 0 to 50 turns about 50, 25.
    Point PivotOf(const Piece& piece, const Matrix& transform) {
        const Element& element = *piece.element;
        if (element.Find("data-pivot")) {
            const std::vector<double> pivot = element.Numbers("data-pivot");
            if (pivot.size() != 2) element.Fail("data-pivot needs x and y");
            return transform * Point{pivot[0], pivot[1]};
        }
        // A piece with no shapes of its own is measured by the pieces inside it.
        const Box shapes = piece.content.bounds.Void() ? progress[&piece].inner : piece.content.bounds;
        const bool placed = element.Find("transform") || element.Find("x") || element.Find("y");
        return placed || shapes.Void() ? transform * Point{} : shapes.Centre();
    }

    Mark Shape(const Element& element, const State& state, double opacity) {
        if (!state.piece) {
            if (!std::exchange(warned, true))
                std::cerr << PictureError(element.file->path, element.line,
                                          "warning: shapes outside every piece are not drawn\n")
                                 .what();
            return {};
        }
        if (Progress& own = progress[state.piece]; !std::exchange(own.hasShapes, true)) own.begins = visited;
        // Drops shapes flattened to nothing, as by scale(0), along with transforms that overflow a
        // float. A stencil above them would need the inverse of such a transform.
        if (!std::isnormal(float(state.transform.Determinant()))) return {};

        Mark mark;
        mark.shape = ShapeMarkup(element, state, opacity);
        if (element.tag == "text") {
            // Text is measured from its finished markup, transform included, so the markup has to
            // be written first.
            mark.bounds = MeasureMarkup(mark.shape.text);
        } else {
            // The outline is kept in the element's own coordinates, so all copies share one
            // reading and differ only in transform.
            const auto [outline, fresh] = outlines.try_emplace(&element);
            if (fresh) outline->second = ReadShape(element, drawing.view);
            mark.bounds = BoundsOf(outline->second, state.transform);
        }
        double stroke = 0;
        if (state.Stroked()) {
            // A stroke without a width is 1 wide, in the shape's units, hence the scaling.
            const auto setter = state.setters.find("stroke-width");
            stroke = (setter == state.setters.end() ? 1 : setter->second->Number("stroke-width")) *
                     state.transform.LargestScale();
        }
        constexpr double longestMitre = 2;
        // Reach is taken from the bare outline, before the next line widens the bounds. A stroke 4
        // wide adds 9 to the reach and 2 to the bounds.
        mark.reach = mark.bounds.Grown(stroke * longestMitre + 1);
        mark.bounds = mark.bounds.Grown(stroke / 2);
        return mark;
    }

    // Writes a shape that stands alone: inherited values come from their setters, the rest from
    // the element, and no attribute may be written twice, which XML forbids.
    Markup ShapeMarkup(const Element& element, const State& state, double opacity) {
        Markup markup{'<' + element.tag + TransformAttribute(state.transform), {}};
        const auto write = [&](const Element& from, std::string_view name, const std::string& value) {
            drawing.writer.WriteAttribute(markup, from, std::string(name), value);
        };
        for (const auto& [name, setter] : state.setters) write(*setter, name, state.Value(name));
        for (const auto& [name, value] : element.attributes) {
            if (inheritedNames.contains(name) || workedOutNames.contains(name)) continue;
            // The rasteriser sees only a part of the picture, so it cannot tell what a percentage is of.
            const double whole =
                name == "height" || name.find('y') != std::string::npos ? drawing.view.Height() : drawing.view.Width();
            // Names with a y in them, such as cy or y2, are measured against the view's height
            // like `height` itself; the others against its width.
            write(element, name, value.ends_with('%') ? std::to_string(element.Number(name, 0, whole)) : value);
        }
        // Left out at 1, the default. A fill-opacity of .5 on a shape faded to .5 is written as
        // .25.
        if (state.fillOpacity * opacity < 1)
            write(element, "fill-opacity", std::to_string(state.fillOpacity * opacity));
        if (state.strokeOpacity * opacity < 1 && state.Stroked())
            write(element, "stroke-opacity", std::to_string(state.strokeOpacity * opacity));
        markup.text += '>';
        drawing.writer.WriteChildren(markup, element);
        markup.text += "</" + element.tag + '>';
        return markup;
    }

    // Draws the stencil as a rectangle that carries the same `clip-path` or `mask`, so the
    // rasteriser works out its alpha.
    Mark Stencilled(Mark mark, const Stencil& stencil) {
        if (mark.bounds.Void()) return {};
        Mark layer = LayerAround(std::move(mark));
        const std::string value = stencil.element->Text(stencil.attribute);
        const Element& definition = drawing.library.Resolve(*stencil.element, UrlIn(value));
        // Having either attribute counts, whatever its value. Units may then refer to the clipped
        // thing's box, so the rectangle must match the shapes' bounds rather than their wider
        // reach.
        const bool relative = definition.Find("clipPathUnits") || definition.Find("maskContentUnits");
        // The rectangle is written with the stencil's transform, so its corners are first taken
        // back through the inverse.
        const Box cover = stencil.transform.Inverse().Around(relative ? layer.bounds : layer.reach);
        layer.stencil.text = "<rect" + TransformAttribute(stencil.transform);
        for (const auto& [name, number] :
             {std::pair{"x", cover.left}, {"y", cover.top}, {"width", cover.Width()}, {"height", cover.Height()}})
            drawing.writer.WriteAttribute(layer.stencil, *stencil.element, name, std::to_string(number));
        drawing.writer.WriteAttribute(layer.stencil, *stencil.element, stencil.attribute, value);
        layer.stencil.text += "/>";

        // A clip in plain coordinates has a known extent and can shrink the layer, even to a void
        // one that Add drops. Masks and relative clips leave the bounds as they are.
        if (definition.tag == "clipPath" && !relative) {
            const Box window = ClipBounds(definition, stencil.transform);
            layer.bounds = layer.bounds.Within(window);
            layer.reach = layer.reach.Within(window.Grown(1));
        }
        return layer;
    }

    /// Only called once the clip has been written, which rules out one that refers to itself.
    Box ClipBounds(const Element& element, Matrix transform) {
        transform = transform * ReadTransform(element, "transform");
        // Text is not measured here; the whole view stands in as a generous answer.
        if (element.tag == "text") return drawing.view;
        if (shapeTags.contains(element.tag)) return BoundsOf(ReadShape(element, drawing.view), transform);
        if (element.tag == "use")
            return ClipBounds(drawing.library.Resolve(element, element.Text("href")),
                              transform * Matrix::Move({element.Number("x"), element.Number("y")}));
        // Stays void for a clip without children, which hides everything.
        Box bounds;
        for (const Element& child : element.children) bounds.Add(ClipBounds(child, transform));
        return bounds;
    }

    Drawing& drawing;
    // A deque, because states and `progress` hold pointers to pieces while more are being added.
    std::deque<Piece> pieces;
    std::map<const Piece*, Progress> progress;
    std::map<const Element*, Outline> outlines;
    // Serves both as the limit's counter and as the clock behind the drawing order.
    long visited = 0;
    bool warned = false;
};

}  // namespace

// Pieces keep pointers to elements of `library`, so they are usable only as long as this Drawing
// keeps it.
Drawing::Drawing(const fs::path& path) {
    const Element& root = library.Open(path).root;
    const std::vector<double> box = root.Numbers("viewBox");
    if (box.size() != 4 || std::min(box[2], box[3]) < 1 || std::max(box[2], box[3]) > largestView)
        root.Fail("needs a viewBox: left, top, width and height");
    // Turns width and height into edges: a viewBox of 10 20 300 100 becomes 10, 20, 310, 120.
    view = {box[0], box[1], box[0] + box[2], box[1] + box[3]};
    PieceCutter(*this).Cut(root);
}

}  // namespace cook
