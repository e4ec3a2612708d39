/*
 * Looks up the fixed task list of a round from difficulty and mode. It keeps no state and builds a
 * new list on each call, in the order of the entries. The counts in each of the six lists add up
 * to 10, so a change to one entry's count alters the round's length unless another makes up for
 * it.
 */
#include "letters/RoundTable.h"

namespace letters {

std::vector<RoundEntry> RoundTable(quarn::enums::GameDifficulty difficulty, bool phonicMode, std::string_view language) {
    using quarn::enums::GameDifficulty;
    using T = quarn::enums::LetterloopTaskType;
    switch (difficulty) {
        case GameDifficulty::Easy:
            if (phonicMode)
                return {{T::WhichLetterTask, 1, 5, 3}, {T::MemoryTask, 1, 1, 1}, {T::TouchLetterTask, 1, 5, 3},
                        {T::DragLettersTask, 1, 1, 3}};
            // The entries with the same type stay separate because their ranges differ. The counts
            // are 2 + 1 + 1 + 1 + 1 + 1 + 3 = 10.
            return {{T::WhichLetterTask, 1, 3, 2}, {T::WhichLetterTask, 1, 5, 1}, {T::MemoryTask, 1, 1, 1},
                    {T::TouchLetterTask, 1, 4, 1}, {T::TouchLetterTask, 1, 5, 1}, {T::TouchLetterTask, 1, 4, 1},
                    {T::DragLettersTask, 1, 1, 3}};
        case GameDifficulty::Medium:
            if (phonicMode)
                return {{T::PhonicWhatWordTask, 1, 20, 3}, {T::DragLettersTask, 1, 1, 3},
                        {T::TouchLetterTask, 1, language == "FI" ? 22 : 26, 2}, {T::WhichWordTask, 1, 36, 2}};
            return {{T::TouchLetterTask, 1, 12, 1}, {T::TouchLetterTask, 1, 11, 1}, {T::DragLettersTask, 1, 1, 3},
                    {T::WhichLetterTask, 1, 12, 2}, {T::WhatWordTask, 1, 19, 3}};
        case GameDifficulty::Hard:
            if (phonicMode)
                return {{T::PhonicWhatWordTask, 1, 20, 3}, {T::DragLettersTask, 1, 1, 3}, {T::WhichWordTask, 1, 36, 4}};
            return {{T::WhichLetterTask, 1, 25, 2}, {T::WhatWordTask, 1, 19, 3}, {T::DragLettersTask, 1, 1, 3},
                    {T::WhichWordTask, 1, 36, 2}};
    }
    return {};
}

}  // namespace letters
