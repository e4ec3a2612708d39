/*
 * Flattens the canvas trees into a list of graphics, turns these into primitives in window pixels
 * and repaints what differs from the picture before. Collect fills visits_ with each graphic's
 * matrix, shade and alpha already worked out; Draw and Fingerprint both read it. Draw does not
 * collect, so Collect or Fingerprint must come first, with the same box and no change to the tree
 * in between, as the visits hold plain pointers to components. Frames without a Draw call Rest
 * instead, which frees textures after a while.
 */
#include "app/desktop/TreeRenderer.h"

#include "app/desktop/RectangleCopy.h"
#include "app/desktop/TextFit.h"
#include "app/desktop/WindowPixels.h"
#include "engine/io/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace app::desktop {
namespace {

using engine::Affine;
using engine::TextAlignment;
using engine::Vec2;

// Clamped first, since a channel outside 0 to 1 would wrap round in eight bits: 1.2 gives 255, and
// 0.5 gives 128 (127.5 rounded up).
Uint8 Byte(float channel) { return Uint8(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); }

LineAlign LineAlignOf(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::UpperLeft:
        case TextAlignment::MiddleLeft:
        case TextAlignment::LowerLeft: return LineAlign::Left;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight: return LineAlign::Right;
        default: return LineAlign::Center;
    }
}

// -1 upper, 0 middle, 1 lower.
int RowOf(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::UpperLeft:
        case TextAlignment::UpperCenter:
        case TextAlignment::UpperRight: return -1;
        case TextAlignment::LowerLeft:
        case TextAlignment::LowerCenter:
        case TextAlignment::LowerRight: return 1;
        default: return 0;
    }
}

// The largest rectangle of the sprite's aspect inside the object's rectangle.
Vec2 FitAspect(Vec2 box, int width, int height) {
    // An empty box or picture is returned as it is, which also keeps the divisions below from
    // dividing by zero. A square picture in a 100 by 50 box takes the first branch (2 > 1) and
    // becomes 50 by 50.
    if (width <= 0 || height <= 0 || box.x <= 0 || box.y <= 0) return box;
    const float aspect = float(width) / float(height);
    return box.x / box.y > aspect ? Vec2{box.y * aspect, box.y} : Vec2{box.x, box.x / aspect};
}

// Colour is not compared because Submit gives all vertices of a call the same one. Exact
// comparison is enough for a repeated corner, as equal inputs go through the same arithmetic.
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y;
}

// A pressed control sinks: it moves down and shrinks a little about its centre, and darkens.
constexpr float kPressDepth = 6;      // canvas pixels, in its parent's space
constexpr float kPressScale = 0.97f;
constexpr float kPressShade = 0.85f;  // its colours and its children's multiplied by this

// Alpha stays as it is, so a pressed control gets darker but not more transparent.
engine::Color Shaded(engine::Color colour, float shade) {
    return {colour.r * shade, colour.g * shade, colour.b * shade, colour.a};
}

// The place less its translation, which AddTranslation adds: a graphic's shape (DrawList.h).
void AddPlace(DrawnState& state, const Affine& m) {
    for (const float f : {m.a, m.b, m.c, m.d}) state.Add(f);
}

void AddTranslation(DrawnState& state, const Affine& m) {
    state.Add(m.tx);
    state.Add(m.ty);
}

void AddColour(DrawnState& state, engine::Color c) {
    for (const float f : {c.r, c.g, c.b, c.a}) state.Add(f);
}

// What a graphic's pixels depend on (besides its textures' contents), for DrawnState, but for
// its translation.
void AddImageState(DrawnState& state, const engine::Image& image, const Affine& toWindow, engine::Color colour) {
    // The letter keeps an image's state apart from a text's. A new property that affects how an
    // image looks must be added here, or a change to it alone would go unnoticed and the old
    // pixels would stay in the window.
    state.Add('I');
    AddPlace(state, toWindow);
    AddColour(state, colour);
    state.Add(image.type);
    state.Add(image.sprite);
    // Added besides the pointer, so that the same sprite object given another picture counts as a
    // change.
    if (image.sprite) state.Add(std::string_view(image.sprite->picture.native()));
    state.Add(image.transform().size);
    state.Add(image.preserveAspect);
    state.Add(image.fillMethod);
    state.Add(image.fillAmount);
    state.Add(image.fillOrigin);
    state.Add(image.fillClockwise);
}

