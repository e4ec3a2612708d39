// Every word card of the what-word task holds its word whole, inside the card's drawn face (not
// only inside its rectangle, whose rim and shadow the word must not cover): every word the task
// can ask for, in both rows (three words, four on Hard), at 4:3, 16:9 and 20:9 in every language.
// Measured as the window draws it (best fit, app/desktop/TextFit.h), with the real fonts.

#if LEARNAPP_HAS_DESKTOP

#include "app/LayoutCheck.h"
#include "app/desktop/DesktopFrontEnd.h"
#include "app/desktop/Fonts.h"
#include "app/desktop/TextCache.h"
#include "app/desktop/TextFit.h"
#include "content/Registry.h"
#include "core/Enums.h"
#include "engine/text/Localization.h"
#include "engine/text/Utf8Text.h"
#include "engine/ui/Text.h"
#include "letters/GameManager.h"
#include "letters/tasks/AnswerButtonHolder.h"
#include "letters/tasks/WhatWordTask.h"
#include "tests/app/ShapesAndLanguages.h"
#include "tests/support/TestWorld.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The drawn button's rim, lower edge and shadow take this much of its rectangle at each side.
constexpr float kCardRim = 20;

class WordCardFit : public ::testing::TestWithParam<layout_tests::ShapeAndLanguage> {};

TEST_P(WordCardFit, EveryWordFitsInsideItsCard) {
    const auto [shape, language] = GetParam();
    engine::Log::SetEcho(false);
    testing_support::TestWorld world(layout_tests::ConfigFor(GetParam()));
    app::DesktopOptions options;
    options.width = shape.width / 3;
    options.height = shape.height / 3;
    options.fixedFrameTime = 1.0 / 60.0;
    auto frontEnd = app::DesktopFrontEnd::Open(world.engine(), options);
    ASSERT_TRUE(frontEnd) << "no window";
    app::desktop::Fonts fonts(testing_support::ContentRoot());
    app::desktop::TextCache texts(*SDL_GetRenderer(frontEnd->window()), fonts);
    ASSERT_TRUE(content::Install(world.engine(), "letters"));
    world->LoadScreen(0);
    world.Frames(2);
    letters::GameManager::Instance()->StartGame(quarn::enums::GameDifficulty::Hard);
    world.Seconds(0.5);
    auto* holder = world->Find("TaskHolder");
    ASSERT_NE(holder, nullptr);
    auto* object = world->Instantiate("Tasks/WhatWordTask", holder);
    auto& task = *object->GetComponent<letters::WhatWordTask>();

    int measured = 0;
    for (const auto& row : {task.answerButtonsMedium, task.answerButtonsHard}) {
        ASSERT_TRUE(row);
        row->gameObject().SetActive(true);
        for (const auto& button : row->AnswerButtons()) {
            ASSERT_TRUE(button && button->label);
            const auto card = app::CanvasBoxOf(button->gameObject());
            const auto box = app::CanvasBoxOf(button->label->gameObject());
            EXPECT_GE(box.left, card.left + kCardRim) << button->gameObject().name() << ": the label reaches the card's rim";
            EXPECT_LE(box.right, card.right - kCardRim) << button->gameObject().name();
            const auto size = button->label->transform().size;
            for (const auto& [value, name] : quarn::enums::EnumNames<quarn::enums::WhatWordImages>::entries) {
                const std::string word =
                    engine::utf8::ToLower(world->localization().Get(std::string(name), "Letterloop"));
                app::desktop::TextKey key;
                key.text = word;
                key.face = app::desktop::Fonts::FaceFor(word, button->label->bold);
                key.pixelSize = button->label->fontSize;
                const auto fitted = app::desktop::FitText(texts, key, int(std::lround(size.x)), int(std::lround(size.y)));
                EXPECT_TRUE(fitted.fits) << language << " \"" << word << "\" is " << fitted.view.width << " x "
                                         << fitted.view.height << " at size " << fitted.key.pixelSize << " on a card of "
                                         << size.x << " x " << size.y;
                ++measured;
            }
        }
    }
    EXPECT_GE(measured, 7 * 20);
    engine::Log::SetEcho(true);
}

INSTANTIATE_TEST_SUITE_P(AllShapesAndLanguages, WordCardFit, layout_tests::AllShapesAndLanguages(), layout_tests::Name);

}  // namespace

#endif
