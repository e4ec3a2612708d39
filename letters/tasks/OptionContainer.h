#pragma once
// One word option of the phonic what-word task: the word's picture, a slot for its first
// letter and a draggable bubble with that letter (spoken by its sound when a drag begins).

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "letters/tasks/AnimatedImage.h"
#include "letters/tasks/LetterButton.h"
#include "letters/tasks/LetterSlot.h"

#include <functional>
#include <string_view>
#include <vector>

namespace letters {

class OptionContainer : public engine::Component {
public:
    // --- Layout configuration
    engine::Ref<letters::AnimatedImage> image;
    engine::Ref<letters::LetterSlot> letterSlot;
    engine::Ref<letters::LetterButton> letterButton;

    letters::AnimatedImage* Image() const { return image.get(); }
    letters::LetterSlot* LetterSlot() const { return letterSlot.get(); }
    letters::LetterButton* LetterButton() const { return letterButton.get(); }

    void InitializeContainer(std::string_view word, std::function<void()> correctAnswerMethod,
                             std::function<void()> wrongAnswerMethod);
};

class OptionContainerHolder : public engine::Component {
public:
    std::vector<engine::Ref<OptionContainer>> optionContainers;  // layout configuration, in order

    const std::vector<engine::Ref<OptionContainer>>& OptionContainers() const { return optionContainers; }
};

}  // namespace letters
