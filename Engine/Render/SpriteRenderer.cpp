/*
 * Registers three components for scene files and draws a sprite through its node's transform; an
 * empty sprite draws nothing.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Render/Painter.h"

COMPONENT(SpriteRenderer);
COMPONENT(SortingGroup);
COMPONENT(SpriteMask);

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    FIELDS(Optional(sprite));
}

void SpriteRenderer::Draw(Painter& painter) const {
    if (sprite) painter.Draw(*sprite, node->LocalToWorld() * sprite->ToLocal(PictureUnit()));
}
