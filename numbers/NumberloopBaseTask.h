#pragma once
// Base of every number task and of the station. The round driver (NumberloopGameManager) calls,
// in order:
//   Initialize(initializer, arguments)  right after creating the task from its "Tasks/<Name>"
//                                       template: the task runs the initialiser of that name
//                                       (InitializeWhichNumberTask, min 1, max 5), which calls
//                                       InitializeTask(mode) first (TaskSetup: blocker shown)
//   Activate()                          the train leaves for the task
//   StartTask()                         the train has arrived: blocker hidden, description spoken
//   Deactivate()                        the train has left the task again
// The task reports each wrong answer with OnWrongAnswer() and its solution with
// OnCorrectAnswer() (core::BaseTask takes the first right answer only and no wrong one after it);
// this base turns them into the "Victory" sound, points, fireworks, mistakes,
// the character's cheer and the move to the next task. It never moves the train otherwise.
//
//   class CompareTask : public numbers::NumberloopBaseTask {
//   public:
//       void InitializeWhichNumberTask(int min, int max);   // throws std::invalid_argument on bad values
//       bool Initialize(std::string_view initializer, const numbers::TaskArguments& a) override {
//           if (initializer == "InitializeWhichNumberTask") InitializeWhichNumberTask(a.Int("min"), a.Int("max"));
//           else return false;
//           return true;
//       }
//   };
//
// An initialiser that meets values it cannot use throws std::invalid_argument with its message;
// the driver logs the message and leaves that task out of the round.

#include "core/BaseTask.h"
#include "core/Enums.h"
#include "numbers/TaskArguments.h"

#include <string_view>

namespace numbers {

class NumberloopBaseTask : public core::BaseTask {
public:
    using NumberloopTaskType = quarn::enums::NumberloopTaskType;

    // TaskSetup; `mode` means what each task makes it mean.
    virtual void InitializeTask(int mode);
    virtual NumberloopTaskType GetTaskType() const { return NumberloopTaskType::None; }
    // Runs the initialiser of that name with the round entry's parameters; false when the task
    // has no initialiser of that name (the driver logs it and leaves the task out).
    virtual bool Initialize(std::string_view initializer, const TaskArguments& arguments);

protected:
    // The first right answer and each wrong one before it (core::BaseTask shuts the others out).
    void ReactToCorrectAnswer() override;
    void ReactToWrongAnswer() override;
    // The description clip defaults to "TaskDescription_" + the name of GetTaskType().
    void PlayTaskAudio() override;
};

}  // namespace numbers
