#pragma once
// One picture, three (four on Hard) written words: tap the word that names the picture.
//   right word: wrong words hidden, right word locked, the picture pulses; the pulse end runs
//               HandleCorrectAnswerPress: GameManager.AddCorrectAnswer(WhatWordTask, 1), base
//               right answer
//   wrong word: base wrong answer; the word stays available

#include "letters/LetterloopBaseTask.h"
#include "letters/OptionList.h"
#include "letters/tasks/AnimatedImage.h"
#include "letters/tasks/AnswerChoice.h"
#include "letters/tasks/AnswerButtonHolder.h"

#include <string>
#include <vector>

namespace letters {

class WhatWordTask : public LetterloopBaseTask {
public:
    // --- Layout configuration
    engine::Ref<AnimatedImage> askedWord;
    engine::Ref<AnswerButtonHolder> answerButtonsMedium;  // three buttons, Easy and Medium
    engine::Ref<AnswerButtonHolder> answerButtonsHard;    // four buttons

    void InitializeTask(const OptionList* optionList) override;
    LetterloopTaskType GetTaskType() const override { return LetterloopTaskType::WhatWordTask; }
    void CorrectAnswerAnimation();
    void HandleCorrectAnswerPress();
    void HandleWrongAnswerPress();

    AnswerButtonHolder* answerButtons() const { return answerButtons_.get(); }
    AnswerButton* correctAnswerButton() const { return choice_.right(); }
    const std::string& correctAnswer() const { return correctAnswer_; }

    void Start() override;

private:
    engine::Ref<AnswerButtonHolder> answerButtons_;
    std::vector<std::string> answers_;
    std::string correctAnswer_;
    OptionList optionListInUse_;
    AnswerChoice<AnswerButton> choice_;
};

}  // namespace letters
