#pragma once
// Draws a textured, tinted quad that is a rectangle in the window (upright, or turned without
// shear) as a rectangle copy rather than as two triangles. SDL's software renderer (what a
// machine without graphics drivers and Xvfb give) fills triangles pixel by pixel through its
// slowest blitter; a copy goes through its rectangle blitters, several times faster, and on the
// other renderers a copy is the same picture.

#include "app/desktop/DrawList.h"
#include "app/desktop/RowBands.h"
#include "app/desktop/ScaledCopies.h"

namespace app::desktop {

// The quad's corners in window pixels: bottom-left, bottom-right, top-right, top-left of the
// picture (one tint for all four). False when it is no rectangle: the caller draws triangles.
// Otherwise adds the copy to the list (nothing when nothing shows); with the picture's row bands
// a blended copy is split by them (RowBands.h).
// A null texture fills the rectangle with the tint (upright rectangles only). With copies (the
// software renderer's, for lasting textures) an upright picture is drawn from a copy at its
// drawn size once there is one. An opaque texture (every pixel) at full alpha is copied without
// blending, which the software renderer does several times faster.
bool PlanRectangle(SDL_Texture* texture, bool opaque, const RowBands* rows, const SDL_Vertex (&corners)[4],
                   ScaledCopies* copies, DrawList& list);

}  // namespace app::desktop
