#pragma once
// An ordered set of letter bubbles of a layout: a task gives option i to bubble i.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "letters/tasks/LetterButton.h"

#include <vector>

namespace letters {

class LetterButtonHolder : public engine::Component {
public:
    std::vector<engine::Ref<LetterButton>> letterButtons;  // layout configuration, in order

    const std::vector<engine::Ref<LetterButton>>& LetterButtons() const { return letterButtons; }
};

}  // namespace letters
