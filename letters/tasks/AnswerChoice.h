#pragma once
// The buttons of a choose-the-right-one task (written words, pictures, letters): which one is
// right and which are wrong, as wired by Assign, and the right-answer look in which only the
// right one stays, locked. A tap on the right one ends the task's answers
// (core::BaseTask::RightAnswerChosen). Button is a widget with Button() and an object (AnswerButton,
// ImageButton).
//
//   choice_.Assign(holder->AnswerButtons(), answers_, correct,
//                  [&](AnswerButton& b, const std::string& word) { b.InitializeButtonWithWord(word); },
//                  [this](AnswerButton& b) { b.AssignOnClickListener([this] { Right(); }, true); },
//                  [this](AnswerButton& b) { b.AssignOnClickListener([this] { Wrong(); }, true); });

#include "core/BaseTask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/text/Utf8Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace letters {

template <class Button>
class AnswerChoice {
public:
    Button* right() const { return right_.get(); }

    // Fills button i with answer i (setUp), then wires the one whose answer is `correct`
    // (without regard to case) with wireRight and the others with wireWrong.
    template <class SetUp, class WireRight, class WireWrong>
    void Assign(const std::vector<engine::Ref<Button>>& buttons, const std::vector<std::string>& answers,
                std::string_view correct, SetUp setUp, WireRight wireRight, WireWrong wireWrong) {
        wrong_.clear();
        right_.Reset();
        for (std::size_t i = 0; i < answers.size() && i < buttons.size(); ++i) {
            auto* button = buttons[i].get();
            if (!button) continue;
            setUp(*button, answers[i]);
            if (engine::utf8::EqualsIgnoreCase(answers[i], correct)) {
                wireRight(*button);
                TakeNoMoreAnswersAfter(*button);
                right_ = button;
            } else {
                wireWrong(*button);
                wrong_.emplace_back(button);
            }
        }
    }

    // The right button no longer takes taps; the wrong ones are hidden.
    void KeepOnlyRight() {
        if (right_)
            if (auto* button = right_->Button()) button->interactable = false;
        for (const auto& wrong : wrong_)
            if (wrong) wrong->gameObject().SetActive(false);
    }

private:
    // A tap on the right button settles the task, whenever the task reports it.
    static void TakeNoMoreAnswersAfter(Button& button) {
        auto* clickable = button.Button();
        if (!clickable) return;
        clickable->onClick.AddListener(
            [&button] {
                if (auto* task = button.gameObject().template GetComponentInParent<core::BaseTask>())
                    task->RightAnswerChosen();
            },
            &button);
    }

    engine::Ref<Button> right_;
    std::vector<engine::Ref<Button>> wrong_;
};

}  // namespace letters
