#pragma once
// Draws the engine's object tree into the letterboxed screen of the window: the root canvases
// by sortingOrder (equal orders in root order, as the event system hits them), in each the
// objects depth first, a parent before its children and earlier siblings under later ones.
// Inactive objects and disabled graphics draw nothing. Every graphic is a list of textured,
// tinted triangles mapped through its world matrix, so rotation, scale and fills need nothing
// special; one that makes a rectangle in the window is drawn as a rectangle copy, which SDL's
// software renderer draws many times faster (RectangleCopy, ScaledCopies). A sliced image is its
// nine parts (Fill.h); a pressed control (Selectable::IsPressed) and what lies on it are drawn
// sunk in: a little lower, smaller and darker.

#include "app/desktop/ChangedRects.h"
#include "app/desktop/DrawList.h"
#include "app/desktop/DrawnState.h"
#include "app/desktop/Fill.h"
#include "app/desktop/Fonts.h"
#include "app/desktop/Letterbox.h"
#include "app/desktop/ScaledCopies.h"
#include "app/desktop/SpriteTextures.h"
#include "app/desktop/TextCache.h"

#include "engine/scene/Math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {
class Canvas;
class Engine;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace app::desktop {

class TreeRenderer {
public:
    TreeRenderer(engine::Engine& engine, SDL_Renderer& renderer);

    // Draws the screen as the last Fingerprint found it; the caller presents it. Whole: the
    // window anew (the bars, the background where no opaque picture covers it, every graphic).
    // Otherwise, on SDL's software renderer, whose window keeps its picture between presents,
    // only the rectangles where this frame differs from the last one drawn (ChangedRects),
    // after moving the window's picture where most of it moved: the same pixels, for a fraction
    // of the work.
    void Draw(const Letterbox& box, bool whole = true);
    // The fingerprint of what the screen would draw now (DrawnState.h), without drawing; Draw
    // draws what the last one found (the tree is walked once a frame).
    std::uint64_t Fingerprint(const Letterbox& box);
    // Once per frame that draws nothing: after a second of them every picture's and label's
    // texture is freed (the window keeps showing the last frame; the next drawn frame reads what
    // it draws again), and the freed memory goes back to the system.
    void Rest();
    std::size_t heldPictures() const { return sprites_.size(); }

    // Window pixels drawn so far (each changed rectangle's, or the stage's for a whole frame).
    std::uint64_t drawnPixels() const { return drawnPixels_; }
    // Frames that moved the window's picture (the scenery sliding) and drew only the rest.
    std::uint64_t movedFrames() const { return movedFrames_; }

    static constexpr SDL_Color kBars{0, 0, 0, 255};
    static constexpr SDL_Color kBackground{38, 44, 58, 255};

private:
    // A drawn graphic as the walk found it: an image or a text, its place in the window and its
    // colour (canvas groups' alpha and a pressed control's shade included).
    struct Visit {
        const engine::Image* image = nullptr;
        const engine::Text* text = nullptr;
        engine::Affine toWindow;
        float pixelsPerUnit = 1;
        engine::Color colour;
    };
    // Walks the tree once, into visits_, in drawing order.
    void Collect(const Letterbox& box);
    void CollectObject(const engine::GameObject& object, const engine::Affine& parentToWindow, float pixelsPerUnit,
                       float shade, float alpha);
    void DrawImage(const engine::Image& image, const engine::Affine& toWindow, engine::Color colour);
    void DrawText(const engine::Text& text, const engine::Affine& toWindow, float pixelsPerUnit, engine::Color colour);
    // Adds the graphic's primitives to the frame's draw list. lasting: the texture lives as long
    // as the window (a sprite's, not a label's).
    void Submit(const TextureView& view, std::span<const FillVertex> triangles, const engine::Affine& toWindow,
                engine::Color colour, bool lasting);

    engine::Engine& engine_;
    SDL_Renderer& renderer_;
    bool software_;  // SDL's software renderer: see RectangleCopy and ScaledCopies
    Fonts fonts_;
    ScaledCopies scaled_;  // before sprites_, which tells it of the textures it frees
    SpriteTextures sprites_;
    TextCache texts_;
    // Kept from frame to frame, so a drawn frame allocates nothing once they have grown.
    std::vector<engine::Canvas*> canvases_;
    std::vector<Visit> visits_;
    std::vector<FillVertex> triangles_;
    std::vector<SDL_Vertex> vertices_;
    DrawList drawing_;  // this frame's
    DrawList drawn_;    // the last frame drawn, as the window shows it
    std::optional<Letterbox> drawnBox_;
    ChangedRects changes_;
    std::vector<SDL_Rect> changed_;
    std::uint64_t drawnPixels_ = 0;
    std::uint64_t movedFrames_ = 0;
    const engine::GameObject* pressed_ = nullptr;  // the object the pointer holds, in this walk
    int framesAtRest_ = 0;  // frames drawn nothing since the last drawn one
};

}  // namespace app::desktop
