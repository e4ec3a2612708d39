/*
 * Sets up and runs a game of pairing numbered balloons against a clock. Initialization settles the
 * target and the balloon count first, because the numbering relies on both. The drop places report
 * through ResultCheck, which compares the two held numbers and either scores and renumbers the
 * balloons or releases the places. Once taskStarted is set, Update counts the time down and hands
 * over to TaskEnd, whose taskEnded_ flag then shuts out further results. Pops and the spoken
 * target share the task's one audio source.
 */
#include "numbers/tasks/PairsTask.h"

#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Random.h"
#include "engine/text/Localization.h"
#include "numbers/tasks/NumberWords.h"
#include "numbers/tasks/TaskAssets.h"
#include "numbers/tasks/TwoDigitCounter.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace numbers {
namespace {

constexpr int kSmallBalloons = 5;  // the first five balloons carry 1 to 5
constexpr int kSmallTop = 5;
constexpr int kTop = 9;            // the others 1 to 9
constexpr float kAnswerScale = 1.5f;
constexpr double kPopDelay = 0.05;

}  // namespace

// False means the name is not this task's, and nothing has been changed.
bool PairsTask::Initialize(std::string_view initializer, const TaskArguments& arguments) {
    if (initializer != "InitializePairsTask") return false;
    InitializePairsTask(arguments.Int("wantedPairSum"), arguments.Int("numberOfBalloons"), arguments.Int("minNumber"),
                        arguments.Int("maxNumber"));
    return true;
}

void PairsTask::InitializeTask(int /*mode*/) { InitializePairsTask(8, 6, 1, 7); }

void PairsTask::InitializePairsTask(int wantedPairSum, int numberOfBalloons, int minNumber, int maxNumber) {
    NumberloopBaseTask::InitializeTask(0);
    taskBalloonMinValue_ = minNumber;
    taskBalloonMaxValue_ = maxNumber;
    // The first five balloons carry 1 to 5 and none may carry the target: a target of 5 leaves
    // four numbers for them. Above 5, 1 to 5 hold a right pair for 6 to 9; 10 needs a sixth.
    const int sum = std::clamp(wantedPairSum, 5, 10);
    // A wanted sum of 3 becomes 5 and then 6; a wanted 12 becomes 10.
    correctValue_ = std::max(sum, kSmallTop + 1);
    const int children = balloons ? static_cast<int>(balloons->childCount()) : 0;
    const int numbers = correctValue_ <= kTop ? kTop - 1 : kTop;  // 1 to 9 without the target
    const int least = correctValue_ == 10 ? kSmallBalloons + 1 : kSmallBalloons;
    // For target 8, a wish for 12 balloons gives 8, or 6 if the container has only six children.
    taskBalloonAmount_ = std::min(std::clamp(numberOfBalloons, least, numbers), children);
    if (correctValue_ != sum || taskBalloonAmount_ != numberOfBalloons)
        engine::LogWarning("PairsTask: no pairs of {} balloons make {}; playing {} balloons for {}", numberOfBalloons,
                           sum, taskBalloonAmount_, correctValue_);

    if (taskDescriptor)
        taskDescriptor->text = engine::Localization::Format(assets::Text("MINI_GAME_TASK"), correctValue_);
    audio_ = audioSource.get();
    explosion_ = assets::Sfx("bubbleexplode");
    taskScore_ = onesScore_ = tensScore_ = 0;
    if (ones) ones->text = "0";
    if (tens) tens->text = "0";
    taskTime_ = kGameSeconds;
    if (answerImage) {
        answerImage->sprite = assets::TaskSprite(fmt::format("answer{}", correctValue_));
        answerImage->SetNativeSize();
        // Scales the size that SetNativeSize has just left, so this has to follow it.
        answerImage->transform().size = {answerImage->transform().size.x * kAnswerScale,
                                         answerImage->transform().size.y * kAnswerScale};
    }
    taskDescriptionAudio = assets::Voice("miniGamePlus");
    for (auto* balloon : Balloons()) balloon->task = this;
    for (auto* drop : {drop1.get(), drop2.get()})
        if (drop) drop->task = this;
    // Comes last because it needs both the target and the balloon amount.
    RandomizeBalloons();
}

// Walks the children in order and stops at taskBalloonAmount_, so later children take no part in
// numbering, pops or the ending. Children without the component are passed over and do not use up
// the amount.
std::vector<NumberBalloonDrag*> PairsTask::Balloons() const {
    std::vector<NumberBalloonDrag*> found;
    if (!balloons) return found;
    for (const auto& child : balloons->children()) {
        if (static_cast<int>(found.size()) == taskBalloonAmount_) break;
        if (auto* balloon = child->GetComponent<NumberBalloonDrag>()) found.push_back(balloon);
    }
    return found;
}

