#pragma once
// Where two frames' drawings differ: the window rectangles holding every graphic that appeared,
// went, changed (its state or its primitives: DrawList.h) or moved in the drawing order, at the
// place it had and the place it has. Merged so that none overlap (a graphic that is drawn anew
// then lies whole inside one rectangle, so its stretched or turned copy is drawn unclipped, as
// in a whole frame), and few: too many are merged into their bounding box.

#include "app/desktop/DrawList.h"

#include <utility>
#include <vector>

namespace app::desktop {

class ChangedRects {
public:
    static constexpr std::size_t kMaxRects = 24;

    // Writes the rectangles, within the stage, over out; empty when the two draw the same.
    void Find(const DrawList& before, const DrawList& now, const SDL_Rect& stage, std::vector<SDL_Rect>& out);

private:
    void Mark(const SDL_Rect& rect);

    std::vector<std::pair<const void*, int>> index_;  // before's graphics by id
    std::vector<char> matched_;                      // before's graphics found in now
    SDL_Rect stage_{};
    std::vector<SDL_Rect>* out_ = nullptr;
};

}  // namespace app::desktop
