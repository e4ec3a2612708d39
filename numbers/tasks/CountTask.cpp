/*
 * Sets up a counting round and plays the count after the right tap. InitializeTask draws the
 * amount, shows the matching picture group, deals three numbers to the buttons and turns taps on.
 * A right tap only sets counting_; Update then does the counting one step at a time, paced by the
 * voice, and calls Finish at the end. counting_ and finished_ together keep EnableClicks from
 * giving the buttons back once the right answer is chosen.
 */
#include "numbers/tasks/CountTask.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Random.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "numbers/tasks/NumberWords.h"
#include "numbers/tasks/TaskAssets.h"
#include "numbers/tasks/WrongChoiceLight.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <stdexcept>
#include <string>

namespace numbers {
namespace {

constexpr int kSmallestGroup = 3;  // the picture groups hold 3 to 9 pictures
constexpr int kLargestGroup = 9;
constexpr std::array<std::string_view, CountTask::kObjectTypes> kTypeNames{"apples",     "cakes",     "candies",
                                                                           "chocolates", "icecreams", "strawberries"};
constexpr std::array<std::string_view, CountTask::kObjectTypes> kTypeKeys{"APPLE",     "CAKE",     "CANDY",
                                                                          "CHOCOLATE", "ICECREAM", "STRAWBERRY"};

}  // namespace

// The enum value is the index, so kTypeNames and kTypeKeys must keep the order of objectType.
std::string_view CountTask::ObjectTypeName(objectType kind) { return kTypeNames[static_cast<std::size_t>(kind)]; }
std::string_view CountTask::ObjectTypeKey(objectType kind) { return kTypeKeys[static_cast<std::size_t>(kind)]; }

bool CountTask::Initialize(std::string_view initializer, const TaskArguments& arguments) {
    if (initializer != "InitializeCountTask") return false;
    InitializeCountTask(arguments.Int("min"), arguments.Int("max"));
    return true;
}

void CountTask::InitializeCountTask(int min, int max) {
    // Out-of-range limits are pulled in before the checks: 0 and 5 become 1 and 5, while 8 and 12
    // become 8 and 10, which is then too narrow and throws.
    min_ = std::clamp(min, 1, 10);
    max_ = std::clamp(max, 1, 10);
    InitializeTask();
}

// Returned in child order, which decides the button each slot's number goes to; children without a
// CountButton are skipped.
std::vector<CountButton*> CountTask::childButtons() const {
    std::vector<CountButton*> buttons;
    if (countButtons)
        for (const auto& child : countButtons->children())
            if (auto* button = child->GetComponent<CountButton>()) buttons.push_back(button);
    return buttons;
}

void CountTask::InitializeTask() {
    // Amounts come from min..max-1 and the buttons need three different ones.
    if (min_ >= max_ - 2)
        throw std::invalid_argument("Minimum value cannot equal or be more than two less than maximum value.");
    if (min_ <= 0 || max_ <= 0) throw std::invalid_argument("Minimum and maximum values must be greater than zero.");
    if (max_ > 10) throw std::invalid_argument("Maximum value cannot be more than 10.");

    NumberloopBaseTask::InitializeTask(0);
    audio_ = audioSource.get();
    if (wrongChoiceLight) {
        wrongChoiceLight->SetTask(static_cast<int>(WrongChoiceLight::setTask::countTask), nullptr);
        wrongChoiceLight->gameObject().SetActive(false);
    }

    // With min 1 and max 4 the draw below is Range(3, 4), so the amount is 3 and the wrong numbers
    // are 1 and 2.
    auto& random = engine().random();
    // Only amounts that have a picture group; the checks leave at least 3 in min..max-1.
    correctAmount_ = random.Range(std::max(min_, kSmallestGroup), std::min(max_, kLargestGroup + 1));
    for (const auto& group : objectGroups)
        if (group) group->gameObject().SetActive(false);
    // Group 0 holds 3 pictures, so an amount of 5 takes index 2 and an amount of 9 the last index,
    // 6.
    countedObjects_ = objectGroups[static_cast<std::size_t>(correctAmount_ - kSmallestGroup)].get();
    if (countedObjects_) countedObjects_->gameObject().SetActive(true);

    // Three different numbers, the right one in a slot of its own.
    std::array<int, 3> slots{};
    const int rightSlot = random.Range(0, 3);
    slots[static_cast<std::size_t>(rightSlot)] = correctAmount_;
    std::vector<int> others;
    // Collects the wrong numbers: min 2, max 6 and amount 4 leave 2, 3 and 5. The range check
    // guarantees at least two for the two free slots.
    for (int n = min_; n < max_; ++n)
        if (n != correctAmount_) others.push_back(n);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (static_cast<int>(i) == rightSlot) continue;
        const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(others.size())));
        slots[i] = others[pick];
        // A used number is removed so that it cannot appear on two buttons.
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    const auto buttons = childButtons();
    for (std::size_t i = 0; i < buttons.size() && i < slots.size(); ++i) {
        buttons[i]->task = this;
        // Cleared first, so a button that was right in an earlier setup does not stay right.
        buttons[i]->correctChoice = false;
        buttons[i]->SetNumber(slots[i]);
        if (slots[i] == correctAmount_) {
            buttons[i]->SetCorrectChoice();
            correctButton_ = buttons[i];
        }
    }

    kind_ = static_cast<objectType>(random.Range(0, kObjectTypes));
    if (countedObjects_) {
        const auto* food = assets::TaskSprite(ObjectTypeName(kind_));
        const auto& images = countedObjects_->Images();
        for (int i = 0; i < correctAmount_ && i < static_cast<int>(images.size()); ++i)
            if (const auto& image = images[static_cast<std::size_t>(i)]) image->sprite = food;
    }

    taskDescriptionAudio = assets::Voice(fmt::format("countthe{}", ObjectTypeName(kind_)));
    if (taskDescription)
        taskDescription->text = engine::Localization::Format(assets::Text("HOW_MANY_OBJECTS"), assets::Text(ObjectTypeKey(kind_)));
    EnableClicks();
}

