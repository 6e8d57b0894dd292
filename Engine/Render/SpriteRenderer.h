#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

/// Draws a sprite in the world, with its pivot on the node.
class SpriteRenderer final : public Renderer {
public:
    Sprite sprite;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;
};

/// Makes everything beneath its node sort as one thing.
class SortingGroup final : public Component {
public:
    int sortingOrder = 0;

    void Describe(Fields& fields) override { FIELDS(sortingOrder); }
};

/// An unseen shape that shows or hides the renderers whose `masking` asks for it.
class SpriteMask final : public Component {
public:
    Sprite sprite;

    void Describe(Fields& fields) override { FIELDS(sprite); }
};
