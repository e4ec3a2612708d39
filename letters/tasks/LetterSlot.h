#pragma once
// A place in a word for one letter. A letter bubble dropped on an open slot is compared with
// the slot's letter (file names, without regard to case): a match fills the slot (the letter's
// picture shows, the bubble is taken away, the slot's sound plays, the right-answer action
// runs); a mismatch runs the wrong-answer action and the bubble flies home by itself. A filled
// slot ignores drops. Pressing an open slot shows its letter as a hint until the finger lifts.

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace letters {

class LetterButton;

class LetterSlot : public engine::Component,
                   public engine::IDropHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
public:
    // --- Layout configuration (label: first text of the slot, answer image: first image of
    // its children, player: the slot's own; its clip is the sound effect "right" when the
    // layout gives none)
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> answerSprite;
    engine::Ref<engine::AudioSource> audioSource;

    bool CorrectLetterSet() const { return correctLetterSet_; }
    // How many of the slots are filled with their letter.
    static int CountCorrectLettersSet(const std::vector<engine::Ref<LetterSlot>>& slots);
    const std::string& value() const { return value_; }

    void InitializeSlot(std::string_view letterToAssign, std::function<void()> correctAnswerMethod,
                        std::function<void()> wrongAnswerMethod, bool initializeAsCompleted);
    bool CompareLetters(const LetterButton& lb);

    void OnDrop(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Awake() override;
    void Start() override;

private:
    void TakeMissingReferences();
    void ShowLabel(bool shown);

    std::string value_;
    bool correctLetterSet_ = false;
    std::function<void()> correctAnswerMethod_;
    std::function<void()> wrongAnswerMethod_;
};

}  // namespace letters
