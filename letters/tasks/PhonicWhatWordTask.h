#pragma once
// Three pictures, each with an empty slot for its word's first letter; the child drags each
// letter bubble (heard by its sound) to its picture.
//   right drop:  CorrectAnswerCheck: the "right" sound; once every slot is filled,
//                GameManager.AddCorrectAnswer(PhonicWhatWordTask, filled slots) and the base
//                right answer
//   wrong drop:  base wrong answer; the bubble flies home

#include "letters/LetterloopBaseTask.h"
#include "letters/OptionList.h"
#include "letters/tasks/OptionContainer.h"

#include <string>
#include <vector>

namespace letters {

class PhonicWhatWordTask : public LetterloopBaseTask {
public:
    // --- Layout configuration
    engine::Ref<OptionContainerHolder> optionContainers;
    const engine::AudioClip* rightAnswerSound = nullptr;  // the sound effect "right" when unset

    void InitializeTask(const OptionList* optionList) override;
    LetterloopTaskType GetTaskType() const override { return LetterloopTaskType::PhonicWhatWordTask; }
    void StartTask() override;
    void CorrectAnswerCheck();
    void HandleCorrectAnswerPress();
    void HandleWrongAnswerPress();

    const std::vector<engine::Ref<LetterSlot>>& optionContainerLetterSlots() const { return letterSlots_; }
    const std::vector<engine::Ref<LetterButton>>& optionContainerLetterButtons() const { return letterButtons_; }

    void Start() override;

private:
    std::vector<std::string> answers_;
    std::vector<engine::Ref<LetterSlot>> letterSlots_;
    std::vector<engine::Ref<LetterButton>> letterButtons_;
};

}  // namespace letters
