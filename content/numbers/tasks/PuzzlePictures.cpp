/*
 * Turns a puzzle's number into its cut and its picture names, so the sprite list and the layout
 * that shows the sprites arrive at the same strings.
 */
#include "content/numbers/tasks/PuzzlePictures.h"

#include <array>

namespace content::numbertasks {

// The whole picture comes to 420 x 420 for one digit and 540 x 360 for two.
PuzzleCut CutOf(int number) { return number < 10 ? PuzzleCut{2, 2, 210} : PuzzleCut{3, 2, 180}; }

std::string PuzzleWord(int number) {
    static constexpr std::array<const char*, kPuzzleCount> kWords{
        "one",    "two",    "three",    "four",     "five",    "six",     "seven",
        "eight",  "nine",   "ten",      "eleven",   "twelve",  "thirteen", "fourteen",
        "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    // Numbers outside the table give an empty word, so 21 yields "_puzzle" rather than a read past
    // the end.
    return number >= 1 && number <= kPuzzleCount ? kWords[static_cast<std::size_t>(number - 1)] : std::string();
}

std::string PuzzlePictureName(int number) { return PuzzleWord(number) + "_puzzle"; }

std::string PuzzlePieceName(int number, int piece) { return PuzzleWord(number) + "_piece" + std::to_string(piece); }

}  // namespace content::numbertasks