// SetOnClick adds a handler on each call, so DisableClicks has to come between two calls or one
// tap would be handled twice.
void CountTask::EnableClicks() {
    if (counting_ || finished_) return;  // a count under way or done keeps the buttons off
    for (auto* button : childButtons()) button->SetOnClick();
}

void CountTask::DisableClicks() {
    for (auto* button : childButtons()) button->RemoveClicks();
}

void CountTask::OnCorrectChoice() {
    if (counting_ || finished_) return;
    DisableClicks();
    RightAnswerChosen();  // the other buttons take no more taps
    // Counts from 1, so picture countUp_ - 1 belongs to the number being spoken.
    countUp_ = 1;
    counting_ = true;
}

void CountTask::OnWrongChoice(engine::Vec2 targetPosition) {
    assets::PostFinished("CountObjectTask", false);
    OnWrongAnswer();
    DisableClicks();
    if (wrongChoiceLight) wrongChoiceLight->ShowAt(targetPosition);
}

// Takes one step per quiet frame. For an amount of 3 it shows and speaks 1, 2 and 3, leaving
// countUp_ at 4, then waits for the last word to end before finishing. Without an audio source
// nothing holds it back and each frame takes a step.
void CountTask::Update() {
    if (!counting_) return;
    const bool speaking = audio_ && audio_->isPlaying();
    if (countUp_ <= correctAmount_) {
        if (speaking) return;
        if (countedObjects_) {
            const auto& images = countedObjects_->Images();
            if (countUp_ - 1 < static_cast<int>(images.size()))
                if (const auto& image = images[static_cast<std::size_t>(countUp_ - 1)])
                    image->sprite = assets::TaskSprite(fmt::format("numberpink{}", countUp_));
        }
        if (audio_) audio_->PlayOneShot(assets::Voice(NumberName(countUp_)));
        ++countUp_;
        return;
    }
    if (speaking) return;
    // Cleared before Finish, so the end runs once.
    counting_ = false;
    Finish();
}

void CountTask::Finish() {
    // Set first, so EnableClicks stays without effect from here on.
    finished_ = true;
    if (correctButton_) correctButton_->Explode();
    assets::PostFinished("CountObjectTask", true);
    // The right answer stops the task's voice: the burst comes after it, so it is heard.
    OnCorrectAnswer();
    // The right-answer handling may have left this object inactive, so the sound is played only
    // while it is active.
    if (audio_ && gameObject().activeInHierarchy()) audio_->PlayOneShot(assets::Sfx("bubbleexplode"));
}

}  // namespace numbers
