#pragma once
// A button that shows a letter or a word as text and speaks it. A click first starts the
// button's own clip (unless it already plays), then runs the task's listener. A button is
// filled once in its life: later initialisations change nothing.
//
//   button.InitializeButtonWithLetter("g1");   // Russian: label "ж", clip "g1"
//   button.InitializeButtonWithWord("COW");    // label and clip: the localised word, lower case
//   button.AssignOnClickListener([this] { Wrong(); }, true);

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string_view>

namespace letters {

class AnswerButton : public engine::Component {
public:
    // --- Layout configuration (button and player from the own object, label from the children)
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::AudioSource> audioSource;

    engine::Button* Button() const { return button.get(); }
    bool initialized() const { return initialized_; }

    void InitializeButtonWithLetter(std::string_view letterToAssign);
    void InitializeButtonWithWord(std::string_view wordToAssign);
    void PlayAudio();
    void AssignOnClickListener(std::function<void()> onClickListener, bool removeListenersFirst);

private:
    // False when the button was filled before.
    bool BeginInitialization();
    void Show();

    bool initialized_ = false;
};

}  // namespace letters
