#pragma once
// The skeleton of a number task (README.md: how to make a real task of it). The smallest task
// that goes the whole way: "Which card is N?", two number cards, one of them N.
//
//   InitializeSkeletonTask(number)   the round entry's initialiser ("number" 1..9): the cards show
//                                    N and another number, in a random order; the description
//                                    says N. A number out of range throws std::invalid_argument
//   tap on the right card            OnCorrectAnswer (the base: "Victory", points, the train)
//   tap on the other card            OnWrongAnswer (the base counts the mistake)

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "numbers/NumberloopBaseTask.h"

#include <array>
#include <string_view>

namespace skeleton {

class SkeletonTask : public numbers::NumberloopBaseTask {
public:
    // --- Layout configuration
    std::array<engine::Ref<engine::Button>, 2> cards;

    void InitializeSkeletonTask(int number);
    bool Initialize(std::string_view initializer, const numbers::TaskArguments& arguments) override;
    using NumberloopBaseTask::InitializeTask;

    // --- Read by tests and the autoplayer
    int number() const { return number_; }
    engine::Button* rightCard() const { return cards[static_cast<std::size_t>(rightCard_)].get(); }
    engine::Button* otherCard() const { return cards[static_cast<std::size_t>(1 - rightCard_)].get(); }

private:
    void OnCard(int card);

    int number_ = 0;
    int rightCard_ = 0;
};

}  // namespace skeleton
