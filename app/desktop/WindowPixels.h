#pragma once
// The software renderer's picture of the window, written straight: it draws into the window's
// own surface, which keeps what was drawn from one present to the next. Two things go faster
// there than through the renderer: moving a part of the picture (the scenery sliding between two
// frames) and drawing a small picture turned or stretched (sparks, a card growing in).

#include "app/desktop/DrawList.h"

#include <SDL.h>

#include <span>

namespace app::desktop {

// The window's pixels, with the renderer's queued drawing done: a 32-bit RGB surface, or null
// (another renderer, a render target, another pixel format).
SDL_Surface* WindowPixels(SDL_Renderer& renderer);

// Moves the picture of the area by whole pixels, in place: what lay at p inside it is then at
// p + by, where that is inside it too, except inside the rectangles `redrawn` (which are drawn
// again next); the rest of the area keeps what it showed. False, with nothing moved, when the
// window's pixels cannot be written.
bool MovePicture(SDL_Renderer& renderer, const SDL_Rect& area, SDL_Point by, std::span<const SDL_Rect> redrawn);

// Draws a turned (Turned) or stretched (CopyF) blended copy within clip, each window pixel from
// the picture's pixel under its centre, tinted and blended as SDL_BLENDMODE_BLEND does (to
// within one step of 255). SDL's
// software renderer would make a scaled and then a turned picture first and blend that: several
// times the work. The same pixels wherever the clip cuts it. False, with nothing drawn, when the
// texture's pixels cannot be read (not a streaming ARGB8888 texture: SpriteTextures makes its
// software textures so) or the window's cannot be written; the renderer then draws it.
bool SharpCopy(SDL_Renderer& renderer, const Primitive& primitive, const SDL_Rect& clip);

}  // namespace app::desktop
