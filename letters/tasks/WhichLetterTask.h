#pragma once
// Find the asked letter among three, four or five bubbles (one holder per difficulty).
//   InitializeTask: holder of the difficulty shown, option i on bubble i, description text with
//                   the letter, description clip followed by the letter's clip
//   right bubble:   burst sound + "DestroyButton" -> letter spoken -> burst ends ->
//                   HandleCorrectAnswerPress: GameManager.AddCorrectAnswer(WhichLetterTask, 1),
//                   base right answer
//   wrong bubble:   HandleWrongAnswerPress (base wrong answer) -> letter spoken; tap again freely

#include "letters/LetterloopBaseTask.h"
#include "letters/OptionList.h"
#include "letters/tasks/LetterButtonHolder.h"

#include <string>
#include <vector>

namespace letters {

class WhichLetterTask : public LetterloopBaseTask {
public:
    // --- Layout configuration: holders of three, four and five bubbles, hidden at first
    engine::Ref<LetterButtonHolder> letterButtonsEasy;
    engine::Ref<LetterButtonHolder> letterButtonsMedium;
    engine::Ref<LetterButtonHolder> letterButtonsHard;

    void InitializeTask(const OptionList* optionList) override;
    LetterloopTaskType GetTaskType() const override { return LetterloopTaskType::WhichLetterTask; }
    void HandleCorrectAnswerPress();
    void HandleWrongAnswerPress();

    void Start() override;

    LetterButtonHolder* letterButtons() const { return letterButtons_.get(); }
    const std::string& correctAnswer() const { return correctAnswer_; }

private:
    engine::Ref<LetterButtonHolder> letterButtons_;
    std::vector<std::string> answers_;
    std::string correctAnswer_;
    OptionList optionListInUse_;
    bool phonicMode_ = false;
};

}  // namespace letters
