/*
 * Builds one round of the compare task and handles its taps. An Initialize call stores the range
 * and hands over to InitializeTask, which checks it, draws three different values, puts their
 * pictures on the cards, picks the answer and writes the instruction. The order matters, because
 * the later steps read values_ and correctNumber_ and one of them changes a picture set before. A
 * tap ends in OnCorrectChoice or OnWrongChoice; both switch the cards off and post a result under
 * the form's statistics category.
 */
#include "numbers/tasks/CompareTask.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "numbers/tasks/CompareButton.h"
#include "numbers/tasks/NumberWords.h"
#include "numbers/tasks/TaskAssets.h"
#include "numbers/tasks/WrongChoiceLight.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <stdexcept>

namespace numbers {
namespace {

// The upper bound is left out: DrawValue(0, 3) gives 0, 1 or 2, so it can also pick an index into
// values_.
int DrawValue(int min, int max) {
    auto* engine = engine::Engine::Current();
    return engine ? engine->random().Range(min, max) : min;
}

// The number words are ASCII.
std::string UpperCase(std::string word) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF.
    for (auto& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

}  // namespace

// Decides the limits InitializeTask clamps a range to: 1 to 6 for box pictures, 0 to 9 for the
// number forms.
bool CompareTask::IsShapeSubtype(Subtype subtype) {
    return subtype == Subtype::mostShapes || subtype == Subtype::xShapes || subtype == Subtype::leastShapes;
}

// Depends on task alone, so before an initializer has run it answers for the default form,
// whichNumber.
std::string_view CompareTask::statisticsCategory() const {
    return task == Subtype::whichNumber || task == Subtype::xShapes ? "CompareTask" : "SimpleNumberTask";
}

// max is passed on unchanged and is not drawn itself: min 1 and max 5 give cards from 1 to 4.
void CompareTask::InitializeWhichNumberTask(int min, int max) {
    max_ = max;
    min_ = min;
    InitializeTask(Subtype::whichNumber);
}

void CompareTask::InitializeMostShapesTask(int min, int max) {
    max_ = max;
    min_ = min;
    InitializeTask(Subtype::mostShapes);
}

void CompareTask::InitializeWhichNotNumberTask(int min, int max) {
    // One is added so that max itself can be drawn: max 5 becomes 6 and the values reach 5. A max
    // of 9 becomes 10, is clamped back to 9, and the values stop at 8.
    max_ = max + 1;
    min_ = min;
    InitializeTask(Subtype::whichNotNumber);
}

void CompareTask::InitializeXShapesTask(int min, int max, bool usePentagons) {
    // The added one lets max be drawn, but the clamp to 6 still applies: max 4 gives boxes of up
    // to 4 shapes, max 5 and max 6 both up to 5.
    max_ = max + 1;
    min_ = min;
    // Has to be set before InitializeTask, because ShowCards and WriteInstruction read it.
    pentagonsInUse_ = usePentagons;
    InitializeTask(Subtype::xShapes);
}

void CompareTask::InitializeLeastShapesTask(int min, int max) {
    max_ = max;
    min_ = min;
    InitializeTask(Subtype::leastShapes);
}

void CompareTask::InitializeBiggestNumberTask(int min, int max) {
    max_ = max;
    min_ = min;
    InitializeTask(Subtype::biggestNumber);
}

void CompareTask::InitializeSmallestNumberTask(int min, int max) {
    max_ = max;
    min_ = min;
    InitializeTask(Subtype::smallestNumber);
}

// The name must match exactly; an unknown one returns false and changes nothing. A range that
// fails the checks leaves as an exception, not as false.
bool CompareTask::Initialize(std::string_view initializer, const TaskArguments& a) {
    if (initializer == "InitializeWhichNumberTask") InitializeWhichNumberTask(a.Int("min"), a.Int("max"));
    else if (initializer == "InitializeMostShapesTask") InitializeMostShapesTask(a.Int("min"), a.Int("max"));
    else if (initializer == "InitializeWhichNotNumberTask") InitializeWhichNotNumberTask(a.Int("min"), a.Int("max"));
    else if (initializer == "InitializeXShapesTask")
        InitializeXShapesTask(a.Int("min"), a.Int("max"), a.Bool("usePentagons"));
    else if (initializer == "InitializeLeastShapesTask") InitializeLeastShapesTask(a.Int("min"), a.Int("max"));
    else if (initializer == "InitializeBiggestNumberTask") InitializeBiggestNumberTask(a.Int("min"), a.Int("max"));
    else if (initializer == "InitializeSmallestNumberTask") InitializeSmallestNumberTask(a.Int("min"), a.Int("max"));
    else return false;
    return true;
}

// Entry i belongs to values_[i], so this order must stay. A card not set in the layout is null
// here, and callers check for that.
std::array<engine::GameObject*, 3> CompareTask::cards() const {
    return {firstButton.get(), secondButton.get(), thirdButton.get()};
}

void CompareTask::InitializeTask(Subtype mode) {
    if (wrongChoiceLight) {
        wrongChoiceLight->SetTask(static_cast<int>(WrongChoiceLight::setTask::compareTask), nullptr);
        wrongChoiceLight->gameObject().SetActive(false);
    }
    task = mode;
    NumberloopBaseTask::InitializeTask(static_cast<int>(mode));

    const int low = IsShapeSubtype(mode) ? 1 : 0;
    const int high = IsShapeSubtype(mode) ? 6 : 9;
    // Clamping comes before the checks and can itself make a range too narrow: leastShapes with 4
    // and 9 becomes 4 and 6, which the next check rejects.
    min_ = std::clamp(min_, low, high);
    max_ = std::clamp(max_, low, high);
    // Three different values must fit in min_..max_-1: 1 and 4 pass with 1, 2 and 3, while 1 and 3
    // throw.
    if (min_ >= max_ - 2)
        throw std::invalid_argument("Minimum value cannot equal or be more than two less than maximum value.");
    // After the clamp this concerns the number forms, whose minimum can still be 0; the shape
    // forms have been lifted to at least 1.
    if (min_ <= 0 || max_ <= 0) throw std::invalid_argument("Minimum and maximum values must be greater than zero.");
    if (max_ >= 10) throw std::invalid_argument("Maximum value cannot be more than 9.");

    DrawValues();
    ShowCards();
    ChooseAnswer();
    WriteInstruction();
}

// Redraws until the values differ. This relies on the range check in InitializeTask: with fewer
// than three values to draw from, the loops would never end.
void CompareTask::DrawValues() {
    values_[0] = DrawValue(min_, max_);
    do values_[1] = DrawValue(min_, max_);
    while (values_[1] == values_[0]);
    do values_[2] = DrawValue(min_, max_);
    while (values_[2] == values_[0] || values_[2] == values_[1]);
}

// The sprite name is the prefix plus the value: a 4 shows "box_square_4" in mostShapes and
// "numberpink4" in the number forms. Cards that are missing or have no image are skipped.
void CompareTask::ShowCards() {
    std::string prefix = "numberpink";
    if (task == Subtype::mostShapes) prefix = "box_square_";
    else if (task == Subtype::xShapes) prefix = pentagonsInUse_ ? "box_pentagon_" : "box_star_";
    else if (task == Subtype::leastShapes) prefix = "box_triangle_";
    const auto shown = cards();
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i])
            if (auto* image = shown[i]->GetComponent<engine::Image>())
                image->sprite = assets::TaskSprite(prefix + std::to_string(values_[i]));
}

