#pragma once
// The part of an image's rectangle that its fill shows, as triangles in the rectangle's local
// space (centre at the origin, y up) with texture coordinates (0..1, v down). The sweep of a
// radial fill is by angle, as a clock hand moves; its edge follows the rectangle's border.

#include "engine/scene/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

#include <vector>

namespace app::desktop {

struct FillVertex {
    engine::Vec2 position;
    engine::Vec2 uv;
};

// Three vertices per triangle, written over out (left empty when nothing shows); the caller
// keeps out from frame to frame, so drawing allocates nothing once it has grown.
void FillTriangles(std::vector<FillVertex>& out, engine::Vec2 size, engine::FillMethod method, float amount, int origin,
                   bool clockwise);

// A sliced image's nine parts (Image.h), written over out as quads of six vertices each (two
// triangles, a b c and a c d from the bottom-left corner round), parts of no area left out: the
// corners keep the border's size (shrunk together where the rectangle is smaller), the texture's
// edges are the border in proportion to the sprite's natural size.
void SliceQuads(std::vector<FillVertex>& out, engine::Vec2 size, const engine::SpriteBorder& border,
                engine::Vec2 naturalSize);

}  // namespace app::desktop
