#pragma once
// Base of every letters task and of the shop. The round driver (GameManager) calls, in order:
//   InitializeTask(options)   right after creating the task from "Tasks/<TypeName>"; the task
//                             calls LetterloopBaseTask::InitializeTask first (TaskSetup: the
//                             touch blocker shows), then reads the options
//   Activate()                when the train leaves for the task
//   StartTask()               when the train has arrived: blocker hidden, description spoken
//   Deactivate()              after the train has left the task again
// The task itself reports each wrong answer with OnWrongAnswer() and the solution once with
// OnCorrectAnswer(); this base turns them into points, money, fireworks, mistakes, the
// character's reaction, the wrong-answer picture and the move to the next task. After the right
// answer (reported, or chosen: core::BaseTask::RightAnswerChosen) reports change nothing.
//
// Options: `optionList` is null for the tasks that take none (memory, drag letters, shop).
// The pointed-to list lives only for the call: copy what you keep.
// The wrong-answer picture (2 seconds per wrong answer) is timed on the driver, so a task left
// behind by a move does not leave it on screen.
//
//   class WhichLetterTask : public letters::LetterloopBaseTask {
//       void InitializeTask(const letters::OptionList* optionList) override {
//           LetterloopBaseTask::InitializeTask(optionList);
//           ...  // optionList->MemberList(), optionList->CorrectAnswer()
//       }
//       LetterloopTaskType GetTaskType() const override { return LetterloopTaskType::WhichLetterTask; }
//   };

#include "core/BaseTask.h"
#include "core/Enums.h"
#include "letters/OptionList.h"

namespace letters {

class LetterloopBaseTask : public core::BaseTask {
public:
    using LetterloopTaskType = quarn::enums::LetterloopTaskType;

    void RepeatTaskDescriptionAudio() override;

    virtual void InitializeTask(const OptionList* optionList);
    virtual LetterloopTaskType GetTaskType() const { return LetterloopTaskType::None; }

protected:
    void PlayTaskAudio() override;
    void ReactToCorrectAnswer() override;
    void ReactToWrongAnswer() override;
    // Counts `correctAnswers` right answers of this task's type on the driver, then the base
    // right answer; nothing once the task has reported its right answer.
    void CountCorrectAnswers(int correctAnswers);
    // Counts a mistake (at most MAX_MISTAKES_PER_TASK per task in the round's counts, each one
    // towards a lower difficulty), with no voice stopped and no wrong-answer picture.
    void CountMistake();
};

}  // namespace letters
