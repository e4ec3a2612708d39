/*
 * Runs a letter-matching round in one of two modes. InitializeTask prepares the text, clips,
 * bubble and answer buttons, StartTask lets the bubble fall, and Update moves it frame by frame
 * while questionButtonIsMoving_ is set. In normal mode a right tap goes through the bubble, whose
 * callback counts the answer; in phonic mode the tap counts it directly. Both paths meet in
 * HandleCorrectAnswerPress, so scoring has one entry point.
 */
#include "letters/tasks/TouchLetterTask.h"

#include "core/ListExtensions.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "letters/tasks/Converters.h"
#include "letters/tasks/TaskAssets.h"

namespace letters {

void TouchLetterTask::Start() { testMode = false; }

void TouchLetterTask::InitializeTask(const OptionList* optionList) {
    // The mode is kept for the round, so the text, listeners, clips and fall set up from it agree
    // with each other.
    phonicMode_ = assets::PhonicMode();
    LetterloopBaseTask::InitializeTask(optionList);
    if (!optionList) {
        engine::LogError("TouchLetterTask: no option list");
        return;
    }
    optionListInUse_ = *optionList;
    correctAnswer_ = optionList->CorrectAnswer();
    answers_ = optionList->MemberList();

    if (taskDescription)
        taskDescription->text =
            assets::Text(phonicMode_ ? "TouchLetter_Phonic_TaskDescription" : "TouchLetter_TaskDescription");

    if (questionButton) {
        if (phonicMode_) {
            questionButton->gameObject().SetActive(false);
        } else {
            questionButton->InitializeButton(correctAnswer_);
            // The bubble only shows the question here, so its own button is switched off and taps
            // go to the answer buttons.
            if (auto* button = questionButton->Button()) button->SetEnabled(false);
            questionButton->gameObject().SetActive(true);
            questionButton->SetCorrectAnswerMethod([this] { HandleCorrectAnswerPress(); });
        }
    }

    if (!answerButtons) {
        engine::LogError("TouchLetterTask: no answer buttons");
        return;
    }
    answerButtons->gameObject().SetActive(true);
    choice_.Assign(
        answerButtons->AnswerButtons(), answers_, correctAnswer_,
        [](AnswerButton& button, const std::string& letter) { button.InitializeButtonWithLetter(letter); },
        [this](AnswerButton& button) {
            if (phonicMode_) {
                button.AssignOnClickListener([this] { PhoneticModeCorrectAnswerAnimation(); }, false);
            } else {
                // The first listener freezes the bubble where it is, and the second bursts it
                // there. Without the first, Update would go on moving it during the burst.
                button.AssignOnClickListener([this] { questionButtonIsMoving_ = false; }, true);
                button.AssignOnClickListener(
                    [this] {
                        if (questionButton) questionButton->PlayExplosionAnimation();
                    },
                    false);
            }
        },
        [this](AnswerButton& button) { button.AssignOnClickListener([this] { HandleWrongAnswerPress(); }, true); });

    if (phonicMode_) {
        taskDescriptionAudio = assets::Voice("TaskDescription_PhonicTouchLetter");
        correctAnswerAudio = assets::Voice(assets::LetterClipName(Converters::LetterToFilename(correctAnswer_), true));
    } else {
        taskDescriptionAudio = assets::Voice("TaskDescription_TouchLetter");
        // Null clears the clip that an earlier phonic set-up may have left behind.
        correctAnswerAudio = nullptr;
    }
}

void TouchLetterTask::StartTask() {
    LetterloopBaseTask::StartTask();
    // The fall starts here and not in InitializeTask, so a prepared task can wait with its bubble
    // at rest.
    questionButtonIsMoving_ = !phonicMode_;
}

void TouchLetterTask::ControlQuestionButtonMove(bool moveButton) { questionButtonIsMoving_ = moveButton && !phonicMode_; }

void TouchLetterTask::Update() {
    if (phonicMode_ || !questionButtonIsMoving_ || !questionButton) return;
    auto& bubble = questionButton->transform();
    // The step is scaled by frame time, so the speed is in units per second: at speed 100 and a
    // 0.02 s frame, y drops by 2. With the end at -300, a bubble at -299 still moves to -301, and
    // the next frame sends it back to the start height.
    if (bubble.localPosition.y > static_cast<float>(questionButtonEndYPosition)) {
        bubble.localPosition.y -= questionButtonFallSpeed * engine().deltaTime();
    } else {
        // With no columns configured the bubble keeps its own column, cut to a whole number, so
        // 120.7 becomes 120.
        const int x = questionButtonXStartPositions.empty()
                          ? static_cast<int>(bubble.localPosition.x)
                          : core::ListExtensions::GetRandomItem(questionButtonXStartPositions);
        bubble.localPosition = {static_cast<float>(x), static_cast<float>(questionButtonStartYPosition), 0};
    }
}

void TouchLetterTask::PhoneticModeCorrectAnswerAnimation() {
    if (!phonicMode_) return;
    choice_.KeepOnlyRight();
    HandleCorrectAnswerPress();
}

void TouchLetterTask::HandleCorrectAnswerPress() { CountCorrectAnswers(1); }

void TouchLetterTask::HandleWrongAnswerPress() { OnWrongAnswer(); }

}  // namespace letters
