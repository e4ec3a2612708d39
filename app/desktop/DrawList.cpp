#include "app/desktop/DrawList.h"

#include "app/desktop/WindowPixels.h"

#include <algorithm>

namespace app::desktop {
namespace {

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.w > 0 && outer.h > 0 && inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (SDL_RectEmpty(&a)) return b;
    if (SDL_RectEmpty(&b)) return a;
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

}  // namespace

void DrawList::Clear() {
    graphics_.clear();
    primitives_.clear();
    vertices_.clear();
}

void DrawList::BeginGraphic(const void* id, const DrawnState& state, const DrawnState& shape) {
    DrawnGraphic graphic;
    graphic.id = id;
    graphic.firstPrimitive = int(primitives_.size());
    graphics_.push_back(graphic);
    open_ = state;
    openShape_ = shape;
}

void DrawList::Add(const Primitive& primitive) {
    primitives_.push_back(primitive);
    Hash(primitive);
}

void DrawList::AddTriangles(Primitive primitive, std::span<const SDL_Vertex> vertices) {
    primitive.kind = Primitive::Kind::Triangles;
    primitive.firstVertex = int(vertices_.size());
    primitive.vertexCount = int(vertices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    Add(primitive);
}

void DrawList::EndGraphic() {
    DrawnGraphic& graphic = graphics_.back();
    graphic.primitiveCount = int(primitives_.size()) - graphic.firstPrimitive;
    for (int i = graphic.firstPrimitive; i < int(primitives_.size()); ++i)
        graphic.bounds = Union(graphic.bounds, primitives_[std::size_t(i)].bounds);
    graphic.hash = open_.value();
    HashShape(graphic, openShape_);
}

// Only unscaled copies are moved with the window's picture: what one draws at pixels moved by
// whole pixels is what it drew, moved, cut by the stage's edge or not. Fills, turned copies and
// triangles are placed by fractions, and a stretched copy that the stage's edge cuts is
// sampled from where the cut falls.
void DrawList::HashShape(DrawnGraphic& graphic, DrawnState shape) const {
    const SDL_Point origin{graphic.bounds.x, graphic.bounds.y};
    const auto relative = [&](SDL_Rect r) {
        return SDL_RectEmpty(&r) ? SDL_Rect{} : SDL_Rect{r.x - origin.x, r.y - origin.y, r.w, r.h};
    };
    graphic.movable = true;
    for (int i = graphic.firstPrimitive; i < graphic.firstPrimitive + graphic.primitiveCount; ++i) {
        const Primitive& p = primitives_[std::size_t(i)];
        if (p.kind != Primitive::Kind::Copy) graphic.movable = false;
        shape.Add(p.kind);
        shape.Add(p.blend);
        shape.Add(p.tint);
        shape.Add(p.texture);
        shape.Add(p.source);
        shape.Add(relative(p.pixels));
        shape.Add(relative(p.bounds));
        shape.Add(relative(p.cover));
    }
    shape.Add(graphic.bounds.w);
    shape.Add(graphic.bounds.h);
    graphic.shape = shape.value();
}

// Field by field: the structure's padding holds no defined bytes.
void DrawList::Hash(const Primitive& p) {
    open_.Add(p.kind);
    open_.Add(p.blend);
    open_.Add(p.tint);
    open_.Add(p.texture);
    open_.Add(p.source);
    open_.Add(p.pixels);
    open_.Add(p.target);
    open_.Add(p.angle);
    open_.Add(p.flip);
    for (int i = 0; i < p.vertexCount; ++i) {
        const SDL_Vertex& v = vertices_[std::size_t(p.firstVertex + i)];
        open_.Add(v.position);
        open_.Add(v.color);
        open_.Add(v.tex_coord);
    }
}

void DrawList::Replay(SDL_Renderer& renderer, const SDL_Rect& clip, SDL_Color background, bool software) {
    // The opaque primitives over the clip; from the last that covers it whole, what lies under
    // is not drawn at all.
    covering_.clear();
    for (int i = 0; i < int(primitives_.size()); ++i)
        if (SDL_HasIntersection(&primitives_[std::size_t(i)].cover, &clip)) covering_.push_back(i);
    std::size_t first = 0;
    for (std::size_t k = covering_.size(); k > 0; --k)
        if (Contains(primitives_[std::size_t(covering_[k - 1])].cover, clip)) {
            first = std::size_t(covering_[k - 1]);
            break;
        }
    SDL_RenderSetClipRect(&renderer, &clip);
    if (first == 0) FillBackground(renderer, clip, background);
    for (std::size_t i = first; i < primitives_.size(); ++i) {
        const Primitive& primitive = primitives_[i];
        SDL_Rect shown;
        if (!SDL_IntersectRect(&primitive.bounds, &clip, &shown)) continue;
        const bool hidden = std::any_of(covering_.begin(), covering_.end(), [&](int k) {
            return std::size_t(k) > i && Contains(primitives_[std::size_t(k)].cover, shown);
        });
        if (hidden) continue;
        // A copy or fill is cut exactly where it is clipped: leave out the edges that later
        // opaque ones paint over (the sky under the hills, the hills under the meadow).
        const bool cut = (primitive.kind == Primitive::Kind::Copy || primitive.kind == Primitive::Kind::Fill) &&
                         TrimCovered(i, shown);
        if (cut && (shown.w <= 0 || shown.h <= 0)) continue;
        if (cut) SDL_RenderSetClipRect(&renderer, &shown);
        DrawPrimitive(renderer, primitive, vertices_.data(), software, cut ? shown : clip);
        if (cut) SDL_RenderSetClipRect(&renderer, &clip);
    }
}

// Shrinks shown by the later opaque primitives that span it across or down and cover one of its
// edges; true when it shrank.
bool DrawList::TrimCovered(std::size_t index, SDL_Rect& shown) const {
    bool trimmed = false;
    for (bool again = true; again && shown.w > 0 && shown.h > 0;) {
        again = false;
        for (const int k : covering_) {
            if (std::size_t(k) <= index) continue;
            const SDL_Rect& c = primitives_[std::size_t(k)].cover;
            const int right = shown.x + shown.w, bottom = shown.y + shown.h;
            if (c.x <= shown.x && c.x + c.w >= right) {  // across it
                if (c.y <= shown.y && c.y + c.h > shown.y) shown.h = bottom - (shown.y = c.y + c.h), again = true;
                else if (c.y < bottom && c.y + c.h >= bottom) shown.h = c.y - shown.y, again = true;
            } else if (c.y <= shown.y && c.y + c.h >= bottom) {  // down it
                if (c.x <= shown.x && c.x + c.w > shown.x) shown.w = right - (shown.x = c.x + c.w), again = true;
                else if (c.x < right && c.x + c.w >= right) shown.w = c.x - shown.x, again = true;
            }
            if (shown.w <= 0 || shown.h <= 0) break;
        }
        trimmed = trimmed || again;
    }
    return trimmed;
}

// The background where no opaque primitive covers the clip: the clip less each cover, as long as
// the pieces stay few.
void DrawList::FillBackground(SDL_Renderer& renderer, const SDL_Rect& clip, SDL_Color background) {
    constexpr std::size_t kMostPieces = 16;
    pieces_.assign(1, clip);
    for (const int k : covering_) {
        const SDL_Rect& cover = primitives_[std::size_t(k)].cover;
        for (std::size_t p = 0; p < pieces_.size() && pieces_.size() < kMostPieces;) {
            SDL_Rect overlap;
            if (!SDL_IntersectRect(&pieces_[p], &cover, &overlap)) {
                ++p;
                continue;
            }
            // The piece less the overlap: the bands above and below it, the parts left and right.
            const SDL_Rect piece = pieces_[p];
            pieces_[p] = pieces_.back();
            pieces_.pop_back();
            const int bottom = piece.y + piece.h, overlapBottom = overlap.y + overlap.h;
            const SDL_Rect rest[4] = {
                {piece.x, piece.y, piece.w, overlap.y - piece.y},
                {piece.x, overlapBottom, piece.w, bottom - overlapBottom},
                {piece.x, overlap.y, overlap.x - piece.x, overlap.h},
                {overlap.x + overlap.w, overlap.y, piece.x + piece.w - overlap.x - overlap.w, overlap.h},
            };
            for (const SDL_Rect& r : rest)
                if (r.w > 0 && r.h > 0) pieces_.push_back(r);
        }
    }
    if (pieces_.empty()) return;
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer, background.r, background.g, background.b, background.a);
    SDL_RenderFillRects(&renderer, pieces_.data(), int(pieces_.size()));
}

void DrawPrimitive(SDL_Renderer& renderer, const Primitive& p, const SDL_Vertex* vertices, bool software,
                   const SDL_Rect& clip) {
    SDL_Texture* const texture = p.texture;
    if (texture) {
        SDL_SetTextureColorMod(texture, p.tint.r, p.tint.g, p.tint.b);
        SDL_SetTextureAlphaMod(texture, p.tint.a);
        SDL_SetTextureBlendMode(texture, p.blend);
    }
    switch (p.kind) {
        case Primitive::Kind::Fill:
            SDL_SetRenderDrawBlendMode(&renderer, p.blend);
            SDL_SetRenderDrawColor(&renderer, p.tint.r, p.tint.g, p.tint.b, p.tint.a);
            SDL_RenderFillRectF(&renderer, &p.target);
            break;
        case Primitive::Kind::Copy: SDL_RenderCopy(&renderer, texture, &p.source, &p.pixels); break;
        case Primitive::Kind::CopyF:
            // Scaled by the renderer until a copy at this size exists (the first frame that draws
            // it, also after the textures were freed at rest). The software renderer truncates a
            // fractional place and size each on its own, which left a pixel's gap between the
            // parts of a sliced picture: it draws at the rounded edges instead.
            if (!software) SDL_RenderCopyF(&renderer, texture, &p.source, &p.target);
            else if (!SharpCopy(renderer, p, clip)) SDL_RenderCopy(&renderer, texture, &p.source, &p.pixels);
            break;
        case Primitive::Kind::Turned: {
            if (!software) {
                SDL_RenderCopyExF(&renderer, texture, &p.source, &p.target, p.angle, nullptr, p.flip);
                break;
            }
            // The software renderer turns a smoothed picture several times slower than a sharp
            // one, and a turning picture is a moving one, where the difference does not show.
            if (SharpCopy(renderer, p, clip)) break;
            SDL_ScaleMode mode = SDL_ScaleModeLinear;
            SDL_GetTextureScaleMode(texture, &mode);
            SDL_RenderFlush(&renderer);  // copies queued before are drawn in their own mode
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
            SDL_RenderCopyExF(&renderer, texture, &p.source, &p.target, p.angle, nullptr, p.flip);
            SDL_RenderFlush(&renderer);
            SDL_SetTextureScaleMode(texture, mode);
            break;
        }
        case Primitive::Kind::Triangles:
            SDL_SetRenderDrawBlendMode(&renderer, p.blend);
            SDL_RenderGeometry(&renderer, texture, vertices + p.firstVertex, p.vertexCount, nullptr, 0);
            break;
    }
}

}  // namespace app::desktop
