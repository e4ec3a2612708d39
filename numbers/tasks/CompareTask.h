#pragma once
// Three tappable cards; the child finds the named number, the box with the most, fewest or a
// given number of shapes, the card that is not a number, or the biggest or smallest number.
// The round driver picks the form by the initialiser it calls:
//
//   Initialize*Task(min, max)   values drawn, cards' pictures and the answer card set, the
//                               instruction written and its voice chosen (invalid ranges throw
//                               std::invalid_argument with the message, the task stays unset)
//   StartTask()                 the instruction spoken (then, for whichNumber, the number)
//   card tapped                 CompareButton -> OnCorrectChoice() or OnWrongChoice(position)
//   wrong tap                   clicks removed, the WrongChoiceLight over the card; its
//                               animation's end gives the clicks back
//   right tap                   the card bursts, "success" posted, OnCorrectAnswer (the base)
//
// Layout configuration: taskButtons (its children from the second on are the cards),
// firstButton, secondButton, thirdButton, wrongChoiceLight and the base's taskDescription.

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "numbers/NumberloopBaseTask.h"

#include <array>
#include <string>
#include <string_view>

namespace numbers {

class WrongChoiceLight;

class CompareTask : public NumberloopBaseTask {
public:
    enum class Subtype {
        whichNumber = 0,
        mostShapes = 1,
        whichNotNumber = 2,
        xShapes = 3,
        leastShapes = 4,
        biggestNumber = 5,
        smallestNumber = 6
    };

    // --- Layout configuration
    engine::Ref<engine::GameObject> taskButtons;
    engine::Ref<engine::GameObject> firstButton;
    engine::Ref<engine::GameObject> secondButton;
    engine::Ref<engine::GameObject> thirdButton;
    engine::Ref<WrongChoiceLight> wrongChoiceLight;

    void InitializeWhichNumberTask(int min, int max);
    void InitializeMostShapesTask(int min, int max);
    void InitializeWhichNotNumberTask(int min, int max);
    void InitializeXShapesTask(int min, int max, bool usePentagons);
    void InitializeLeastShapesTask(int min, int max);
    void InitializeBiggestNumberTask(int min, int max);
    void InitializeSmallestNumberTask(int min, int max);
    bool Initialize(std::string_view initializer, const TaskArguments& arguments) override;
    using NumberloopBaseTask::InitializeTask;

    void StartTask() override;
    void OnCorrectChoice();
    void OnWrongChoice(engine::Vec2 targetPosition);
    void EnableClicks();
    void DisableClicks();

    // --- Read by tests and the autoplayer
    Subtype task = Subtype::whichNumber;
    engine::GameObject* correctChoice() const { return correctChoice_.get(); }
    int correctNumber() const { return correctNumber_; }
    int min() const { return min_; }
    int max() const { return max_; }
    bool pentagonsInUse() const { return pentagonsInUse_; }
    // The values drawn for the first, second and third card.
    const std::array<int, 3>& values() const { return values_; }
    // The statistics category of the form: "CompareTask" or "SimpleNumberTask".
    std::string_view statisticsCategory() const;
    static bool IsShapeSubtype(Subtype subtype);

private:
    void InitializeTask(Subtype mode);
    void DrawValues();
    void ShowCards();
    void ChooseAnswer();
    void WriteInstruction();
    std::array<engine::GameObject*, 3> cards() const;

    bool pentagonsInUse_ = false;
    engine::Ref<engine::GameObject> correctChoice_;
    int correctNumber_ = 0;
    int max_ = 0;
    int min_ = 0;
    std::array<int, 3> values_{};
};

}  // namespace numbers
