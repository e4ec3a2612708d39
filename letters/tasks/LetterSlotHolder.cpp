/*
 * ControlSlotNumber checks and stores the word length, and GetActiveSlotList derives the slots
 * from that stored number, for the switching here as well as for outside callers. Until a valid
 * length has been stored the list is empty, and a rejected length leaves the earlier one in force.
 */
#include "letters/tasks/LetterSlotHolder.h"

#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"

namespace letters {

// Indices count from zero, so 3 is the middle of seven; three letters take {2, 3, 4}, the third to
// fifth slots.
std::vector<int> LetterSlotHolder::MainRowSlots(int n) {
    switch (n) {
        case 1: return {3};
        case 2: return {3, 4};
        case 3: return {2, 3, 4};
        case 5: return {1, 2, 3, 4, 5};
        case 6: return {1, 2, 3, 4, 5, 6};
        default: return {};
    }
}

void LetterSlotHolder::ControlSlotNumber(int activeSlots) {
    const int length = static_cast<int>(letterSlots.size());
    if (activeSlots < 1 || activeSlots > length) {
        engine::LogError("LETTERSLOT HOLDER ERROR: {} is not a valid number. Holder has {} slots.", activeSlots,
                         length);
        return;
    }
    activeSlots_ = activeSlots;
    if (activeSlots == length) return;
    // Both rows go dark first, so neither slots of an earlier length nor the other row stay
    // visible beside the new ones.
    for (const auto* row : {&letterSlots, &letterSlots4LetterMode})
        for (const auto& slot : *row)
            if (slot) slot->gameObject().SetActive(false);
    for (const auto& slot : GetActiveSlotList())
        if (slot) slot->gameObject().SetActive(true);
}

std::vector<engine::Ref<LetterSlot>> LetterSlotHolder::GetActiveSlotList() const {
    if (activeSlots_ < 1) return {};
    if (activeSlots_ >= static_cast<int>(letterSlots.size())) return letterSlots;
    if (activeSlots_ == 4) return letterSlots4LetterMode;
    std::vector<engine::Ref<LetterSlot>> slots;
    // Indices beyond a shorter main row are dropped: with four slots, a three-letter word gets
    // indices 2 and 3 only.
    for (const int index : MainRowSlots(activeSlots_))
        if (index < static_cast<int>(letterSlots.size())) slots.push_back(letterSlots[static_cast<std::size_t>(index)]);
    return slots;
}

}  // namespace letters
