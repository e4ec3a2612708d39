/*
 * InitializeSlot gives the slot its letter, its picture and the two actions, and decides whether
 * it begins open or filled. From then on correctLetterSet_ steers everything: while it is set,
 * drops are ignored and pressing shows no hint. OnDrop looks for a LetterButton on the dragged
 * object and leaves the verdict to CompareLetters, which also sets the flag. The flag is set
 * before the right-answer action runs, so an action that counts the filled slots already counts
 * this one.
 */
#include "letters/tasks/LetterSlot.h"

#include "core/Draggable.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Utf8Text.h"
#include "letters/tasks/Converters.h"
#include "letters/tasks/LetterButton.h"
#include "letters/tasks/TaskAssets.h"

#include <algorithm>

namespace letters {

int LetterSlot::CountCorrectLettersSet(const std::vector<engine::Ref<LetterSlot>>& slots) {
    // An empty reference counts as unfilled, so a caller comparing the result with the size of the
    // list never finds a list with a gap complete.
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const auto& s) { return s && s->CorrectLetterSet(); }));
}

void LetterSlot::TakeMissingReferences() {
    if (!label) label = gameObject().GetComponentInChildren<engine::Text>(true);
    // The search starts at each child in turn, so an Image on the slot's own object is not taken.
    // This matters because the picture's object is switched off while the slot is open.
    if (!answerSprite)
        for (const auto& child : gameObject().children())
            if (auto* image = child->GetComponentInChildren<engine::Image>(true)) {
                answerSprite = image;
                break;
            }
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void LetterSlot::Awake() { TakeMissingReferences(); }

void LetterSlot::Start() {
    ShowLabel(false);
    if (audioSource && !audioSource->clip()) audioSource->SetClip(assets::Sfx("right"));
}

void LetterSlot::ShowLabel(bool shown) {
    if (label) label->gameObject().SetActive(shown);
}

void LetterSlot::InitializeSlot(std::string_view letterToAssign, std::function<void()> correctAnswerMethod,
                                std::function<void()> wrongAnswerMethod, bool initializeAsCompleted) {
    // Set-up does not depend on Awake having run; references that are already there are kept.
    TakeMissingReferences();
    value_ = Converters::LetterToFilename(letterToAssign);
    if (label) label->text = engine::utf8::ToUpper(letterToAssign);
    ShowLabel(false);
    if (answerSprite) answerSprite->sprite = assets::LetterSprite(assets::LetterSpriteName(value_));
    correctAnswerMethod_ = std::move(correctAnswerMethod);
    wrongAnswerMethod_ = std::move(wrongAnswerMethod);
    if (initializeAsCompleted) {
        correctLetterSet_ = true;
        if (answerSprite) answerSprite->gameObject().SetActive(true);
        // The action runs inside the set-up here, so it must cope with being called before the
        // caller has prepared its remaining slots.
        if (correctAnswerMethod_) correctAnswerMethod_();
    } else {
        correctLetterSet_ = false;
        if (answerSprite) answerSprite->gameObject().SetActive(false);
    }
}

bool LetterSlot::CompareLetters(const LetterButton& lb) {
    // A match has a side effect: it fills the slot. A filled slot answers false even to its own
    // letter, which is why OnDrop tests the flag first; otherwise such a drop would run the
    // wrong-answer action.
    if (correctLetterSet_ || !engine::utf8::EqualsIgnoreCase(lb.Letter, value_)) return false;
    correctLetterSet_ = true;
    if (answerSprite) answerSprite->gameObject().SetActive(true);
    return true;
}

void LetterSlot::OnDrop(engine::PointerEventData& eventData) {
    auto* dragged = eventData.pointerDrag.get();
    if (!dragged || correctLetterSet_) return;
    auto* letter = dragged->GetComponent<LetterButton>();
    if (!letter) return;
    if (CompareLetters(*letter)) {
        if (auto* draggable = dragged->GetComponent<core::Draggable>()) draggable->Deactivate(false);
        if (audioSource && audioSource->clip()) audioSource->Play();
        if (correctAnswerMethod_) correctAnswerMethod_();
    } else if (wrongAnswerMethod_) {
        wrongAnswerMethod_();
    }
}

void LetterSlot::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (!correctLetterSet_) ShowLabel(true);
}

// Hides without testing the flag, since the slot may have been filled after the press that showed
// the hint.
void LetterSlot::OnPointerUp(engine::PointerEventData& /*eventData*/) { ShowLabel(false); }

}  // namespace letters
