#pragma once
// How many? A group of 3 to 9 pictures of one food and three number buttons; the child taps
// the number that tells how many there are.
//
//   InitializeCountTask(min, max)   amount drawn from min..max-1, its picture group shown with
//                                   the food, three different numbers on the buttons, the
//                                   instruction ("countthe" + food) chosen; a range that cannot
//                                   give three different numbers throws std::invalid_argument
//   right tap                       buttons off; when the voice is quiet each picture in turn
//                                   becomes its number while the voice counts ("one", "two", ...)
//   count done                      the right button bursts, "bubbleexplode", "success" posted,
//                                   OnCorrectAnswer (the base moves the train on)
//   wrong tap                       "failure" posted, OnWrongAnswer, buttons off, the marker over
//                                   the button; its animation's end gives the buttons back
//
// Amounts are drawn only where a picture group exists (3 to 9), so a range reaching below 3
// still shows pictures; the buttons may offer 1 and 2 as wrong numbers.

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "numbers/NumberloopBaseTask.h"
#include "numbers/tasks/CountButton.h"
#include "numbers/tasks/ImageList.h"

#include <array>
#include <string_view>
#include <vector>

namespace numbers {

class WrongChoiceLight;

class CountTask : public NumberloopBaseTask {
public:
    // The food kinds; a name is the picture's sprite name.
    enum class objectType { apples = 0, cakes = 1, candies = 2, chocolates = 3, icecreams = 4, strawberries = 5 };
    static constexpr int kObjectTypes = 6;
    static std::string_view ObjectTypeName(objectType kind);
    // The text key of a kind ("APPLE" for apples).
    static std::string_view ObjectTypeKey(objectType kind);

    // --- Layout configuration
    engine::Ref<engine::GameObject> countButtons;  // its children are the three CountButtons
    engine::Ref<WrongChoiceLight> wrongChoiceLight;
    // The groups of 3 to 9 pictures, all hidden in the layout.
    std::array<engine::Ref<ImageList>, 7> objectGroups;

    // Throws std::invalid_argument with the message of the first check the range fails.
    void InitializeCountTask(int min, int max);
    bool Initialize(std::string_view initializer, const TaskArguments& arguments) override;
    using NumberloopBaseTask::InitializeTask;

    void OnCorrectChoice();
    void OnWrongChoice(engine::Vec2 targetPosition);
    void EnableClicks();
    void DisableClicks();

    void Update() override;

    // --- Read by tests and the autoplayer
    int correctAmount() const { return correctAmount_; }
    int min() const { return min_; }
    int max() const { return max_; }
    objectType kind() const { return kind_; }
    bool counting() const { return counting_; }
    ImageList* countedObjects() const { return countedObjects_.get(); }
    CountButton* correctButton() const { return correctButton_.get(); }
    std::vector<CountButton*> childButtons() const;

private:
    void InitializeTask();
    void Finish();

    engine::Ref<ImageList> countedObjects_;
    int min_ = 0;
    int max_ = 0;
    int correctAmount_ = 0;
    bool counting_ = false;
    bool finished_ = false;
    int countUp_ = 0;
    objectType kind_ = objectType::apples;
    engine::Ref<engine::AudioSource> audio_;
    engine::Ref<CountButton> correctButton_;
};

}  // namespace numbers
