#include "app/desktop/ChangedRects.h"

#include <algorithm>
#include <cstdlib>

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

SDL_Point ChangedRects::Find(const DrawList& before, const DrawList& now, const SDL_Rect& stage, bool mayMove,
                             std::vector<SDL_Rect>& out) {
    out.clear();
    out_ = &out;
    stage_ = stage;
    const auto& old = before.graphics();
    const auto& fresh = now.graphics();
    index_.clear();
    for (int i = 0; i < int(old.size()); ++i) index_.emplace_back(old[std::size_t(i)].id, i);
    std::sort(index_.begin(), index_.end());
    matched_.assign(old.size(), 0);
    was_.assign(fresh.size(), -1);
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        auto it = std::lower_bound(index_.begin(), index_.end(), std::pair<const void*, int>(fresh[i].id, -1));
        while (it != index_.end() && it->first == fresh[i].id && matched_[std::size_t(it->second)]) ++it;
        if (it == index_.end() || it->first != fresh[i].id) continue;
        was_[i] = it->second;
        matched_[std::size_t(it->second)] = 1;
    }
    const SDL_Point move = mayMove ? ChooseMove(before, now) : SDL_Point{0, 0};
    const bool moved = move.x != 0 || move.y != 0;
    const auto movedBy = [&](SDL_Rect r) { return SDL_Rect{r.x + move.x, r.y + move.y, r.w, r.h}; };

    // A graphic is unchanged when it was drawn before with the same hash and bounds (or, when the
    // picture moves, the same shape at bounds moved with it), and after every unchanged graphic
    // that is drawn before it now (so what lies over what is as it was).
    int lastUnchanged = -1;
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        const DrawnGraphic& graphic = fresh[i];
        const int was = was_[i];
        if (was < 0) {
            Mark(graphic.bounds);
            continue;
        }
        const DrawnGraphic& previous = old[std::size_t(was)];
        const bool same = moved ? previous.movable && graphic.movable && previous.shape == graphic.shape &&
                                      SameRect(movedBy(previous.bounds), graphic.bounds)
                                : previous.hash == graphic.hash && SameRect(previous.bounds, graphic.bounds);
        if (same && was > lastUnchanged) {
            lastUnchanged = was;
            continue;
        }
        Mark(movedBy(previous.bounds));
        Mark(graphic.bounds);
    }
    for (std::size_t i = 0; i < old.size(); ++i)
        if (!matched_[i]) Mark(movedBy(old[i].bounds));
    if (moved) {  // what the move brings in from beyond the stage's edge
        const int right = stage.x + stage.w, bottom = stage.y + stage.h;
        if (move.x > 0) Mark({stage.x, stage.y, move.x, stage.h});
        if (move.x < 0) Mark({right + move.x, stage.y, -move.x, stage.h});
        if (move.y > 0) Mark({stage.x, stage.y, stage.w, move.y});
        if (move.y < 0) Mark({stage.x, bottom + move.y, stage.w, -move.y});
    }
    return move;
}

// The offset by which the largest area of movable graphics moved, each of the same shape at
// bounds moved by it; taken when that area is at least a quarter of the stage's and larger than
// what stayed in place (moving the picture costs about as much as copying the stage once).
SDL_Point ChangedRects::ChooseMove(const DrawList& before, const DrawList& now) {
    const auto& old = before.graphics();
    const auto& fresh = now.graphics();
    moves_.clear();
    long long still = 0;
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        if (was_[i] < 0) continue;
        const DrawnGraphic& graphic = fresh[i];
        const DrawnGraphic& previous = old[std::size_t(was_[i])];
        if (!graphic.movable || !previous.movable || graphic.shape != previous.shape ||
            graphic.bounds.w != previous.bounds.w || graphic.bounds.h != previous.bounds.h)
            continue;
        SDL_Rect shown;
        if (!SDL_IntersectRect(&graphic.bounds, &stage_, &shown)) continue;
        const SDL_Point offset{graphic.bounds.x - previous.bounds.x, graphic.bounds.y - previous.bounds.y};
        if (offset.x == 0 && offset.y == 0) {
            still += Area(shown);
            continue;
        }
        if (std::abs(offset.x) >= stage_.w || std::abs(offset.y) >= stage_.h) continue;
        auto it = std::find_if(moves_.begin(), moves_.end(),
                               [&](const auto& m) { return m.first.x == offset.x && m.first.y == offset.y; });
        if (it == moves_.end()) moves_.emplace_back(offset, Area(shown));
        else it->second += Area(shown);
    }
    const auto best = std::max_element(moves_.begin(), moves_.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    if (best == moves_.end() || best->second * 4 < Area(stage_) || best->second <= still) return {0, 0};
    return best->first;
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
