#pragma once
// Four pictures whose words start with four different letters: tap the one that starts with
// the asked letter.
//   right picture: wrong pictures hidden, right one locked and turning; the turn's end runs
//                  HandleCorrectAnswerPress: GameManager.AddCorrectAnswer(WhichWordTask, 1),
//                  base right answer
//   wrong picture: base wrong answer; the picture stays available

#include "letters/LetterloopBaseTask.h"
#include "letters/OptionList.h"
#include "letters/tasks/AnswerChoice.h"
#include "letters/tasks/ImageButtonHolder.h"

#include <string>
#include <vector>

namespace letters {

class WhichWordTask : public LetterloopBaseTask {
public:
    // --- Layout configuration
    engine::Ref<ImageButtonHolder> imageButtons;  // four pictures

    void InitializeTask(const OptionList* optionList) override;
    LetterloopTaskType GetTaskType() const override { return LetterloopTaskType::WhichWordTask; }
    void CorrectAnswerAnimation();
    void HandleCorrectAnswerPress();
    void HandleWrongAnswerPress();

    ImageButton* correctImageButton() const { return choice_.right(); }
    const std::string& correctAnswer() const { return correctAnswer_; }

    void Start() override;

private:
    std::vector<std::string> answers_;
    std::string correctAnswer_;
    OptionList optionListInUse_;
    AnswerChoice<ImageButton> choice_;
    bool phonicMode_ = false;
};

}  // namespace letters
