#include "app/desktop/ChangedRects.h"

#include <algorithm>

namespace app::desktop {
namespace {

long long Area(const SDL_Rect& r) { return (long long)r.w * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

// Two rectangles are drawn as one when they overlap or their union is not much larger than
// both: each rectangle costs a pass over the frame's primitives.
bool WorthMerging(const SDL_Rect& a, const SDL_Rect& b) {
    constexpr long long kSpare = 64 * 64;
    return SDL_HasIntersection(&a, &b) || Area(Union(a, b)) <= Area(a) + Area(b) + kSpare;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

void ChangedRects::Find(const DrawList& before, const DrawList& now, const SDL_Rect& stage, std::vector<SDL_Rect>& out) {
    out.clear();
    out_ = &out;
    stage_ = stage;
    const auto& old = before.graphics();
    index_.clear();
    for (int i = 0; i < int(old.size()); ++i) index_.emplace_back(old[std::size_t(i)].id, i);
    std::sort(index_.begin(), index_.end());
    matched_.assign(old.size(), 0);

    // A graphic is unchanged when it was drawn before with the same hash and bounds, and after
    // every unchanged graphic that is drawn before it now (so what lies over what is as it was).
    int lastUnchanged = -1;
    for (const DrawnGraphic& graphic : now.graphics()) {
        auto it = std::lower_bound(index_.begin(), index_.end(), std::pair<const void*, int>(graphic.id, -1));
        while (it != index_.end() && it->first == graphic.id && matched_[std::size_t(it->second)]) ++it;
        if (it == index_.end() || it->first != graphic.id) {
            Mark(graphic.bounds);
            continue;
        }
        const int was = it->second;
        const DrawnGraphic& previous = old[std::size_t(was)];
        matched_[std::size_t(was)] = 1;
        if (previous.hash == graphic.hash && SameRect(previous.bounds, graphic.bounds) && was > lastUnchanged) {
            lastUnchanged = was;
            continue;
        }
        Mark(previous.bounds);
        Mark(graphic.bounds);
    }
    for (std::size_t i = 0; i < old.size(); ++i)
        if (!matched_[i]) Mark(old[i].bounds);
}

void ChangedRects::Mark(const SDL_Rect& rect) {
    SDL_Rect r;
    if (!SDL_IntersectRect(&rect, &stage_, &r)) return;
    auto& rects = *out_;
    for (;;) {
        // Merged with whatever it overlaps or nearly meets, again with what the union then meets.
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t i = 0; i < rects.size(); ++i)
                if (WorthMerging(rects[i], r)) {
                    r = Union(rects[i], r);
                    rects[i] = rects.back();
                    rects.pop_back();
                    merged = true;
                    break;
                }
        }
        if (rects.size() < kMaxRects) break;
        // As many as are worth drawing apart: into the one it grows least.
        std::size_t best = 0;
        for (std::size_t i = 1; i < rects.size(); ++i)
            if (Area(Union(rects[i], r)) - Area(rects[i]) < Area(Union(rects[best], r)) - Area(rects[best])) best = i;
        r = Union(rects[best], r);
        rects[best] = rects.back();
        rects.pop_back();
    }
    rects.push_back(r);
}

}  // namespace app::desktop
