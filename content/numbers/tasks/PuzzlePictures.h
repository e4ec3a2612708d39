#pragma once
// The puzzles' pictures in the task-object atlas: the number n (1 to 20) as "<word>_puzzle"
// (its spoken name, "seven", before the "_") and its pieces "<word>_piece1" ... in reading
// order. tools/draw-number-task-pictures.py draws them with the same cut.

#include <string>

namespace content::numbertasks {

inline constexpr int kPuzzleCount = 20;

struct PuzzleCut {
    int columns;
    int rows;
    float cell;  // canvas pixels of one piece
};

// 2 x 2 pieces for one digit, 3 x 2 for two.
PuzzleCut CutOf(int number);
// "one" ... "twenty".
std::string PuzzleWord(int number);
std::string PuzzlePictureName(int number);
std::string PuzzlePieceName(int number, int piece);

}  // namespace content::numbertasks
