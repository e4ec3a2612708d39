/*
 * Builds a one-digit equation with a gap and judges the tile put into it.
 * InitializeCalculationTask first repairs the range, then draws the operands, fills the three
 * slots and deals three tiles, one of them right. A wrong choice blocks input until Release() is
 * called; a right one sets solved_, which stays in force while ReadAloud speaks the equation, and
 * only after the last word is the task reported as solved.
 */
#include "numbers/tasks/Calculation.h"

#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Random.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "numbers/tasks/NumberWords.h"
#include "numbers/tasks/TaskAssets.h"
#include "numbers/tasks/WrongChoiceLight.h"

#include <algorithm>

namespace numbers {
namespace {

// A uniform pick from lo..hi, both included.
int Between(engine::Random& random, int lo, int hi) { return random.Range(lo, hi + 1); }

}  // namespace

bool Calculation::Initialize(std::string_view initializer, const TaskArguments& arguments) {
    if (initializer != "InitializeCalculationTask") return false;
    InitializeCalculationTask(arguments.Bool("plusCalculation"), arguments.Int("min"), arguments.Int("max"),
                              arguments.Int("missingItemIndex"));
    return true;
}

// Whatever the mode, this is a subtraction with the first number missing: the first number is 2 to
// 5, and the second is at least 1 and smaller than the first.
void Calculation::InitializeTask(int /*mode*/) { InitializeCalculationTask(false, 1, 6, 1); }

void Calculation::InitializeCalculationTask(bool plusCalculation, int min, int max, int missingItemIndex) {
    NumberloopBaseTask::InitializeTask(0);
    if (wrongChoiceLight) {
        wrongChoiceLight->SetTask(static_cast<int>(WrongChoiceLight::setTask::calculation), nullptr);
        wrongChoiceLight->gameObject().SetActive(false);
    }
    if (taskDescription) taskDescription->text = assets::Text("CALCUATION_ADD_SUB");
    taskDescriptionAudio = assets::Voice("add_sub");

    plus = plusCalculation;
    min = std::clamp(min, 0, 10);
    max = std::clamp(max, 0, 10);
    if (plus) {
        min = std::clamp(min, 0, 9);
        max = std::clamp(max, 0, 9);
    }
    // Operands are drawn from min..max-1. Every number of the equation is spoken, and 0 has no
    // voice; a sum must stay below 10 (min + min <= 9), a difference above 0 (a > b >= min).
    const int asked[2]{min, max};
    min = std::max(min, 1);
    if (plus) {
        // An addition asked from 7 to 9 gets min 4 and keeps max 9, which leaves 4 + 4, 4 + 5 and
        // 5 + 4. Raising max afterwards keeps at least one number in min..max-1.
        min = std::min(min, 4);
        max = std::max(max, min + 1);
    } else {
        min = std::min(min, 8);
        // A subtraction needs two different numbers in min..max-1, hence the 2. Asked from 8 to 8,
        // max becomes 10 and the only equation is 9 - 8 = 1.
        max = std::max(max, min + 2);
    }
    if (asked[0] != min || asked[1] != max)
        engine::LogWarning("Calculation: no {} from {} to {} can be spoken; drawing from {} to {}",
                           plus ? "addition" : "subtraction", asked[0], asked[1] - 1, min, max - 1);

    auto& random = engine().random();
    if (operand) {
        operand->sprite = assets::TaskSprite(plus ? "plus" : "minus");
        operand->SetNativeSize();
    }
    if (plus) {
        // The first number leaves room for the second: with min 2 and max 9 it is at most 7, and
        // after a 7 the second can only be 2, for a sum of 9.
        variable1_ = Between(random, min, std::min(max - 1, 9 - min));
        variable2_ = Between(random, min, std::min(max - 1, 9 - variable1_));
        variable3_ = variable1_ + variable2_;
    } else {
        // Starting at min + 1 guarantees a smaller second number. With min 1 and max 6, a first
        // number of 2 forces the second to be 1.
        variable1_ = Between(random, min + 1, max - 1);
        variable2_ = Between(random, min, std::min(max - 1, variable1_ - 1));
        variable3_ = variable1_ - variable2_;
    }

    // Counted from 1, so 1 opens the first slot and 3 the result; anything outside is moved to the
    // nearest of these.
    missingItemIndex_ = std::clamp(missingItemIndex, 1, 3);
    const std::array<VariableDrop*, 3> slots{firstVariable.get(), secondVariable.get(), thirdVariable.get()};
    if (auto* slot = slots[static_cast<std::size_t>(missingItemIndex_ - 1)]) slot->SetDrop();
    const std::array<int, 3> values{variable1_, variable2_, variable3_};
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i]) {
            slots[i]->task = this;
            slots[i]->SetValue(values[i]);
        }

    const int missing = values[static_cast<std::size_t>(missingItemIndex_ - 1)];
    // The place of the right tile is drawn apart from the wrong numbers, so it can be any of the
    // three.
    const int right = random.Range(0, 3);
    std::vector<int> others;
    for (int n = 1; n <= 9; ++n)
        if (n != missing) others.push_back(n);
    for (int i = 0; i < 3; ++i) {
        if (i == right) {
            choiceValues_[static_cast<std::size_t>(i)] = missing;
            continue;
        }
        const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(others.size())));
        choiceValues_[static_cast<std::size_t>(i)] = others[pick];
        // Used numbers leave the list, so no two tiles match, and the missing number was never in
        // it. If 4 is missing, the list is 1, 2, 3, 5 to 9; picking index 3 gives 5 and removes
        // it.
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    const auto tileList = tiles();
    // Stops at the shorter of the two lists, so a layout with more or fewer than three tiles does
    // not read past either.
    for (std::size_t i = 0; i < tileList.size() && i < choiceValues_.size(); ++i) {
        tileList[i]->task = this;
        tileList[i]->SetValue(choiceValues_[i]);
    }
}

