#pragma once

#include <vector>

#include "Engine/Render/Sprite.h"

/// Which cells of a target are hidden so far, as a frame is gone through from front to back. Without a graphics card,
/// filling pixels is nearly all that a frame costs, and much of every backdrop lies behind the stage.
class Coverage {
public:
    explicit Coverage(Vec2 targetSize);

    bool Hides(const Rect& pixels) const;

    /// A few boxes of pixels that hold all that shows of a piece which has a cover grid and is not turned. If it is
    /// drawn `solid`, it then hides the cells that it fills.
    std::vector<Rect> Expose(const Piece& piece, const Affine& pictureToPixels, bool solid);

private:
    struct Span {
        glm::ivec2 first;
        glm::ivec2 end;
    };

    Span CellsOf(const Rect& pixels) const;

    float cellSize;
    glm::ivec2 cells;
    std::vector<char> hidden;
};
