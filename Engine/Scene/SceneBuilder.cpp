/*
 * Turns a map of objects into a tree of nodes in two passes. The first goes down the objects,
 * expands repeats and prefabs, places each node and attaches its components. The second reads the
 * component fields once every object has its node, so that a field may refer to an object further
 * down. An Unfinished carries an object from one pass to the other with its own copy of Scope, so
 * what an object changes there reaches its children but not its siblings. Picture coordinates have
 * y pointing down and node coordinates have it pointing up, hence the sign changes.
 */
#include "Engine/Scene/SceneBuilder.h"

#include <deque>
#include <map>

#include "Engine/Animation/Rig.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sheet.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/NodeSearch.h"
#include "Engine/Scene/Prefab.h"
#include "Engine/UI/Canvas.h"

namespace {

// Stops a prefab whose children name the same prefab. The list of files in WithPrefab does not
// catch that, because it starts anew for each object.
constexpr int kMaxDepth = 64;
const List<std::string> kProperties = {"at",    "position", "angle",  "scale",  "active",   "tag",     "layer",
                                       "sheet", "sprite",   "rig",    "play",   "order",    "color",   "size",
                                       "rect",  "box",      "circle", "points", "children", "receiver"};

/// A property that is given a value; a prefab's parameter without one leaves it out.
const Data* Property(const Data& object, std::string_view key) {
    const Data* entry = object.Find(key);
    return entry && !entry->IsNull() ? entry : nullptr;
}

/// How an object and its children read picture coordinates.
struct Scope {
    /// Where the object stands in the picture.
    Vec2 anchor{0};
    /// The length of a picture unit in its space.
    float unit = 1 / kPictureUnits;
    Node* canvas = nullptr;
    Vec2 canvasAnchor{0};
    int depth = 0;
    /// By file, because a prefab and the scene that fills it in each speak in their own terms.
    std::map<std::string_view, Vec2> origins;
    // The pointers lead into the data of an enclosing Unfinished, or to the sheet given to
    // BuildObjects, so that data has to stay where it is while scopes are in use.
    std::map<std::string_view, const Data*> sheets;
    const Data* innermostSheet = nullptr;

    void UseSheet(const Data& sheet) {
        Sheet::Follow(sheet);
        sheets[sheet.file] = innermostSheet = &sheet;
    }
    const Data* SheetFor(const Data& value) const {
        return sheets.contains(value.file) ? sheets.at(value.file) : innermostSheet;
    }
    // A file without an entry counts from the zero of the picture, a prefab's file from where the
    // prefab stands.
    Vec2 Origin(const Data& value) const { return origins.contains(value.file) ? origins.at(value.file) : Vec2(0); }
    const Piece& FindPiece(const Data& name) const { return *OnlyMatch(Sprite::Find(name, SheetFor(name)), name); }

    /// `[x, y]`, or a piece's pivot.
    Vec2 Place(const Data& value) const {
        const bool named = value.IsScalar() && std::isalpha(value.scalar[0]);
        return Origin(value) + (named ? FindPiece(value).pivot : value.Pair());
    }
    Vec2 ToLocal(Vec2 place) const { return (place - anchor) * Vec2(unit, -unit); }

    /// `[w, h]` about the object, or `[left, top, right, bottom]` in the picture.
    Rect Area(const Data& value) const {
        if (value.items.size() != 4) return Rect::Around(Vec2(0), value.Pair() * unit);
        // With unit 1, anchor (100, 50) and a zero origin, [90, 40, 120, 70] gives the corners
        // (-10, 10) and (20, -20).
        const auto corner = [&](int i) {
            return ToLocal(Origin(value) + Vec2(value.items[i].Float(), value.items[i + 1].Float()));
        };
        return Rect::Between(corner(0), corner(2));
    }
};

/// A node that has its components, and waits for every other node to exist before their fields are read.
class Unfinished final : public FieldContext {
public:
    Unfinished(Data object, Scope scope, Node& node, Node& root)
        : object(std::move(object)), scope(std::move(scope)), node(node), root(root) {}

    void Place(Vec2 shift, const List<std::string_view>& prefabFiles);
    void AddComponents();
    void ReadFields();

    Data object;
    Scope scope;

private:
    List<Node*> FindNodes(const Data& reference) const override;
    const Data* CurrentSheet(const Data& reference) const override { return scope.SheetFor(reference); }

    Vec2 FindAnchor() const;
    void EnterCanvas(const Data& canvas);
    void SetField(const std::string& component, const std::string& field, Data value);
    void ExpandShorthands();
    Node& MakePoint(const Data& place) const;

