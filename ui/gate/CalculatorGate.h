#pragma once
// The arithmetic gate in front of every grown-up function, and the base of its variants
// (ParentalCalculator runs a stored action; the others call a fixed target in OnCorrectAnswer).
//
//   guarded button   CreateQuestion(): isPopup set, panel shown, "a x b =" drawn (a 3..8, b 4..8),
//                    answer "?", the question routine started
//   digit buttons    AddLetter(name): the first digit replaces "?" (or an empty answer)
//   delete button    RemoveLetter(): the last character goes ("?" becomes empty)
//   routine          waits until the answer text equals the product as exact text ("042" is not
//                    42), flashes AnsweredImage three times, waits 1.8 s, hides the panel and, if
//                    the text still equals the product, OnCorrectAnswer()
//   close / back key Close(): panel hidden, nothing runs
// The component sits on its panel, so hiding the panel stops it and its routine. Whenever it is
// disabled the routine is forgotten and isPopup is cleared, with or without the action.
//
// The questions come from a generator of the gate's own (Seed() replays them), so opening a gate
// never shifts the draws of the engine's shared generator.

#include "engine/scene/Component.h"
#include "engine/scene/Random.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ui {

class CalculatorGate : public engine::Component {
public:
    static constexpr int kSmallestA = 3, kLargestA = 8;
    static constexpr int kSmallestB = 4, kLargestB = 8;
    static constexpr double kFlashHalfSeconds = 0.3;  // alpha 0 -> 1 or 1 -> 0
    static constexpr int kFlashes = 3;
    static constexpr double kAnsweredWait = 1.8;      // from the right answer to the action

    // --- Configuration (the panel's layout)
    engine::Ref<engine::GameObject> Calculator;        // the panel; hidden while the gate is closed
    std::vector<engine::Ref<engine::Button>> Buttons;  // the digit pad; each object's name is its digit
    engine::Ref<engine::Text> QuestionText;
    engine::Ref<engine::Text> AnswerText;
    engine::Ref<engine::Image> AnsweredImage;          // flashes after the right answer

    void CreateQuestion();
    void AddLetter(std::string_view number);
    void RemoveLetter();
    void Close();

    // The expected answer in decimal digits; "?" before the first question.
    const std::string& answer() const { return _answer; }
    bool isOpen() const;
    bool asking() const { return static_cast<bool>(_coroutine); }

    static void Seed(std::uint64_t seed) { rng().Seed(seed); }
    static engine::Random& rng();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    // "CreateQuestion", "RemoveLetter" and "Close" (the digit pad is wired at creation).

protected:
    // Step 5 of the routine: the answer is still right once the panel has closed.
    virtual void OnCorrectAnswer() = 0;
    // The panel has just been shown (CreateQuestion) / the component is being disabled.
    virtual void OnShown() {}
    virtual void OnHidden() {}

private:
    engine::Routine AskQuestions();
    void DrawQuestion();
    void SetFlashAlpha(float alpha);

    std::string _answer = "?";
    engine::RoutineId _coroutine;
    double flashStart_ = -1;  // engine time of the right answer; negative while not flashing
};

}  // namespace ui