void AddTextState(DrawnState& state, const engine::Text& text, const Affine& toWindow, float pixelsPerUnit,
                  engine::Color colour) {
    state.Add('T');
    AddPlace(state, toWindow);
    AddColour(state, colour);
    state.Add(std::string_view(text.text));
    state.Add(text.fontSize);
    state.Add(text.bold);
    state.Add(text.alignment);
    state.Add(text.transform().size);
    // The scale is needed besides the matrix: it sets the font's pixel size and the box the text
    // is fitted to.
    state.Add(pixelsPerUnit);
}

// Frames that draw nothing before the textures are freed: a second at 60 frames a second.
constexpr int kRestFrames = 60;

// A renderer that cannot be queried counts as not software, which leads Draw to repaint the whole
// stage each time.
bool IsSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

// Members are initialised in the order the class declares them, so software_ must be declared
// before sprites_ and texts_, which are given its value.
TreeRenderer::TreeRenderer(engine::Engine& engine, SDL_Renderer& renderer)
    : engine_(engine),
      renderer_(renderer),
      software_(IsSoftware(renderer)),
      fonts_(engine.resources().contentRoot()),
      scaled_(renderer),
      sprites_(renderer, fonts_, scaled_, software_),
      texts_(renderer, fonts_, software_) {}

void TreeRenderer::Collect(const Letterbox& box) {
    visits_.clear();
    engine_.FindObjectsOfType(canvases_);
    // Nested canvases are dropped here because the walk down from their root canvas reaches them
    // as ordinary children; keeping them would draw them twice.
    std::erase_if(canvases_, [](const engine::Canvas* c) {
        return !c->enabled() || !c->isRootCanvas() || c->gameObject().destroyed();
    });
    // By sorting order, equal orders as they come (a stable insertion sort: there are only a few
    // canvases, and std::stable_sort would allocate its buffer every frame).
    for (std::size_t i = 1; i < canvases_.size(); ++i)
        for (std::size_t j = i; j > 0 && canvases_[j]->sortingOrder < canvases_[j - 1]->sortingOrder; --j)
            std::swap(canvases_[j], canvases_[j - 1]);

    auto& events = engine_.events();
    // Null during a drag, so a control that is being dragged does not look pressed.
    pressed_ = events.pointerPressed() && !events.dragging() ? events.pointer().pointerPress.get() : nullptr;
    for (const auto* canvas : canvases_) {
        // Canvas world units -> engine screen pixels -> window pixels (y flipped).
        const float k = canvas->scaleFactor();
        // Engine y runs up and window y down, hence the negative scale. With scale 2, top 20 and a
        // screen height of 100, y = 0 lands at 220 and y = 100 at 20.
        const Affine screenToWindow{box.scale, 0, 0, -box.scale, box.left, box.top + float(box.screenHeight) * box.scale};
        const Affine worldToWindow = Affine::Compose(screenToWindow, Affine{k, 0, 0, k, 0, 0});
        const auto& object = canvas->gameObject();
        const auto* parent = object.parent();
        const Affine parentWorld = parent ? parent->transform().WorldMatrix() : Affine{};
        // The walk starts at the canvas object itself, so the matrix and the group alpha of
        // whatever lies above it are passed in; shade starts at 1, meaning unpressed.
        CollectObject(object, Affine::Compose(worldToWindow, parentWorld), box.scale * k, 1,
                      engine::CanvasGroup::AlphaAt(parent));
    }
}

