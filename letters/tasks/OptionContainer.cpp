/*
 * Builds one option from a word key: the picture comes from the key, while slot and bubble share
 * the first letter of its localised text. Slots compare letters, not containers, so options with
 * the same initial accept each other's bubbles.
 */
#include "letters/tasks/OptionContainer.h"

#include "core/Draggable.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Utf8Text.h"
#include "letters/tasks/TaskAssets.h"

namespace letters {

void OptionContainer::InitializeContainer(std::string_view word, std::function<void()> correctAnswerMethod,
                                          std::function<void()> wrongAnswerMethod) {
    if (image) image->InitializeImage(word);
    const std::string initial = engine::utf8::FirstCharacter(assets::Text(word));
    if (letterButton) letterButton->InitializeButtonWithCharacter(initial);
    if (letterSlot) letterSlot->InitializeSlot(initial, std::move(correctAnswerMethod), std::move(wrongAnswerMethod), false);
    // Comes after the bubble has received its letter, since the ghost copies the bubble's picture.
    if (letterButton)
        if (auto* draggable = letterButton->GetComponent<core::Draggable>()) {
            draggable->Initialize();
            draggable->AlignGhost();
        }
}

}  // namespace letters
