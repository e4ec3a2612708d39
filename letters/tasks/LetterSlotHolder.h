#pragma once
// The slot rows of a word: a main row of seven and a row of four for four-letter words.
// ControlSlotNumber(n) shows the slots an n-letter word uses, centred on the main row (two and
// six letters sit half a slot off the centre); GetActiveSlotList() returns them in reading order.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "letters/tasks/LetterSlot.h"

#include <vector>

namespace letters {

class LetterSlotHolder : public engine::Component {
public:
    // --- Layout configuration, in reading order
    std::vector<engine::Ref<LetterSlot>> letterSlots;             // the main row (seven)
    std::vector<engine::Ref<LetterSlot>> letterSlots4LetterMode;  // the four-letter row

    const std::vector<engine::Ref<LetterSlot>>& LetterSlots() const { return letterSlots; }
    int activeSlots() const { return activeSlots_; }

    void ControlSlotNumber(int activeSlots);
    std::vector<engine::Ref<LetterSlot>> GetActiveSlotList() const;

private:
    // Main-row indices used by a word of n letters (not 4, not the whole row).
    static std::vector<int> MainRowSlots(int n);

    int activeSlots_ = 0;
};

}  // namespace letters