// Adds an object's own graphics before those of its children, so children are drawn on top. Shade
// and alpha are passed by value: what an object changes reaches its descendants but not its
// siblings.
void TreeRenderer::CollectObject(const engine::GameObject& object, const Affine& parentToWindow, float pixelsPerUnit,
                                 float shade, float alpha) {
    if (!object.activeInHierarchy() || object.destroyed()) return;
    Affine local = object.transform().LocalMatrix();
    if (&object == pressed_)
        if (const auto* control = object.GetComponent<engine::Selectable>(); control && control->IsPressed()) {
            // The shrinking goes inside local and the shift outside it, in the parent's space.
            // Were the shift inside, an object scaled by 2 would sink 12 units instead of 6.
            local = Affine::Compose(Affine{1, 0, 0, 1, 0, -kPressDepth},
                                    Affine::Compose(local, Affine{kPressScale, 0, 0, kPressScale, 0, 0}));
            shade *= kPressShade;
        }
    const Affine toWindow = Affine::Compose(parentToWindow, local);
    // The types are final, so an exact type check finds them (cheaper than a cast per component).
    const auto& components = object.components();
    // A pass of its own, before the graphics, since the group's alpha also applies to graphics on
    // the same object whatever the component order. The search ends at the first group even if it
    // is disabled. Groups multiply: 0.5 inside 0.5 gives 0.25.
    for (const auto& component : components)
        if (typeid(*component) == typeid(engine::CanvasGroup)) {
            if (component->enabled()) alpha *= static_cast<const engine::CanvasGroup&>(*component).alpha;
            break;
        }
    for (const auto& component : components) {
        if (!component->enabled()) continue;
        const auto& type = typeid(*component);
        if (type != typeid(engine::Image) && type != typeid(engine::Text)) continue;
        const auto& graphic = static_cast<const engine::Graphic&>(*component);
        Visit& visit = visits_.emplace_back();
        // Exactly one of image and text is set; Draw and Fingerprint take a visit without an image
        // to be a text.
        visit.image = type == typeid(engine::Image) ? static_cast<const engine::Image*>(&graphic) : nullptr;
        visit.text = visit.image ? nullptr : static_cast<const engine::Text*>(&graphic);
        visit.toWindow = toWindow;
        visit.pixelsPerUnit = pixelsPerUnit;
        visit.colour = Shaded({graphic.color.r, graphic.color.g, graphic.color.b, graphic.color.a * alpha}, shade);
    }
    for (const auto& child : object.children()) CollectObject(*child, toWindow, pixelsPerUnit, shade, alpha);
}

