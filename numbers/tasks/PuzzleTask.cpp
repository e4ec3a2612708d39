/*
 * Draws one picture puzzle, builds it under the holder and decides when it is solved. Set-up hands
 * the puzzle two callbacks that lead its places back to this task: one counts the filled places,
 * the other handles a wrong drop. When the count is complete, the name is spoken, and only then is
 * the right answer handled. If no puzzle could be built, currentPuzzle_ is empty, which the later
 * steps check for.
 */
#include "numbers/tasks/PuzzleTask.h"

#include "engine/audio/AudioSource.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "numbers/NumberloopGameManager.h"
#include "numbers/tasks/ArrangeObjectSlot.h"
#include "numbers/tasks/Puzzle.h"
#include "numbers/tasks/TaskAssets.h"

#include <algorithm>

namespace numbers {
namespace {

// How many puzzles of the list a difficulty may draw from; 1 (the first) for an unknown one.
int PuzzlesOf(quarn::enums::GameDifficulty difficulty) {
    using quarn::enums::GameDifficulty;
    switch (difficulty) {
        case GameDifficulty::Easy: return PuzzleTask::kEasyPuzzles;
        case GameDifficulty::Medium: return PuzzleTask::kMediumPuzzles;
        case GameDifficulty::Hard: return PuzzleTask::kHardPuzzles;
    }
    return 1;
}

}  // namespace

void PuzzleTask::Awake() {
    if (!puzzleHolder) puzzleHolder = gameObject().child(0);
}

bool PuzzleTask::Initialize(std::string_view initializer, const TaskArguments& /*arguments*/) {
    if (initializer != "InitializePuzzleTask") return false;
    InitializePuzzleTask();
    return true;
}

void PuzzleTask::InitializeTask(int /*mode*/) { InitializePuzzleTask(); }

void PuzzleTask::InitializePuzzleTask() {
    NumberloopBaseTask::InitializeTask(0);
    taskDescriptionAudio = assets::Voice("solvethepuzzle");
    if (taskDescription) taskDescription->text = assets::Text("PUZZLE_TASK");

    auto* driver = NumberloopGameManager::Instance();
    // Without a driver the puzzle is drawn as on Easy.
    const int wanted = PuzzlesOf(driver ? driver->gameDifficulty() : quarn::enums::GameDifficulty::Easy);
    const int available = std::min(wanted, static_cast<int>(puzzleList.size()));
    if (available < wanted)
        engine::LogWarning("PuzzleTask: the list holds {} puzzles, fewer than the {} to draw from", puzzleList.size(), wanted);
    if (available == 0 || !puzzleHolder) {
        engine::LogError("PuzzleTask: no puzzle to show");
        return;
    }
    // The index stays within the first part of the list, so the list's order sets the difficulty:
    // 15 puzzles on Medium give 0 to 14.
    puzzleIndex_ = engine().random().Range(0, available);
    auto& built = engine().Build(puzzleList[static_cast<std::size_t>(puzzleIndex_)], puzzleHolder.get());
    currentPuzzle_ = built.GetComponent<Puzzle>();
    if (!currentPuzzle_) {
        engine::LogError("PuzzleTask: puzzle {} has no Puzzle", built.name());
        return;
    }
    // Both callbacks capture this task, so it must outlive the puzzle's places.
    currentPuzzle_->InitializePuzzle(this, [this] { CorrectAnswerCheck(); }, [this] { OnWrongAnswer(); });
    puzzleNameAudio_ = assets::Voice(currentPuzzle_->PuzzleName());
    // Each list entry counts, while CorrectAnswerCheck counts only places that exist, so the list
    // must have no empty entries.
    puzzlePieceCount_ = static_cast<int>(currentPuzzle_->PuzzleSlots().size());
}

void PuzzleTask::StartTask() {
    if (currentPuzzle_) currentPuzzle_->StartPuzzle();
    NumberloopBaseTask::StartTask();
}

void PuzzleTask::CorrectAnswerCheck() {
    // Once the answer is marked as right, further calls must not start the name and the ending a
    // second time.
    if (!currentPuzzle_ || hasRightAnswer()) return;
    const auto& slots = currentPuzzle_->PuzzleSlots();
    const auto filled =
        std::count_if(slots.begin(), slots.end(), [](const auto& slot) { return slot && slot->CorrectValueSet(); });
    if (filled != puzzlePieceCount_) return;
    // Marked before the coroutine starts, because the ending is delayed by the length of the clip.
    RightAnswerChosen();
    if (auto* shine = currentPuzzle_->NumberShine()) shine->gameObject().SetActive(true);
    StartCoroutine(PlayPuzzleNameAndWait());
}

// The name is heard whole: the right-answer handling, which stops the task's player, follows
// when it has ended.
engine::Routine PuzzleTask::PlayPuzzleNameAndWait() {
    if (audioSource && puzzleNameAudio_) {
        audioSource->Stop();
        audioSource->PlayOneShot(puzzleNameAudio_);
        co_await engine::WaitForSeconds(puzzleNameAudio_->length);
    }
    // Reached at once when there is no player or no clip, so a missing name does not hold up the
    // ending.
    OnCorrectAnswer();
}

// The count stops rising at 4: a value of 3 still goes up, a value of 4 stays.
void PuzzleTask::ReactToWrongAnswer() {
    correctOnFirstTry_ = false;
    if (mistakeCount_ <= 3) ++mistakeCount_;
}

}  // namespace numbers
