#pragma once

#include <SDL_blendmode.h>

#include <string>

#include "Engine/Render/Sheet.h"

struct SDL_Surface;

/// Keeps atlas pages, and the pages that are drawn into, on the graphics card.
namespace Textures {

/// Colour is `source * sourceFactor + target * targetFactor`, and so is alpha.
SDL_BlendMode Blend(SDL_BlendFactor sourceFactor, SDL_BlendFactor targetFactor);
/// Every texture has premultiplied alpha, so a glow is an ordinary sprite whose alpha is 0.
SDL_BlendMode Premultiplied();

/// Loads the page now if it has to; null for a broken one.
SDL_Texture* Of(Page& page);
/// The time that drawing has spent waiting for pages since the last call. The game does not count it as played.
double TakeStalledSeconds();
/// Gives a page premultiplied pixels that did not come from a file, and frees them.
void Upload(Page& page, SDL_Surface* pixels);
/// Makes the page something to draw into, unless it already is at that size.
SDL_Texture* MakeTarget(Page& page, Vec2 size);

/// Whether frames are being drawn, or will be from the first.
bool Drawing();
/// If they are, lets go of what is out of sight and begins to decode a folder's pages on worker threads.
void Prefetch(const std::string& folder);
bool Prefetching();
/// Takes over at most one decoded page, so that no frame is long.
void ContinuePrefetch();

/// Lets go of the pages of a scene that has been left.
void ReleaseFolder(const std::string& folder);
void Shutdown();

}  // namespace Textures