// Builds the new list in full, finds the rectangles to repaint, then replays the list into each of
// them. Even a graphic that did not change is listed again, because a repainted rectangle needs
// everything that overlaps it.
void TreeRenderer::Draw(const Letterbox& box, bool whole) {
    drawing_.Clear();
    for (const Visit& visit : visits_) {
        DrawnState shape;
        if (visit.image) AddImageState(shape, *visit.image, visit.toWindow, visit.colour);
        else AddTextState(shape, *visit.text, visit.toWindow, visit.pixelsPerUnit, visit.colour);
        // The shape is the state without the translation. Equal shapes with different states
        // therefore mean a graphic that has only moved, which may be handled by shifting pixels.
        DrawnState state = shape;
        AddTranslation(state, visit.toWindow);
        // The component's address identifies the graphic from one list to the next. Primitives
        // added before EndGraphic belong to it; there may be none, as with a fully transparent
        // image.
        drawing_.BeginGraphic(visit.image ? static_cast<const void*>(visit.image) : visit.text, state, shape);
        if (visit.image) DrawImage(*visit.image, visit.toWindow, visit.colour);
        else DrawText(*visit.text, visit.toWindow, visit.pixelsPerUnit, visit.colour);
        drawing_.EndGraphic();
    }

    const SDL_Rect stage{int(std::lround(box.left)), int(std::lround(box.top)), int(std::lround(box.width())),
                         int(std::lround(box.height()))};
    // Only SDL's software renderer keeps the window's picture from one present to the next.
    const bool sameBox = drawnBox_ && drawnBox_->scale == box.scale && drawnBox_->left == box.left &&
                         drawnBox_->top == box.top && drawnBox_->screenWidth == box.screenWidth &&
                         drawnBox_->screenHeight == box.screenHeight;
    if (whole || !software_ || !sameBox) {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(&renderer_, &width, &height);
        // Clearing wipes the stage as well, so it has to come before the replay. The bars are
        // painted only on this path and otherwise stay from an earlier frame.
        if (stage.x > 0 || stage.y > 0 || stage.w < width || stage.h < height) {  // the bars
            SDL_RenderSetClipRect(&renderer_, nullptr);
            SDL_SetRenderDrawColor(&renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
            SDL_RenderClear(&renderer_);
        }
        changed_.assign(1, stage);
    } else {
        // The rectangles in changed_ go with the returned move: they are what is left to paint
        // once the picture has been shifted. If the shift fails they are not enough, and the whole
        // stage is painted instead.
        const SDL_Point move = changes_.Find(drawn_, drawing_, stage, true, changed_);
        if (move.x != 0 || move.y != 0) {
            if (MovePicture(renderer_, stage, move, changed_)) ++movedFrames_;
            else changed_.assign(1, stage);
        }
    }
    for (const SDL_Rect& rect : changed_) {
        drawing_.Replay(renderer_, rect, kBackground, software_);
        // Widened before multiplying, so the product is not formed in int.
        drawnPixels_ += std::uint64_t(rect.w) * std::uint64_t(rect.h);
    }
    SDL_RenderSetClipRect(&renderer_, nullptr);
    // The list just shown becomes the one the next Draw compares with; the other is cleared and
    // refilled then.
    std::swap(drawn_, drawing_);
    drawnBox_ = box;
    // The caches may free textures here, so this must follow the replay, which still draws from
    // them. They age by drawn frames, not by time at rest.
    texts_.EndFrame();
    sprites_.EndFrame();
    scaled_.EndFrame();
    framesAtRest_ = 0;
}

void TreeRenderer::Rest() {
    // Tested for equality so that the textures are freed once per rest, at the 60th frame, and not
    // again on each later one. Draw sets the count back to 0, and the next drawing fills the
    // caches anew.
    if (++framesAtRest_ != kRestFrames) return;
    sprites_.Release();
    texts_.Release();
#ifdef __GLIBC__
    malloc_trim(0);  // the textures were scattered through the heap: give their pages back
#endif
}

// Combines the box and every visit, in drawing order and with translations, into one number, so a
// caller can compare two frames without drawing. It refills visits_ on the way, so a Draw with the
// same box can follow directly.
std::uint64_t TreeRenderer::Fingerprint(const Letterbox& box) {
    Collect(box);
    DrawnState state;
    state.Add(box);
    for (const Visit& visit : visits_) {
        if (visit.image) AddImageState(state, *visit.image, visit.toWindow, visit.colour);
        else AddTextState(state, *visit.text, visit.toWindow, visit.pixelsPerUnit, visit.colour);
        AddTranslation(state, visit.toWindow);
    }
    return state.value();
}

void TreeRenderer::DrawImage(const engine::Image& image, const Affine& toWindow, engine::Color colour) {
    if (colour.a <= 0) return;
    TextureView view;
    Vec2 size = image.transform().size;
    const engine::Sprite* sprite = image.sprite;
    // With the aspect kept the sprite is asked for at its own size, otherwise at the object's.
    // Without a sprite the view has no texture and the triangles are drawn in plain colour.
    if (sprite) view = sprites_.Get(*sprite, image.preserveAspect ? sprite->size : size);
    // A sliced picture: each of its nine parts is a rectangle of its own (one copy each).
    if (image.type == engine::ImageType::Sliced && sprite && !sprite->border.empty() && view.texture &&
        (!sprite->picture.empty() || sprite->pixels)) {
        SliceQuads(triangles_, size, sprite->border, sprite->size);
        const std::span<const FillVertex> parts(triangles_);
        // Six vertices make one quad, and each is submitted alone because Submit recognises a
        // rectangle only in a call of exactly six. Nine parts are 54 vertices and nine calls.
        for (std::size_t i = 0; i + 6 <= parts.size(); i += 6) Submit(view, parts.subspan(i, 6), toWindow, colour, true);
        return;
    }
    // The proportions come from the texture's size; without a texture the image fills its whole
    // rectangle.
    if (image.preserveAspect && view.texture) size = FitAspect(size, view.width, view.height);
    FillTriangles(triangles_, size, image.fillMethod, image.fillAmount, image.fillOrigin, image.fillClockwise);
    Submit(view, triangles_, toWindow, colour, true);
}

void TreeRenderer::DrawText(const engine::Text& text, const Affine& toWindow, float pixelsPerUnit,
                            engine::Color colour) {
    if (colour.a <= 0 || text.text.empty() || pixelsPerUnit <= 0) return;
    const Vec2 box = text.transform().size;
    TextKey key;
    key.text = text.text;
    key.face = Fonts::FaceFor(text.text, text.bold);
    // Font size 24 at 1.5 pixels per unit gives 36. A label so small that this rounds to 0 is not
    // drawn.
    key.pixelSize = int(std::lround(float(text.fontSize) * pixelsPerUnit));
    key.align = LineAlignOf(text.alignment);
    if (key.pixelSize <= 0) return;
    const SDL_Color tint{Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a)};
    // Best fit: shrunk (or wrapped) into the label's box.
    const auto fitted = FitText(texts_, key, box.x > 0 ? int(std::lround(box.x * pixelsPerUnit)) : 0,
                                box.y > 0 ? int(std::lround(box.y * pixelsPerUnit)) : 0, tint);
    key = fitted.key;
    const TextureView view = fitted.view;
    if (!view.texture) return;

    // The rendered block in canvas units, placed in the rectangle by the alignment.
    const Vec2 block{float(view.width) / pixelsPerUnit, float(view.height) / pixelsPerUnit};
    // Canvas units from the rectangle's centre, y up. A block larger than its box keeps the
    // aligned edge and overflows on the other side, or on both when centred.
    float left = -block.x / 2;
    if (key.align == LineAlign::Left) left = -box.x / 2;
    if (key.align == LineAlign::Right) left = box.x / 2 - block.x;
    float top = block.y / 2;
    if (RowOf(text.alignment) < 0) top = box.y / 2;
    if (RowOf(text.alignment) > 0) top = -box.y / 2 + block.y;

    // FillTriangles spans the centred block; shift it into place.
    FillTriangles(triangles_, block, engine::FillMethod::None, 1, 0, true);
    // A block of 80 by 40 at the upper left of a 200 by 100 box has left -100 and top 50, so its
    // centre moves to (-60, 30).
    const Vec2 shift{left + block.x / 2, top - block.y / 2};
    for (auto& vertex : triangles_) vertex.position = vertex.position + shift;
    // A tinted copy already holds the colour, and multiplying again would turn 0.5 into 0.25. Its
    // alpha is not in the copy, so that is still passed. Texts are not lasting, so no scaled
    // copies are kept of them.
    Submit(view, triangles_, toWindow, view.tinted ? engine::Color{1, 1, 1, colour.a} : colour, false);
}

