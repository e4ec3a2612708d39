#pragma once
// The two-digit counter of the timed number games (right taps, pairs found): one more, the
// ones digit wrapping from 9 to 0 into the tens, both digits written to their labels.

#include "engine/ui/Text.h"

#include <string>

namespace numbers {

inline void CountOneMore(int& ones, int& tens, engine::Text* onesLabel, engine::Text* tensLabel) {
    if (ones == 9) {
        ones = 0;
        ++tens;
    } else {
        ++ones;
    }
    if (onesLabel) onesLabel->text = std::to_string(ones);
    if (tensLabel) tensLabel->text = std::to_string(tens);
}

// The clock hand's turn in degrees per second: one full turn in 50 seconds.
inline constexpr float kClockDegreesPerSecond = -7.2f;
inline constexpr float kGameSeconds = 50;

}  // namespace numbers
