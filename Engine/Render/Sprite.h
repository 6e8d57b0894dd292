#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Content.h"
#include "Engine/Core/Math.h"

class FieldContext;
class Sheet;
struct Page;

/// Picture units to a world unit. On a canvas, one picture unit is one canvas unit.
inline constexpr float kPictureUnits = 100;

/// A named cut of a picture, in picture coordinates (y down). Pieces live as long as the program.
struct Piece {
    struct Quad {
        Page* page;
        Rect area;
        Rect uv;

        Vec2 UvAt(Vec2 point) const { return uv.min + (point - area.min) / area.Size() * uv.Size(); }
    };

    std::string name;
    const Sheet* sheet = nullptr;
    const Piece* parent = nullptr;
    Vec2 pivot{0};
    /// Of its shapes, without their shadow.
    Rect bounds;
    /// Of all that is drawn.
    Rect extent;
    std::vector<Quad> quads;

    /// A letter for each cell of an area, row by row.
    struct Grid {
        Rect area;
        int columns = 0;
        int rows = 0;
        std::string cells;
    };
    /// Alpha, as hex digits.
    Grid hit;
    /// Only of a large piece: '.' is clear, '+' partly drawn and '#' solid.
    Grid cover;

    /// From picture coordinates to those of a node that stands on the pivot; `unit` is a picture unit's length there.
    Affine ToLocal(float unit) const { return {{unit, 0}, {0, -unit}, Vec2(-pivot.x, pivot.y) * unit}; }
    /// Coarse, and generous at the edges.
    float AlphaAt(Vec2 point) const;
};

/// A piece as a field's value; may be empty.
class Sprite {
public:
    Sprite() = default;
    Sprite(const Piece* piece) : piece(piece) {}

    /// By full name, "Shared/ui#close"; throws `ContentError` when there is none.
    static Sprite Load(const std::string& name);
    /// "piece" of `currentSheet`, or "sheet#piece"; the piece's name may hold a `*`.
    static List<Sprite> Find(const Data& reference, const Data* currentSheet = nullptr);
    static List<Sprite> Match(const Data& reference, const FieldContext& context);

    explicit operator bool() const { return piece; }
    const Piece& operator*() const;
    const Piece* operator->() const { return &**this; }
    bool operator==(const Sprite&) const = default;

private:
    const Piece* piece = nullptr;
};
