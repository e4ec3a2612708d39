#pragma once
// Where two frames' drawings differ: the window rectangles holding every graphic that appeared,
// went, changed (its state or its primitives: DrawList.h) or moved in the drawing order, at the
// place it had and the place it has. Merged so that none overlap (a graphic that is drawn anew
// then lies whole inside one rectangle, so its stretched or turned copy is drawn unclipped, as
// in a whole frame), and few: too many are merged into their bounding box.
//
// When much of the stage moved by one offset between the two (the scenery sliding from task to
// task), the window's picture can be moved by it instead: the graphics that moved so with the
// same shape (DrawnGraphic::shape) are then unchanged, and the rectangles are those of the rest,
// at the place they had, moved, and have, and the strip the move uncovers.

#include "app/desktop/DrawList.h"

#include <utility>
#include <vector>

namespace app::desktop {

class ChangedRects {
public:
    static constexpr std::size_t kMaxRects = 24;

    // Writes the rectangles, within the stage, over out; empty when the two draw the same.
    // Returns the offset by which the stage's picture is to be moved before they are drawn
    // ({0, 0}: not moved; never other when mayMove is false).
    SDL_Point Find(const DrawList& before, const DrawList& now, const SDL_Rect& stage, bool mayMove,
                   std::vector<SDL_Rect>& out);

private:
    SDL_Point ChooseMove(const DrawList& before, const DrawList& now);
    void Mark(const SDL_Rect& rect);

    std::vector<std::pair<const void*, int>> index_;  // before's graphics by id
    std::vector<char> matched_;                      // before's graphics found in now
    std::vector<int> was_;                           // now's graphics: their index in before, or -1
    std::vector<std::pair<SDL_Point, long long>> moves_;  // offsets and the area moved by each
    SDL_Rect stage_{};
    std::vector<SDL_Rect>* out_ = nullptr;
};

}  // namespace app::desktop