VariableDrop* Calculation::emptySlot() const {
    switch (missingItemIndex_) {
        case 1: return firstVariable.get();
        case 2: return secondVariable.get();
        default: return thirdVariable.get();
    }
}

std::vector<VariableDrag*> Calculation::tiles() const {
    std::vector<VariableDrag*> found;
    if (choiceVariables)
        for (const auto& child : choiceVariables->children())
            if (auto* tile = child->GetComponent<VariableDrag>()) found.push_back(tile);
    return found;
}

// The blocker raised here stays up until Release() takes it down.
void Calculation::OnWrongChoice(engine::Vec2 targetLocation) {
    if (wrongChoiceLight) wrongChoiceLight->ShowAt(targetLocation);
    if (touchBlocker) touchBlocker->SetActive(true);
    assets::PostFinished("CalculationTask", false);
    OnWrongAnswer();
}

void Calculation::Release() {
    for (auto* tile : tiles()) tile->WaitOver();
    // Once the equation is solved the blocker is left as it is, so a late call cannot lift it
    // during the reading.
    if (touchBlocker && !solved_) touchBlocker->SetActive(false);
}

void Calculation::OnCorrectChoice() {
    // A second right drop must not start a second reading or report the task twice.
    if (solved_) return;
    solved_ = true;
    RightAnswerChosen();  // no tile is taken any more
    StartCoroutine(ReadAloud());
}

engine::Routine Calculation::ReadAloud() {
    for (auto* tile : tiles()) {
        tile->Deactivate(true);
        tile->DisableDragging();
    }
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    // Cuts off whatever the source is still playing, such as the instruction, so that it does not
    // run into the equation.
    if (audioSource && audioSource->isPlaying()) audioSource->Stop();
    const std::array<std::string_view, 5> words{NumberName(variable1_), plus ? "plus" : "minus",
                                                NumberName(variable2_), "equals", NumberName(variable3_)};
    for (const auto word : words) {
        if (audioSource) audioSource->PlayOneShot(assets::Voice(word));
        // Each word waits for the one before it. Without an audio source the condition holds at
        // once, so the task still finishes, only silently.
        co_await engine::WaitUntil([this] { return !audioSource || !audioSource->isPlaying(); });
    }
    assets::PostFinished("CalculationTask", true);
    OnCorrectAnswer();
}

}  // namespace numbers