// The values all differ, so the largest and the smallest are unique: {2, 5, 3} gives index 1 for
// biggestNumber and index 0 for smallestNumber.
void CompareTask::ChooseAnswer() {
    std::size_t answer = 0;
    switch (task) {
        case Subtype::mostShapes:
        case Subtype::biggestNumber:
            answer = static_cast<std::size_t>(std::max_element(values_.begin(), values_.end()) - values_.begin());
            break;
        case Subtype::leastShapes:
        case Subtype::smallestNumber:
            answer = static_cast<std::size_t>(std::min_element(values_.begin(), values_.end()) - values_.begin());
            break;
        case Subtype::whichNumber:
        case Subtype::whichNotNumber:
        case Subtype::xShapes:
            // Any card can be the answer in these forms. correctNumber_ is written only here; the
            // largest and smallest forms leave it as it was.
            answer = static_cast<std::size_t>(DrawValue(0, 3));
            correctNumber_ = values_[answer];
            break;
    }
    auto* card = cards()[answer];
    if (!card) return;
    // The answer's numeral gives way to a picture from "number10" to "number19". This must come
    // after ShowCards, which would put the numeral back; values_ keeps the number first drawn.
    if (task == Subtype::whichNotNumber)
        if (auto* image = card->GetComponent<engine::Image>())
            image->sprite = assets::TaskSprite("number" + std::to_string(DrawValue(10, 20)));
    if (auto* button = card->GetComponent<CompareButton>()) button->SetCorrectChoice();
    correctChoice_ = card;
}

