// Tasks/CompareTask: three cards in a row on a light panel, the wrong-choice marker over them.

#include "content/Registry.h"
#include "content/letters/tasks/TaskWidgets.h"
#include "content/numbers/TaskObjectAtlas.h"
#include "content/numbers/tasks/PieceWidgets.h"
#include "engine/ui/Image.h"
#include "numbers/tasks/CompareTask.h"
#include "numbers/tasks/WrongChoiceLight.h"

#include <fmt/format.h>
#include <string>
#include <vector>

namespace {

constexpr float kCardSize = 340;
// Leaves 70 between cards of 340. The outer cards end at 410 + 170 = 580, which keeps 80 free to
// the panel's edge at 660.
constexpr float kCardSpacing = 410;

// Both ends are included: "number", 10 and 19 give ten names, "number10" to "number19".
std::vector<std::string> Names(const char* prefix, int first, int last) {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n) names.push_back(fmt::format("{}{}", prefix, n));
    return names;
}

// The cards that are not numbers show letters and signs.
std::string NotANumberCaption(const std::string& name) {
    static const char* kSigns[] = {"A", "B", "C", "K", "M", "R", "S", "T", "?", "&"};
    // Skips the six letters of "number" and counts from 10: "number12" gives 2, the sign "C". The
    // rest of the name must start with a number, since std::stoi throws otherwise.
    const int n = std::stoi(name.substr(6)) - 10;
    // The range check keeps the index inside the ten signs; a number beyond them shows the plain
    // name.
    return n >= 0 && n < 10 ? kSigns[n] : name;
}

// Four shapes with five cards each make twenty names, from "box_square_1" to "box_triangle_5".
std::vector<std::string> BoxNames() {
    std::vector<std::string> names;
    for (const char* shape : {"box_square_", "box_star_", "box_pentagon_", "box_triangle_"})
        for (auto& name : Names(shape, 1, 5)) names.push_back(std::move(name));
    return names;
}

const content::TaskObjectSprites notNumbers(Names("number", 10, 19), {220, 220}, NotANumberCaption);
// Without a caption function the placeholders show the sprite names.
const content::TaskObjectSprites boxes(BoxNames(), {300, 300});

engine::GameObject& BuildCompareTask(engine::Engine& engine, engine::GameObject* parent) {
    auto& root = content::tasks::TaskRoot(engine, parent, "CompareTask");
    auto& task = root.AddComponent<numbers::CompareTask>();
    task.taskDescription = &content::tasks::DescriptionLabel(engine, root);

    // This group holds the panel, the cards and the marker, and the task receives it as
    // taskButtons, so switching the group off hides the three together.
    auto& cards = content::tasks::Object(engine, root, "Cards", {60, 30}, {1320, 440});
    // Added before the cards so that it is drawn beneath them, and taken out of hit testing so
    // that it does not catch taps.
    auto& panel = content::tasks::Object(engine, cards, "Panel", {0, 0}, {1320, 440}).AddComponent<engine::Image>();
    panel.sprite = content::numbertasks::LoosePicture(engine, "CardPanel");
    panel.raycastTarget = false;
    std::vector<engine::GameObject*> made;
    // Object names count from 1 while the vector counts from 0, so "Card1" is made[0], the task's
    // first button.
    for (int i = 0; i < 3; ++i)
        made.push_back(&content::numbertasks::CompareCard(engine, cards, fmt::format("Card{}", i + 1),
                                                          {(static_cast<float>(i) - 1) * kCardSpacing, 0}, kCardSize));
    task.firstButton = made[0];
    task.secondButton = made[1];
    task.thirdButton = made[2];
    task.taskButtons = &cards;
    // Placed under the cards' group, not the root, so its position is relative to that group.
    // Being made after the cards, it is drawn over them.
    auto& marker = content::numbertasks::WrongChoiceMarker(engine, cards, 260);
    marker.compare = &task;
    task.wrongChoiceLight = &marker;
    content::tasks::TouchBlocker(engine, root);
    return root;
}

const content::TemplateRegistration registration("Tasks/CompareTask", BuildCompareTask);

}  // namespace
