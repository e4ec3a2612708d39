/*
 * Asks a multiplication question and runs a subclass's action once the typed product matches.
 * CreateQuestion shows the panel, draws the numbers and starts one routine, which polls the answer
 * text that the digit buttons edit. On a match the routine stamps flashStart_, and Update turns
 * that time into the flash while the routine waits. Closing or disabling ends the routine and
 * clears the popup flag.
 */
#include "ui/gate/CalculatorGate.h"

#include "core/GameData.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <fmt/format.h>

namespace ui {

engine::Random& CalculatorGate::rng() {
    static engine::Random generator;
    return generator;
}

bool CalculatorGate::isOpen() const { return Calculator && Calculator->activeInHierarchy(); }

void CalculatorGate::Awake() {
    for (const auto& button : Buttons) {
        if (!button) continue;
        // Copied into the listener, since the local string is gone by the time a button is
        // clicked.
        const std::string digit = button->gameObject().name();
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, digit] { AddLetter(digit); }, this);
    }
}

void CalculatorGate::CreateQuestion() {
    core::GameData::SetIsPopup(true);
    if (Calculator)
        Calculator->SetActive(true);
    else
        engine::LogError("{}: the gate has no panel to show", gameObject().name());
    OnShown();
    DrawQuestion();
    // A question redrawn while the routine still runs keeps that routine, so two never wait on one
    // answer.
    if (!engine().IsRunning(_coroutine)) _coroutine = StartCoroutine(AskQuestions());
}

void CalculatorGate::DrawQuestion() {
    // The upper bound is exclusive, hence the + 1 that lets 8 be drawn.
    const int a = rng().Range(kSmallestA, kLargestA + 1);
    const int b = rng().Range(kSmallestB, kLargestB + 1);
    flashStart_ = -1;
    SetFlashAlpha(0);
    if (AnswerText) AnswerText->text = "?";
    if (QuestionText) QuestionText->text = fmt::format("{} x {} =", a, b);
    _answer = std::to_string(a * b);
}

engine::Routine CalculatorGate::AskQuestions() {
    // Reads _answer at each check, so a redrawn question is judged by its new product.
    co_await engine::WaitUntil([this] { return AnswerText && AnswerText->text == _answer; });
    flashStart_ = engine().time();
    co_await engine::WaitForSeconds(kAnsweredWait);
    // Cleared before the panel is hidden, because hiding it runs OnDisable, which would otherwise
    // stop this routine from within itself.
    _coroutine = {};
    if (Calculator) Calculator->SetActive(false);
    // A digit typed or deleted during the flash takes the answer back.
    if (AnswerText && AnswerText->text == _answer) OnCorrectAnswer();
}

void CalculatorGate::AddLetter(std::string_view number) {
    if (!AnswerText) return;
    auto& text = AnswerText->text;
    if (text == "?" || text.empty())
        text = number;
    else
        text += number;
}

void CalculatorGate::RemoveLetter() {
    if (AnswerText && !AnswerText->text.empty()) AnswerText->text.pop_back();
}

void CalculatorGate::Close() {
    StopCoroutine(_coroutine);
    _coroutine = {};
    if (Calculator) Calculator->SetActive(false);
    core::GameData::SetIsPopup(false);
}

void CalculatorGate::Update() {
    if (flashStart_ >= 0) {
        const double t = engine().time() - flashStart_;
        const double cycle = 2 * kFlashHalfSeconds;
        if (t >= cycle * kFlashes) {
            flashStart_ = -1;
            SetFlashAlpha(0);
        } else {
            // Alpha rises then falls within each 0.6 s cycle: at t = 0.75 the phase is 0.15 and
            // alpha 0.5; at t = 1.05 it is 0.45, again 0.5.
            const double phase = std::fmod(t, cycle);
            SetFlashAlpha(static_cast<float>(phase < kFlashHalfSeconds ? phase / kFlashHalfSeconds
                                                                       : (cycle - phase) / kFlashHalfSeconds));
        }
    }
    // The press closes the gate and nothing else: where the back key leaves the app, it stays.
    if (isOpen() && engine().events().backKeyDown()) {
        engine().events().UseBackKey();
        Close();
    }
}

void CalculatorGate::OnDisable() {
    StopCoroutine(_coroutine);
    _coroutine = {};
    // Dropping the start time keeps a half-finished flash from resuming when the panel is next
    // shown.
    flashStart_ = -1;
    SetFlashAlpha(0);
    core::GameData::SetIsPopup(false);
    OnHidden();
}

void CalculatorGate::SetFlashAlpha(float alpha) {
    if (AnsweredImage) AnsweredImage->color.a = alpha;
}

}  // namespace ui
