#pragma once
// The kinds of memory cards. The localised text of a kind's name (section "Letterloop") is the
// name of its sprite in the card atlas, which begins with the card's letter and "_".

#include <array>
#include <string_view>

namespace letters {

enum class MemoryCardType : int {
    A_WORD_TEXT = 0, E_WORD_TEXT, B_WORD_TEXT, D_WORD_TEXT, K_WORD_TEXT, L_WORD_TEXT, S_WORD_TEXT, T_WORD_TEXT,
    P_WORD_TEXT
};

inline constexpr std::array<std::string_view, 9> kMemoryCardTypeNames{
    "A_WORD_TEXT", "E_WORD_TEXT", "B_WORD_TEXT", "D_WORD_TEXT", "K_WORD_TEXT",
    "L_WORD_TEXT", "S_WORD_TEXT", "T_WORD_TEXT", "P_WORD_TEXT",
};

}  // namespace letters
