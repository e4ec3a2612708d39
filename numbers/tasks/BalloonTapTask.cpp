/*
 * Runs a tap game against a clock. Deal gives the balloons in play different numbers and marks one
 * as right; a tap then arrives as OnCorrectChoice or OnWrongChoice, and the first of either starts
 * the clock that Update counts down to TaskEnd. After a right tap the balloons stay deaf until a
 * pop effect ends and calls EnableClicks. The taskEnded_ flag closes all these paths, so late taps
 * and late pops change nothing.
 */
#include "numbers/tasks/BalloonTapTask.h"

#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Random.h"
#include "numbers/tasks/BalloonExplosion.h"
#include "numbers/tasks/TaskAssets.h"
#include "numbers/tasks/TwoDigitCounter.h"
#include "numbers/tasks/WrongChoiceLight.h"

#include <algorithm>
#include <array>

namespace numbers {
namespace {

constexpr int kLowest = 1;  // the numbers dealt are always 1 to 9
constexpr int kHighest = 9;

engine::GameObject* PopEffect(NumberBalloon& balloon) { return balloon.gameObject().child(0); }

}  // namespace

bool BalloonTapTask::Initialize(std::string_view initializer, const TaskArguments& arguments) {
    if (initializer != "InitializeBalloonTapTask") return false;
    InitializeBalloonTapTask(arguments.Bool("biggestNumber"), arguments.Int("balloonAmount"), arguments.Int("minNumber"),
                             arguments.Int("maxNumber"));
    return true;
}

void BalloonTapTask::InitializeTask(int /*mode*/) { InitializeBalloonTapTask(true, 4, 1, 9); }

// The amount and the mode must be set before Deal() runs: Balloons() stops at the amount, and the
// mode decides which number is right.
void BalloonTapTask::InitializeBalloonTapTask(bool biggestNumber, int balloonAmount, int minNumber, int maxNumber) {
    NumberloopBaseTask::InitializeTask(0);
    // Different numbers from 1 to 9 on balloons the layout has.
    const int available = std::min(kHighest - kLowest + 1, balloons ? static_cast<int>(balloons->childCount()) : 0);
    // With 12 balloons in the layout, available is 9, so a request for 12 gives 9 and a request
    // for 1 gives 2. The lower bound shrinks with the layout, to 1 or 0, so that it never exceeds
    // the upper one.
    taskBalloonAmount_ = std::clamp(balloonAmount, std::min(2, available), available);
    if (taskBalloonAmount_ != balloonAmount)
        engine::LogWarning("BalloonTapTask: {} balloons cannot be dealt; dealing {}", balloonAmount, taskBalloonAmount_);
    taskBalloonMinValue_ = minNumber;
    taskBalloonMaxValue_ = maxNumber;
    taskMode_ = biggestNumber ? taskMode::BiggestNumber : taskMode::SmallestNumber;
    if (taskDescriptor) taskDescriptor->text = assets::Text(biggestNumber ? "BIGGEST_NUMBER_TASK" : "SMALLEST_NUMBER_TASK");
    taskDescriptionAudio = assets::Voice(biggestNumber ? "tapbiggestnum" : "smallestnumber");
    if (wrongChoiceLight) {
        wrongChoiceLight->SetTask(static_cast<int>(WrongChoiceLight::setTask::balloonTapTask), this);
        wrongChoiceLight->gameObject().SetActive(false);
    }
    audio_ = audioSource.get();
    taskScore_ = onesScore_ = tensScore_ = 0;
    if (ones) ones->text = "0";
    if (tens) tens->text = "0";
    taskTime_ = kGameSeconds;
    Deal();
    EnableClicks();
}

// Children without a NumberBalloon are skipped and do not count towards the amount. The list is
// empty when the layout has no balloons object.
std::vector<NumberBalloon*> BalloonTapTask::Balloons() const {
    std::vector<NumberBalloon*> found;
    if (!balloons) return found;
    for (const auto& child : balloons->children()) {
        if (static_cast<int>(found.size()) == taskBalloonAmount_) break;
        if (auto* balloon = child->GetComponent<NumberBalloon>()) found.push_back(balloon);
    }
    return found;
}

void BalloonTapTask::Deal() {
    auto& random = engine().random();
    std::array<int, kHighest - kLowest + 1> pool{};
    int left = static_cast<int>(pool.size());
    for (int i = 0; i < left; ++i) pool[static_cast<std::size_t>(i)] = kLowest + i;
    NumberBalloon* right = nullptr;
    for (auto* balloon : Balloons()) {
        balloon->gameObject().SetActive(true);
        // Every balloon starts as wrong, which also clears the right one of the previous deal; the
        // winner is marked only after the loop.
        balloon->SetWrongChoice();
        // A number no other balloon of this deal has.
        const auto pick = static_cast<std::size_t>(random.Range(0, left));
        const int number = pool[pick];
        // The last unused number fills the hole and the pool shrinks by one. If index 3 is picked
        // first, the number is 4, 9 moves into its place and the next draw is from indexes 0 to 7.
        pool[pick] = pool[static_cast<std::size_t>(--left)];
        balloon->SetNumber(number);
        // With no candidate yet, the comparison is against 0 or 10, which lose to every dealt
        // number, so the first balloon always becomes the candidate. For 4, 7, 2 with the biggest
        // asked, it goes from 4 to 7 and stays there.
        const bool better = taskMode_ == taskMode::BiggestNumber ? number > (right ? right->value : 0)
                                                                 : number < (right ? right->value : kHighest + 1);
        if (better) right = balloon;
    }
    if (right) right->SetCorrectChoice();
}

void BalloonTapTask::EnableClicks() {
    if (taskEnded_) return;
    for (auto* balloon : Balloons()) balloon->SetClick();
}

void BalloonTapTask::DisableClicks() {
    for (auto* balloon : Balloons()) balloon->RemoveClick();
}

void BalloonTapTask::StartClock() { taskStarted_ = true; }

void BalloonTapTask::OnCorrectChoice() {
    if (taskEnded_) return;
    // Taps go off before the new numbers are dealt, so a quick second tap cannot count against the
    // new deal while the old one is still popping.
    DisableClicks();
    if (audio_) audio_->PlayOneShot(assets::Sfx("bubbleexplode"));
    StartClock();
    ++taskScore_;
    CountOneMore(onesScore_, tensScore_, ones.get(), tens.get());
    for (auto* balloon : Balloons())
        if (auto* effect = PopEffect(*balloon)) effect->SetActive(true);
    if (successIndicator) successIndicator->SetTrigger("Success");
    Deal();
    assets::PostFinished("MiniGameTask1", true);
}

void BalloonTapTask::OnWrongChoice(NumberBalloon& balloon) {
    if (taskEnded_) return;
    if (audio_) audio_->PlayOneShot(assets::Sfx("wrong"));
    StartClock();
    if (wrongChoiceLight) {
        wrongChoiceLight->ShowAt(balloon.transform().position().xy());
        // An earlier follow is stopped first, or two routines would pull the one marker towards
        // different balloons.
        StopCoroutine(follow_);
        follow_ = StartCoroutine(FollowBalloon(&balloon));
    }
    if (successIndicator) successIndicator->SetTrigger("Failure");
    assets::PostFinished("MiniGameTask1", false);
}

// The end time is fixed at the start. The balloon and the marker are tested again each frame, so
// the routine ends early if either is gone.
engine::Routine BalloonTapTask::FollowBalloon(engine::Ref<NumberBalloon> balloon) {
    const double end = engine().time() + (wrongChoiceLight ? wrongChoiceLight->AnimationLength() : 0);
    while (engine().time() < end && balloon && wrongChoiceLight) {
        const auto at = balloon->transform().position();
        // The marker keeps its own depth and takes only x and y from the balloon.
        const auto z = wrongChoiceLight->transform().position().z;
        wrongChoiceLight->transform().SetPosition({at.x, at.y, z});
        co_await engine::NextFrame();
    }
}

void BalloonTapTask::Update() {
    if (!taskStarted_) return;
    // The frame that uses up the time still turns the hand, and the task ends on the next one:
    // with 0.01 s left and a step of 0.02 s, the time becomes -0.01 and TaskEnd() runs one frame
    // later.
    if (taskTime_ > 0) {
        const float step = engine().deltaTime();
        taskTime_ -= step;
        if (pointer) pointer->transform().localRotation += kClockDegreesPerSecond * step;
        return;
    }
    TaskEnd();
}

void BalloonTapTask::TaskEnd() {
    taskStarted_ = false;
    if (taskEnded_) return;
    // Set before the pops below are shown, because their ends call EnableClicks(), which must find
    // the task over.
    taskEnded_ = true;
    StopCoroutine(follow_);
    if (wrongChoiceLight) wrongChoiceLight->gameObject().SetActive(false);
    for (auto* balloon : Balloons()) {
        balloon->RemoveClick();
        balloon->clicked = true;
        balloon->ClearPicture();
        if (auto* effect = PopEffect(*balloon)) {
            // Switched off and on again so that an effect still showing from the last right tap is
            // activated afresh.
            effect->SetActive(false);
            effect->SetActive(true);
        }
    }
    OnCorrectAnswer();
}

}  // namespace numbers
