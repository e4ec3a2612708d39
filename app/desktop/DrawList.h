#pragma once
// A frame's drawing as a list of SDL calls (primitives), grouped by the graphic that made them,
// kept so that the frame can be drawn in parts: only the rectangles where it differs from the
// frame before, each clipped to its rectangle and starting at the last primitive that covers it
// with opaque pixels (the scenery under it, and the background fill, would be painted over).
// Each graphic carries a hash of its state and of its primitives (textures, places, tints,
// blending), so a picture whose scaled copy has just been made, or a label now drawn from its
// tinted copy, counts as changed where it shows, like one that moved.

#include "app/desktop/DrawnState.h"

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace app::desktop {

struct Primitive {
    enum class Kind : std::uint8_t {
        Fill,       // the target rectangle in the tint
        Copy,       // source -> pixels, whole pixels
        CopyF,      // source -> target, stretched (software renderer: -> pixels)
        Turned,     // source -> target turned by angle (degrees, clockwise), flipped by flip
        Triangles,  // the list's vertices [firstVertex, firstVertex + vertexCount)
    };
    Kind kind = Kind::Fill;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Color tint{255, 255, 255, 255};
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    SDL_Rect pixels{};
    SDL_FRect target{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    int firstVertex = 0;
    int vertexCount = 0;
    SDL_Rect bounds{};  // every window pixel it may touch
    SDL_Rect cover{};   // pixels it paints over whole (opaque, no blending); empty when none
};

struct DrawnGraphic {
    const void* id = nullptr;  // the graphic component
    std::uint64_t hash = 0;
    // The hash of all but where it is: its state less its place's translation, and its
    // primitives relative to its bounds. Two graphics of one shape whose primitives are all
    // unscaled copies (movable) show the same pixels, one moved by the difference of their
    // bounds, so the window's picture of it can be moved instead of drawn again.
    std::uint64_t shape = 0;
    bool movable = true;
    SDL_Rect bounds{};         // the union of its primitives' bounds (empty: it draws nothing)
    int firstPrimitive = 0;
    int primitiveCount = 0;
};

class DrawList {
public:
    void Clear();
    // Opens a graphic; the primitives added until the next one are its own. shape: its state
    // less its translation (state is shape with the translation added).
    void BeginGraphic(const void* id, const DrawnState& state, const DrawnState& shape);
    void Add(const Primitive& primitive);
    // Triangles: the vertices are copied into the list.
    void AddTriangles(Primitive primitive, std::span<const SDL_Vertex> vertices);
    // Closes the open graphic.
    void EndGraphic();

    // Draws the primitives that touch the clip rectangle, clipped to it, leaving out those that a
    // later opaque one hides there; the background colour fills what no opaque one covers.
    void Replay(SDL_Renderer& renderer, const SDL_Rect& clip, SDL_Color background, bool software);

    const std::vector<DrawnGraphic>& graphics() const { return graphics_; }
    const std::vector<Primitive>& primitives() const { return primitives_; }
    const std::vector<SDL_Vertex>& vertices() const { return vertices_; }

private:
    void Hash(const Primitive& primitive);
    void HashShape(DrawnGraphic& graphic, DrawnState shape) const;
    void FillBackground(SDL_Renderer& renderer, const SDL_Rect& clip, SDL_Color background);
    bool TrimCovered(std::size_t index, SDL_Rect& shown) const;

    std::vector<DrawnGraphic> graphics_;
    std::vector<Primitive> primitives_;
    std::vector<SDL_Vertex> vertices_;
    DrawnState open_;       // the open graphic's hash so far
    DrawnState openShape_;  // and its state less its translation
    // Kept from frame to frame, so that drawing allocates nothing once they have grown.
    std::vector<int> covering_;     // the opaque primitives over the clip being drawn
    std::vector<SDL_Rect> pieces_;  // the background left to fill there
};

// One primitive, as the renderer is set now (clip rectangle included: clip). On the software
// renderer a stretched or turned copy of a picture is drawn sharp, straight into the window
// (SharpCopy in WindowPixels.h).
void DrawPrimitive(SDL_Renderer& renderer, const Primitive& primitive, const SDL_Vertex* vertices, bool software,
                   const SDL_Rect& clip);

}  // namespace app::desktop
