#pragma once
// An ordered set of answer buttons of a layout: a task gives option i to button i.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "letters/tasks/AnswerButton.h"

#include <vector>

namespace letters {

class AnswerButtonHolder : public engine::Component {
public:
    std::vector<engine::Ref<AnswerButton>> answerButtons;  // layout configuration, in order

    const std::vector<engine::Ref<AnswerButton>>& AnswerButtons() const { return answerButtons; }
};

}  // namespace letters