    Node& node;
    Node& root;
    // In the same order as the node's own components, because ReadFields pairs the two by index.
    std::vector<Data> components;
};

// Finds the object's place in the picture: at, else position turned back into picture coordinates,
// else the pivot of its sprite or rig if that piece belongs to the current sheet, else the anchor
// of its parent.
Vec2 Unfinished::FindAnchor() const {
    if (const Data* at = Property(object, "at")) return scope.Place(*at);
    if (const Data* position = Property(object, "position")) {
        return scope.anchor + position->Pair() / Vec2(scope.unit, -scope.unit);
    }
    const Data* sprite = Property(object, "sprite");
    const Data* picture = sprite ? sprite : Property(object, "rig");
    if (!picture || !scope.SheetFor(*picture)) return scope.anchor;
    const Piece& piece = sprite ? scope.FindPiece(*sprite) : Rig::Follow(*picture).Origin();
    const Data& sheet = *scope.SheetFor(*picture);
    return piece.sheet == &Sheet::Follow(sheet) ? scope.Origin(sheet) + piece.pivot : scope.anchor;
}

void Unfinished::Place(Vec2 shift, const List<std::string_view>& prefabFiles) {
    // The sheet comes first because FindAnchor may look for a piece in it.
    if (const Data* sheet = Property(object, "sheet")) scope.UseSheet(*sheet);
    // While the object itself is placed, coordinates from its prefab's files count from the
    // parent's anchor. Afterwards, for its shapes and children, they count from its own.
    for (const std::string_view file : prefabFiles) scope.origins[file] = scope.anchor;
    const Vec2 anchor = FindAnchor();
    node.SetLocalPosition(scope.ToLocal(anchor + shift));
    // The shift stays out of the anchor. With an anchor of (100, 50), a child at (110, 50) lies 10
    // picture units to the right of its parent in each copy, wherever the copy went.
    scope.anchor = anchor;
    for (const std::string_view file : prefabFiles) scope.origins[file] = anchor;

    if (const Data* angle = Property(object, "angle")) node.SetLocalAngle(-angle->Float());
    if (const Data* scale = Property(object, "scale")) node.SetLocalScale(scale->Pair());
    if (const Data* active = Property(object, "active")) node.SetActive(active->Bool());
    if (const Data* tag = Property(object, "tag")) node.tag = tag->Text();
    if (const Data* layer = Property(object, "layer")) node.layer = layer->Text();
    // The position above is still in the units around the canvas, whereas size and rect below are
    // in its own. A canvas within a canvas starts no new space.
    if (const Data* canvas = object.Find("Canvas"); canvas && !scope.canvas) EnterCanvas(*canvas);
    for (const std::string_view key : {"size", "rect"}) {
        if (const Data* area = Property(object, key)) node.rect = scope.Area(*area);
    }
}

void Unfinished::EnterCanvas(const Data& canvas) {
    const Data* mode = canvas.Find("mode");
    if (mode && mode->Text() == "World") {
        // The node takes over the scaling, so that lengths beneath it can stay in picture units.
        node.SetLocalScale(node.LocalScale() * scope.unit);
    } else {
        // In the other modes coordinates beneath the canvas count from zero, those from prefab
        // files included.
        scope.anchor = Vec2(0);
        scope.origins.clear();
    }
    scope.unit = 1;
    scope.canvas = &node;
    scope.canvasAnchor = scope.anchor;
}

// A field that the object spells out wins over a shorthand.
void Unfinished::SetField(const std::string& component, const std::string& field, Data value) {
    auto found = std::ranges::find(components, component, &Data::key);
    if (found == components.end()) {
        // A component made for a shorthand goes ahead of those already there. The insertion
        // invalidates the iterator, which is why it is assigned again.
        found = components.insert(components.begin(), {.key = component, .file = value.file, .line = value.line});
    }
    if (found->Find(field)) return;
    value.key = field;
    found->kind = Data::Kind::Map;
    found->items.push_back(std::move(value));
}

void Unfinished::ExpandShorthands() {
    if (const Data* box = Property(object, "box")) {
        const Rect area = scope.Area(*box);
        SetField("BoxCollider", "size", box->WithText(Concat(area.Size().x, " ", area.Size().y)));
        SetField("BoxCollider", "offset", box->WithText(Concat(area.Center().x, " ", area.Center().y)));
    }
    if (const Data* circle = Property(object, "circle")) {
        SetField("CircleCollider", "radius", circle->WithText(Concat(circle->Float() * scope.unit)));
    }
    if (const Data* rig = Property(object, "rig")) SetField("Skeleton", "rig", *rig);
    if (const Data* play = Property(object, "play")) SetField("Skeleton", "animation", *play);
    if (const Data* sprite = Property(object, "sprite")) {
        // Place has run by now, so the node that holds the canvas itself also gets an Image.
        SetField(scope.canvas ? "Image" : "SpriteRenderer", "sprite", *sprite);
    }
}

void Unfinished::AddComponents() {
    for (const Data& entry : object.Entries()) {
        if (IsComponentKey(entry.key)) {
            components.push_back(entry);
        } else if (!kProperties.Contains(entry.key)) {
            // An argument that matches no parameter of the prefab also ends up here.
            entry.Fail("unknown property '" + entry.key + "'");
        }
    }
    ExpandShorthands();
    for (const Data& entry : components) {
        auto component = ComponentFactory::Make(entry.key);
        if (!component) entry.Fail("unknown component '" + entry.key + "'");
        const Data* enabled = entry.Find("enabled");
        node.Attach(std::move(component))->SetEnabled(!enabled || enabled->Bool());
    }
}

void Unfinished::ReadFields() {
    for (size_t i = 0; i < components.size(); ++i) {
        Fields::Of(*node.Components()[i]).Read(components[i], *this, "enabled");
    }
    const auto renderer = [&](const Data& property) {
        if (!node.Get<Renderer>()) property.Fail("nothing is drawn here to take '" + property.key + "'");
        return node.Get<Renderer>();
    };
    // Colour and order are set after the component fields, so they have the last word over a value
    // given there.
    if (const Data* color = Property(object, "color")) renderer(*color)->color = color->Colour();
    if (const Data* order = Property(object, "order")) {
        if (const auto canvas = node.Get<Canvas>()) {
            canvas->sortingOrder = order->Int();
        } else if (const auto group = node.Get<SortingGroup>()) {
            group->sortingOrder = order->Int();
        } else {
            renderer(*order)->sortingOrder = order->Int();
        }
    }
}

Node& Unfinished::MakePoint(const Data& place) const {
    Node& point = *Node::Create("Point", scope.canvas ? scope.canvas : &root);
    // The point hangs from the canvas or the root and not from this node, so its distance is taken
    // from the canvas's anchor, which is zero outside a canvas.
    point.SetLocalPosition((scope.Place(place) - scope.canvasAnchor) * Vec2(scope.unit, -scope.unit));
    return point;
}

List<Node*> Unfinished::FindNodes(const Data& reference) const {
    if (reference.IsSequence() || reference.Text().find('#') != std::string::npos) return {&MakePoint(reference)};
    // Objects are tried before pieces of the sheet, so an object hides a piece of the same name.
    List<Node*> found = SearchNodes(reference.scalar, node, root);
    if (!found.empty()) return found;
    const Data* sheet = scope.SheetFor(reference);
    if (sheet && Sheet::Follow(*sheet).Find(reference.scalar)) return {&MakePoint(reference)};
    reference.Fail("there is no object '" + reference.scalar + "'");
}

void BuildChildren(const Data& objects, const Scope& scope, Node& parent, Node& root, std::deque<Unfinished>& built) {
    if (scope.depth > kMaxDepth) objects.Fail("objects are nested too deeply; does a prefab contain itself?");
    for (const Data& entry : objects.Entries()) {
        for (const Repetition& repetition : Repetitions(entry)) {
            Node& node = *Node::Create(repetition.object.key, &parent);
            // Inherited before Place runs, which replaces it when the object names a layer.
            node.layer = parent.layer;
            List<std::string_view> prefabFiles;
            // Adding to the end of a deque leaves earlier elements where they are, so this
            // reference and the sheet pointers stay valid while the recursion below adds more.
            Unfinished& current = built.emplace_back(WithPrefab(repetition.object, prefabFiles), scope, node, root);
            ++current.scope.depth;
            current.Place(repetition.shift, prefabFiles);
            current.AddComponents();

            if (const Data* points = Property(current.object, "points")) {
                for (const Data& point : points->Items()) {
                    Node::Create("Point", &node)->SetLocalPosition(current.scope.ToLocal(current.scope.Place(point)));
                }
            }
            if (const Data* children = Property(current.object, "children")) {
                BuildChildren(*children, current.scope, node, root, built);
            }
        }
    }
}

}  // namespace

void BuildObjects(const Data& objects, const Data* sheet, Node& holder) {
    Scope scope;
    if (sheet) scope.UseSheet(*sheet);
    std::deque<Unfinished> built;
    BuildChildren(objects, scope, holder, holder, built);
    for (Unfinished& each : built) each.ReadFields();
}

void BuildSceneFile(const std::string& file, Node& holder) {
    const Data& scene = Data::Load(file);
    scene.AllowOnly({"sheet", "objects"});
    BuildObjects(scene["objects"], scene.Find("sheet"), holder);
}