void CompareTask::WriteInstruction() {
    std::string clip;
    std::string text;
    using engine::Localization;
    switch (task) {
        case Subtype::whichNumber:
            clip = "whichoneisnumber";
            text = Localization::Format(assets::Text("USE_NUMBER_OF_OBJECTS_TASK_SINGULAR"),
                                        assets::Text(UpperCase(std::string(NumberName(correctNumber_)))));
            break;
        case Subtype::mostShapes:
            clip = "tapboxsquares";
            text = Localization::Format(assets::Text("MOST_OBJECTS_TASK"), assets::Text("SQUARE"));
            break;
        case Subtype::whichNotNumber:
            clip = "whichoneisnotnumber";
            text = assets::Text("NOT_A_NUMBER_TASK");
            break;
        case Subtype::xShapes: {
            // One star gives the clip "whichbox1star" and three give "whichbox3stars". The
            // pentagon clips end in "pent" for any amount, while the written text still tells one
            // from several.
            const bool one = correctNumber_ == 1;
            clip = fmt::format("whichbox{}{}", correctNumber_, pentagonsInUse_ ? "pent" : one ? "star" : "stars");
            const char* shape = pentagonsInUse_ ? (one ? "PENTAGON" : "PENTAGONS") : (one ? "STAR" : "STARS");
            text = Localization::Format(assets::Text("NUMBER_OF_OBJECTS_TASK_PLURAL"), correctNumber_,
                                        assets::Text(shape));
            break;
        }
        case Subtype::leastShapes:
            clip = "tapboxtriangles";
            text = Localization::Format(assets::Text("LEAST_OBJECTS_TASK"), assets::Text("TRIANGLE"));
            break;
        case Subtype::biggestNumber:
            clip = "tapbiggestnum";
            text = assets::Text("BIGGEST_NUMBER_TASK");
            break;
        case Subtype::smallestNumber:
            clip = "smallestnumber";
            text = assets::Text("SMALLEST_NUMBER_TASK");
            break;
    }
    // The voice is chosen even when the layout has no text object to write to.
    taskDescriptionAudio = assets::Voice(clip);
    if (taskDescription) taskDescription->text = text;
}

void CompareTask::StartTask() {
    // Set ahead of the base's StartTask, so the number's voice is in place when the base begins.
    if (task == Subtype::whichNumber) correctAnswerAudio = assets::Voice(NumberName(correctNumber_));
    NumberloopBaseTask::StartTask();
}

void CompareTask::OnCorrectChoice() {
    // The handlers go first, so a further tap on a card cannot post a second result.
    DisableClicks();
    // The burst plays on the card's own player: the right-answer handling stops the task's.
    if (correctChoice_)
        if (auto* player = correctChoice_->GetComponent<engine::AudioSource>()) player->PlayOneShot(assets::Sfx("bubbleexplode"));
    assets::PostFinished(statisticsCategory(), true);
    OnCorrectAnswer();
}

void CompareTask::OnWrongChoice(engine::Vec2 targetPosition) {
    OnWrongAnswer();
    DisableClicks();
    if (wrongChoiceLight) {
        auto& marker = wrongChoiceLight->transform();
        // Only x and y move; the marker keeps its own z. The target is used as a local position
        // without conversion, so it has to be in the space of the marker's parent.
        marker.localPosition = {targetPosition.x, targetPosition.y, marker.localPosition.z};
        wrongChoiceLight->gameObject().SetActive(true);
    }
    assets::PostFinished(statisticsCategory(), false);
}

void CompareTask::DisableClicks() {
    if (!taskButtons) return;
    // Starts at 1 because the first child is not a card.
    for (std::size_t i = 1; i < taskButtons->childCount(); ++i)
        if (auto* button = taskButtons->child(i)->GetComponent<engine::Button>()) button->onClick.RemoveAllListeners();
}

void CompareTask::EnableClicks() {
    if (!taskButtons) return;
    for (std::size_t i = 1; i < taskButtons->childCount(); ++i)
        if (auto* card = taskButtons->child(i)->GetComponent<CompareButton>()) card->SetOnClick();
}

}  // namespace numbers
