// Letters are shown and asked in one case within a task: every letter picture a task shows
// reads in lower case, as the tasks write the letters they ask for ("Find the letter a!").

#include "letters/tasks/DragLettersTask.h"
#include "letters/tasks/TouchLetterTask.h"
#include "letters/tasks/WhichLetterTask.h"
#include "letters/tasks/WhichWordTask.h"
#include "tests/letters/tasks/TaskWorld.h"

#include "engine/text/Utf8Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tasks_tests {
namespace {

// The captions of the letter pictures shown under the object.
void LetterCaptions(const engine::GameObject& object, std::vector<std::string>& captions) {
    // An inactive object ends the walk for its whole subtree, so pictures a task keeps switched
    // off are not judged.
    if (!object.activeInHierarchy()) return;
    // Only sprites of the Alphabet atlas count, so other pictures in the layout are passed over. A
    // sprite without a caption is judged by its asset name, so one named "A" would be collected as
    // "A" and fail the test.
    if (auto* image = object.GetComponent<engine::Image>())
        if (image->sprite && image->sprite->atlas == "Alphabet")
            captions.push_back(image->sprite->caption.empty() ? image->sprite->name : image->sprite->caption);
    for (const auto& child : object.children()) LetterCaptions(*child, captions);
}

// One row of the suite. start returns the base class so that tasks of different types go through
// the same test body, and the task it returns lives in the world passed to it.
struct CaseCase {
    const char* name;
    const char* language;
    GameDifficulty difficulty;
    std::function<letters::LetterloopBaseTask&(TaskWorld&)> start;
};

class LetterCase : public ::testing::TestWithParam<CaseCase> {};

TEST_P(LetterCase, EveryLetterOfTheTaskIsInLowerCase) {
    const auto& c = GetParam();
    TaskWorld world({c.language, c.difficulty});
    auto& task = c.start(world);
    std::vector<std::string> captions;
    LetterCaptions(task.gameObject(), captions);
    // With no captions the loop below would compare nothing and pass, so an empty list ends the
    // test here.
    ASSERT_FALSE(captions.empty()) << c.name << " shows no letter";
    // Lower-casing leaves a lower-case caption as it is, so any difference means a capital was
    // shown.
    for (const auto& caption : captions) EXPECT_EQ(caption, engine::utf8::ToLower(caption)) << c.name;
    // The asked letter in the description is one of the shown ones, in the same case.
    if (task.taskDescription && task.taskDescription->text.find("{0}") == std::string::npos &&
        (std::string_view(c.name) == "WhichLetter")) {
        // The space before and the "!" after keep a short letter from being found inside a word:
        // "a" is looked for as " a!", which "Find the letter a!" contains. The row's name is
        // compared whole, so WhichLetterFinnish does not come here.
        bool named = false;
        for (const auto& caption : captions) named |= task.taskDescription->text.find(" " + caption + "!") != std::string::npos;
        EXPECT_TRUE(named) << task.taskDescription->text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, LetterCase,
    ::testing::Values(
        CaseCase{"WhichLetter", "EN", GameDifficulty::Easy,
                 [](TaskWorld& w) -> letters::LetterloopBaseTask& {
                     // The options go in as capitals, so the test fails if they are shown just as
                     // they were given.
                     return w.Start<letters::WhichLetterTask>("Tasks/WhichLetterTask", "A,I,E");
                 }},
        CaseCase{"WhichLetterFinnish", "FI", GameDifficulty::Easy,
                 [](TaskWorld& w) -> letters::LetterloopBaseTask& {
                     return w.Start<letters::WhichLetterTask>("Tasks/WhichLetterTask", "ae,oe,A");
                 }},
        CaseCase{"TouchLetter", "EN", GameDifficulty::Easy,
                 [](TaskWorld& w) -> letters::LetterloopBaseTask& {
                     return w.Start<letters::TouchLetterTask>("Tasks/TouchLetterTask", "A,I,E");
                 }},
        CaseCase{"DragLetters", "EN", GameDifficulty::Hard,
                 [](TaskWorld& w) -> letters::LetterloopBaseTask& {
                     // No option text is passed, so Start initialises this task with a null option
                     // list.
                     return w.Start<letters::DragLettersTask>("Tasks/DragLettersTask");
                 }},
        CaseCase{"DragLettersRussian", "RU", GameDifficulty::Hard,
                 [](TaskWorld& w) -> letters::LetterloopBaseTask& {
                     return w.Start<letters::DragLettersTask>("Tasks/DragLettersTask");
                 }}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tasks_tests
