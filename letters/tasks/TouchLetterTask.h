#pragma once
// Match a letter to its written form.
//   normal mode:  a letter bubble falls again and again (from a random start column back to
//                 the start height) over four lower-case answer buttons; the right button
//                 stops the fall and bursts the bubble, whose burst end runs
//                 HandleCorrectAnswerPress
//   phonic mode:  no bubble; the voice says the task and the letter's sound; the right button
//                 hides the wrong ones and answers at once (PhoneticModeCorrectAnswerAnimation)
//   HandleCorrectAnswerPress: GameManager.AddCorrectAnswer(TouchLetterTask, 1), base right answer
//   wrong button: base wrong answer; the bubble keeps falling

#include "letters/LetterloopBaseTask.h"
#include "letters/OptionList.h"
#include "letters/tasks/AnswerButtonHolder.h"
#include "letters/tasks/AnswerChoice.h"
#include "letters/tasks/LetterButton.h"

#include <string>
#include <vector>

namespace letters {

class TouchLetterTask : public LetterloopBaseTask {
public:
    // --- Layout configuration
    engine::Ref<LetterButton> questionButton;
    engine::Ref<AnswerButtonHolder> answerButtons;  // hidden at first
    std::vector<int> questionButtonXStartPositions;
    int questionButtonStartYPosition = 0;
    int questionButtonEndYPosition = 0;
    float questionButtonFallSpeed = 1.0f;

    void InitializeTask(const OptionList* optionList) override;
    LetterloopTaskType GetTaskType() const override { return LetterloopTaskType::TouchLetterTask; }
    void StartTask() override;
    void ControlQuestionButtonMove(bool moveButton);
    void PhoneticModeCorrectAnswerAnimation();
    void HandleCorrectAnswerPress();
    void HandleWrongAnswerPress();

    bool questionButtonIsMoving() const { return questionButtonIsMoving_; }
    AnswerButton* correctAnswerButton() const { return choice_.right(); }
    const std::string& correctAnswer() const { return correctAnswer_; }

    void Start() override;
    void Update() override;

private:
    std::vector<std::string> answers_;
    std::string correctAnswer_;
    OptionList optionListInUse_;
    bool questionButtonIsMoving_ = false;
    bool phonicMode_ = false;
    AnswerChoice<AnswerButton> choice_;
};

}  // namespace letters
