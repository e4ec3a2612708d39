/*
 * Sets up an answer button with a letter or a word and links a press to its voice clip and the
 * task's own action.
 */
#include "letters/tasks/AnswerButton.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Utf8Text.h"
#include "letters/tasks/Converters.h"
#include "letters/tasks/TaskAssets.h"

namespace letters {

// Lets only the first initialization through: after a letter was assigned, a later letter or word
// call changes nothing.
bool AnswerButton::BeginInitialization() {
    if (initialized_) return false;
    initialized_ = true;
    if (!button) button = GetComponent<engine::Button>();
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!label) label = gameObject().GetComponentInChildren<engine::Text>(true);
    return true;
}

void AnswerButton::Show() {
    if (button) button->interactable = true;
    gameObject().SetActive(true);
}

void AnswerButton::InitializeButtonWithLetter(std::string_view letterToAssign) {
    if (!BeginInitialization()) return;
    // The clip uses the file-name form of the letter and the label the letter form, so the
    // argument goes through both converters.
    const std::string name = engine::utf8::ToLower(Converters::LetterToFilename(letterToAssign));
    if (audioSource) audioSource->SetClip(assets::Voice(assets::LetterClipName(name, assets::PhonicMode())));
    if (label) label->text = engine::utf8::ToLower(Converters::FilenameToLetter(letterToAssign));
    Show();
}

void AnswerButton::InitializeButtonWithWord(std::string_view wordToAssign) {
    if (!BeginInitialization()) return;
    // The text found under the upper-case key, put in lower case, is both the label and the clip
    // name.
    const std::string word = engine::utf8::ToLower(assets::Text(engine::utf8::ToUpper(wordToAssign)));
    if (audioSource) audioSource->SetClip(assets::Voice(word));
    if (label) label->text = word;
    Show();
}

void AnswerButton::PlayAudio() {
    if (audioSource && audioSource->clip() && !audioSource->isPlaying()) audioSource->Play();
}

void AnswerButton::AssignOnClickListener(std::function<void()> onClickListener, bool removeListenersFirst) {
    // May be called before initialization, so the button is looked up here too.
    if (!button) button = GetComponent<engine::Button>();
    if (!button) return;
    // Also drops an earlier PlayAudio listener, which is why it is added again below.
    if (removeListenersFirst) button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { PlayAudio(); }, this);
    button->onClick.AddListener(std::move(onClickListener), this);
}

}  // namespace letters