// Maps the triangles to window pixels and adds them to drawing_, as a plain rectangle if possible
// and as triangles otherwise. Nothing reaches the window until Draw replays the list.
void TreeRenderer::Submit(const TextureView& view, std::span<const FillVertex> triangles, const Affine& toWindow,
                          engine::Color colour, bool lasting) {
    if (triangles.empty()) return;
    SDL_Texture* const texture = view.texture;
    const SDL_Color tint{Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a)};
    vertices_.clear();
    float left = 0, right = 0, top = 0, bottom = 0;
    for (const auto& vertex : triangles) {
        const Vec2 p = toWindow.Apply(vertex.position);
        // The bounds start at the first vertex; starting from 0 would stretch them to the window's
        // corner.
        if (vertices_.empty()) left = right = p.x, top = bottom = p.y;
        left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        vertices_.push_back({{p.x, p.y}, tint, {vertex.uv.x, vertex.uv.y}});
    }
    // A whole or a straight-filled picture is one quad, as FillTriangles makes it (a, b, c, a, c, d).
    if (vertices_.size() == 6 && SameVertex(vertices_[3], vertices_[0]) && SameVertex(vertices_[4], vertices_[2])) {
        // The order a, b, c, a, c, d puts the fourth corner at index 5.
        const SDL_Vertex corners[4] = {vertices_[0], vertices_[1], vertices_[2], vertices_[5]};
        // True means the rectangle is already in drawing_, so going on would draw it twice.
        if (PlanRectangle(texture, view.opaque, view.rows, corners, software_ && lasting ? &scaled_ : nullptr, drawing_))
            return;
    }
    Primitive primitive;
    primitive.texture = texture;
    primitive.blend = SDL_BLENDMODE_BLEND;
    // Rounded outwards with a pixel to spare on each side, so that repainting the bounds covers
    // the edge pixels too. From 10.4 to 20.2 gives x = 9 and a width of 13, pixels 9 to 21.
    const int x = int(std::floor(left)) - 1, y = int(std::floor(top)) - 1;
    primitive.bounds = {x, y, int(std::ceil(right)) + 1 - x, int(std::ceil(bottom)) + 1 - y};
    drawing_.AddTriangles(primitive, vertices_);
}

}  // namespace app::desktop