// Order decides the ranges. As the target is above 5, the first five balloons use up exactly 1 to
// 5, and the later ones draw from what is left of 6 to 9. With target 8 and six balloons, the
// sixth gets 6, 7 or 9.
void PairsTask::RandomizeBalloons() {
    auto& random = engine().random();
    std::array<bool, kTop + 1> taken{};
    int index = 0;
    for (auto* balloon : Balloons()) {
        const int top = index < kSmallBalloons ? kSmallTop : kTop;
        // One of the numbers 1..top still free and not the target, each as likely.
        std::array<int, kTop> free{};
        int count = 0;
        for (int n = 1; n <= top; ++n)
            if (!taken[static_cast<std::size_t>(n)] && n != correctValue_) free[static_cast<std::size_t>(count++)] = n;
        // The count is at least 1 here: the amount is capped at 8 balloons for a target up to 9
        // and at 9 balloons for 10, as many as there are numbers to give.
        const int number = free[static_cast<std::size_t>(random.Range(0, count))];
        taken[static_cast<std::size_t>(number)] = true;
        balloon->SetNumber(number);
        ++index;
    }
}

void PairsTask::StartTask() {
    NumberloopBaseTask::StartTask();
    StartCoroutine(SayTheNumber());
}

// Looks once a frame whether the source has fallen silent, so the number does not talk over the
// instruction.
engine::Routine PairsTask::SayTheNumber() {
    while (audio_ && audio_->isPlaying()) co_await engine::EndOfFrame();
    if (audio_) audio_->PlayOneShot(assets::Voice(NumberName(correctValue_)));
}

// Matches the balloon itself, not its number, so a place holding another balloon keeps it.
void PairsTask::TakeOut(NumberBalloonDrag& balloon) {
    for (auto* drop : {drop1.get(), drop2.get()})
        if (drop && drop->insertedObject.get() == &balloon) drop->Empty();
}

// Switching off first makes an effect still active from an earlier pair activate anew; switching
// on alone would change nothing.
void PairsTask::ShowPop(engine::GameObject& owner) {
    if (auto* effect = owner.child(0)) {
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

// The clock starts even when only one place is filled. A value of 0 stands for an empty place,
// which works because balloons are numbered from 1.
void PairsTask::ResultCheck() {
    if (taskEnded_) return;
    taskStarted = true;
    if (!drop1 || !drop2 || drop1->GetValue() == 0 || drop2->GetValue() == 0) return;
    if (drop1->insertedObject.get() == drop2->insertedObject.get()) {
        drop2->Release();  // one balloon cannot make a pair with itself
        return;
    }
    if (drop1->GetValue() + drop2->GetValue() == correctValue_) {
        ++taskScore_;
        // The digits are kept apart from the total for the labels: the tenth pair turns tens 0,
        // ones 9 into tens 1, ones 0.
        CountOneMore(onesScore_, tensScore_, ones.get(), tens.get());
        for (auto* balloon : Balloons()) ShowPop(balloon->gameObject());
        ShowPop(drop1->gameObject());
        ShowPop(drop2->gameObject());
        drop1->StopPull();
        drop2->StopPull();
        if (audio_) audio_->PlayOneShot(explosion_);
        if (successIndicator) successIndicator->SetTrigger("Success");
        // The two balloons of the pair stay in play and get new numbers like the rest.
        RandomizeBalloons();
        assets::PostFinished("MiniGameTask", true);
        drop1->Teleport();
        drop2->Teleport();
        return;
    }
    assets::PostFinished("MiniGameTask", false);
    if (successIndicator) successIndicator->SetTrigger("Failure");
    OnWrongAnswer();
    drop1->Release();
    drop2->Release();
}

void PairsTask::Update() {
    if (!taskStarted) return;
    // Tested before the subtraction, so the end comes on the update after the one that used up the
    // time.
    if (taskTime_ <= 0) {
        taskStarted = false;
        TaskEnd();
        return;
    }
    const float step = engine().deltaTime();
    taskTime_ -= step;
    // The rate and kGameSeconds must change together: 50 seconds at -7.2 degrees make -360, one
    // whole turn.
    if (pointer) pointer->transform().localRotation += kClockDegreesPerSecond * step;
}

void PairsTask::TaskEnd() {
    if (taskEnded_) return;
    // Set before the steps below, so that a ResultCheck arriving from now on can neither score nor
    // restart the clock.
    taskEnded_ = true;
    for (auto* drop : {drop1.get(), drop2.get()})
        if (drop) drop->Empty();
    for (auto* balloon : Balloons()) {
        balloon->DisableDragging();
        StartCoroutine(HandleChild(balloon));
    }
    OnCorrectAnswer();
    // Asked after OnCorrectAnswer, so the sound is left out if the task is no longer active by
    // then.
    if (audio_ && gameObject().activeInHierarchy()) audio_->PlayOneShot(explosion_);
}

// Runs once per balloon. The coroutine holds its own reference and tests it after the wait, since
// the balloon may be gone by then.
engine::Routine PairsTask::HandleChild(engine::Ref<NumberBalloonDrag> child) {
    co_await engine::WaitForSeconds(kPopDelay);
    if (!child) co_return;
    auto& balloon = child->gameObject();
    if (auto* effect = balloon.child(0)) {
        effect->SetActive(true);
        // The pop's pieces stay on screen while the balloon goes.
        std::vector<engine::GameObject*> pieces;
        // Collected first, because SetParent changes the child list being walked.
        for (const auto& piece : effect->children()) pieces.push_back(piece.get());
        for (auto* piece : pieces) piece->SetParent(balloons.get(), true);
    }
    child->Deactivate(false);
}

}  // namespace numbers
