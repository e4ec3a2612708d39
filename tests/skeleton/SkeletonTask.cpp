/*
 * Sets up one round of a two-card question and judges the taps. Initialize turns an initialiser
 * name and its arguments into a call of InitializeSkeletonTask, which draws the card order and the
 * second number, then fills the cards and connects their buttons. A later tap reaches OnCard,
 * which compares the card's index with rightCard_ and leaves the outcome to the base class.
 */
#include "tests/skeleton/SkeletonTask.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Random.h"
#include "engine/ui/Text.h"
#include "numbers/tasks/NumberWords.h"
#include "numbers/tasks/TaskAssets.h"

#include <fmt/format.h>
#include <stdexcept>
#include <string>

namespace skeleton {

bool SkeletonTask::Initialize(std::string_view initializer, const numbers::TaskArguments& arguments) {
    if (initializer != "InitializeSkeletonTask") return false;
    InitializeSkeletonTask(arguments.Int("number"));
    return true;
}

void SkeletonTask::InitializeSkeletonTask(int number) {
    // Checked before anything changes, so a refused number leaves the earlier round as it was.
    if (number < 1 || number > 9) throw std::invalid_argument("The number must be from 1 to 9.");
    NumberloopBaseTask::InitializeTask(0);
    number_ = number;
    auto& random = engine().random();
    rightCard_ = random.Range(0, 2);
    // The other card: any other number of 1..9.
    int other = random.Range(1, 9);
    // The draw gives 1 to 8, and values from `number` upwards move up by one. With number 4, a 3
    // stays 3, a 4 becomes 5 and an 8 becomes 9, so `number` itself cannot come up and the others
    // are equally likely.
    if (other >= number) ++other;
    for (int card = 0; card < 2; ++card) {
        auto* button = cards[static_cast<std::size_t>(card)].get();
        if (!button) continue;
        if (auto* image = button->GetComponent<engine::Image>())
            image->sprite = numbers::assets::TaskSprite(fmt::format("numberpink{}", card == rightCard_ ? number : other));
        // Without this, a second round on the same cards would handle each tap twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, card] { OnCard(card); }, this);
    }
    taskDescriptionAudio = numbers::assets::Voice(numbers::NumberName(number));
    if (taskDescription) taskDescription->text = std::to_string(number);
}

void SkeletonTask::OnCard(int card) {
    if (card == rightCard_) OnCorrectAnswer();
    else OnWrongAnswer();
}

}  // namespace skeleton
