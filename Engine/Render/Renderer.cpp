/*
 * Finds a picture unit's length by looking for a canvas up the tree.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/UI/Canvas.h"

float Renderer::PictureUnit() const {
    return node->GetInParents<Canvas>() ? 1 : 1 / kPictureUnits;
}
