#pragma once
// A picture cut into pieces: the child drags every piece into its place on the picture's
// outline. Which picture comes up is drawn from the list, from its first 9 on Easy, first 15
// on Medium and all 20 on Hard (within the puzzles the list has).
//
//   InitializePuzzleTask()   description "solvethepuzzle"; a puzzle drawn and built under the
//                            puzzle holder; its pieces and places set up
//   StartTask()              ghosts aligned, then the base start (blocker hidden, description)
//   piece dropped            ArrangeObjectSlot -> CorrectAnswerCheck() or OnWrongAnswer()
//   last place filled        the task takes no more input; the shine shows and the puzzle's
//                            name is spoken; when the name has ended the right-answer handling
//                            runs (Victory, score, the move)
//
// A wrong piece takes the fireworks away; it counts neither into the round's mistakes nor
// towards the difficulty. The puzzle task posts no statistics.

#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Templates.h"
#include "numbers/NumberloopBaseTask.h"

#include <vector>

namespace numbers {

class Puzzle;

class PuzzleTask : public NumberloopBaseTask {
public:
    static constexpr int kEasyPuzzles = 9;
    static constexpr int kMediumPuzzles = 15;
    static constexpr int kHardPuzzles = 20;

    // --- Layout configuration
    engine::Ref<engine::GameObject> puzzleHolder;  // else the task's first child
    std::vector<engine::TemplateBuilder> puzzleList;

    void InitializePuzzleTask();
    void InitializeTask(int mode) override;
    bool Initialize(std::string_view initializer, const TaskArguments& arguments) override;
    NumberloopTaskType GetTaskType() const override { return NumberloopTaskType::PuzzleTask; }
    void StartTask() override;
    void ReactToWrongAnswer() override;
    void CorrectAnswerCheck();

    void Awake() override;
    void Start() override { testMode = false; }

    // --- Read by tests and the autoplayer
    Puzzle* currentPuzzle() const { return currentPuzzle_.get(); }
    int puzzleIndex() const { return puzzleIndex_; }
    int puzzlePieceCount() const { return puzzlePieceCount_; }
    const engine::AudioClip* puzzleNameAudio() const { return puzzleNameAudio_; }

private:
    engine::Routine PlayPuzzleNameAndWait();

    engine::Ref<Puzzle> currentPuzzle_;
    const engine::AudioClip* puzzleNameAudio_ = nullptr;
    int puzzlePieceCount_ = 4;
    int puzzleIndex_ = -1;
};

}  // namespace numbers
