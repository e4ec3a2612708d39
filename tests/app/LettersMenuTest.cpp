// Screen 0 of the letters build, worked with taps through the automation driver (the event
// system at the buttons' screen positions): difficulty, language of texts and voice, music.

#include "core/AudioManager.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "letters/GameManager.h"
#include "tests/app/ScriptWorld.h"
#include "ui/gate/ParentalCalculator.h"

#include <gtest/gtest.h>

namespace {

using quarn::enums::GameDifficulty;

// Short scripts tap and inspect screen 0 of the letters build, while direct checks read the
// language, voice clips and music state behind it. The fixture installs the content into an empty
// world before it loads the screen, and each test starts from that point. Changing language takes
// two steps, a tap on the language button and then PassLanguageGate, which needs the gate already
// open.
class LettersMenu : public testing::Test {
protected:
    LettersMenu() : world(testing_support::ScriptWorld::Start::Empty) {
        content::Install(world.engine(), "letters");
        world->LoadScreen(0);
        world.world.Frames(2);
    }

    // The fatal assertion returns from this helper only, so a calling test carries on after a
    // failed script.
    void Pass(std::string_view script) {
        const auto failure = world.Run(script);
        ASSERT_FALSE(failure) << failure->Message();
    }
    core::AudioManager& Audio() { return *letters::GameManager::Instance()->audioManager(); }
    // Answers the open language gate right, key by key, and waits out its flash.
    void PassLanguageGate() {
        auto* gate = world->Find("LanguageCalculator")->GetComponent<ui::ParentalCalculator>();
        ASSERT_TRUE(gate->isOpen());
        // Each character of the answer becomes its own tap: an answer of 12 would press Pad/1,
        // then Pad/2.
        for (const char digit : gate->answer()) Pass(std::string("tap LanguageCalculator/Card/Face/Pad/") + digit + "\n");
        Pass("wait 2\nexpect hidden LanguageCalculator\n");
    }

    testing_support::ScriptWorld world;
};

TEST_F(LettersMenu, ShowsTheTitleTheDifficultiesTheLanguagesAndTheMusicSwitch) {
    Pass(R"(expect text Title "Letterloop"
expect shown EasyButton
expect text EasyButton "Easy"
expect shown MediumButton
expect shown HardButton
expect shown LanguageEN
expect shown LanguageFI
expect shown LanguageRU
expect shown LanguageJA
expect text LanguageJA "日本語"
expect shown MusicButton
)");
}

TEST_F(LettersMenu, EachDifficultyButtonStartsTheGameAtItsDifficulty) {
    const std::pair<const char*, GameDifficulty> cases[] = {
        {"EasyButton", GameDifficulty::Easy}, {"MediumButton", GameDifficulty::Medium}, {"HardButton", GameDifficulty::Hard}};
    for (const auto& [button, difficulty] : cases) {
        SCOPED_TRACE(button);
        // The previous round ended in the game on screen 1, so the menu is loaded again before the
        // next button is tapped.
        world->LoadScreen(0);
        world.world.Frames(2);
        // Waiting for RepeatButton lets the change of screen finish before the screen number and
        // the difficulty are read.
        Pass(std::string("tap ") + button + "\nframes 2\nwait-until shown RepeatButton 3\n");
        EXPECT_EQ(world->currentScreen(), 1);
        EXPECT_EQ(letters::GameManager::Instance()->gameDifficulty(), difficulty);
    }
}

TEST_F(LettersMenu, ALanguageButtonSwitchesTextsAndVoice) {
    // EN stands last because the menu starts in English: by then another language is active, so
    // the switch to EN is a real change. A null easy text skips the button check for that
    // language.
    const struct {
        const char* code;
        const char* title;
        const char* easy;
    } cases[] = {{"FI", "Kirjainjuna", "Helppo"}, {"RU", "Буквенный поезд", nullptr}, {"JA", "もじの きしゃ", nullptr},
                 {"EN", "Letterloop", "Easy"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Pass(std::string("tap Language") + c.code + "\nexpect shown LanguageCalculator\n");
        PassLanguageGate();
        Pass(std::string("expect text Title \"") + c.title + "\"\n");
        if (c.easy) Pass(std::string("expect text EasyButton \"") + c.easy + "\"\n");
        EXPECT_EQ(world->localization().language(), c.code);
        // The voice follows: the shop's question now comes in the chosen language.
        const auto* clip = Audio().GetLanguageDependantAudioClip("WhatWantBuy");
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, std::string("WhatWantBuy_") + c.code);
        // The chosen button is marked, the others are not.
        for (const char* other : {"EN", "FI", "RU", "JA"}) {
            auto* image = world->Find(std::string("Language") + other)->GetComponent<engine::Image>();
            // Compares two truth values, so it fails both for a chosen button left unmarked and
            // for another one marked. After RU, only LanguageRU may have a blue component below
            // 0.5.
            EXPECT_EQ(image->color.b < 0.5f, std::string(other) == c.code) << other;
        }
    }
}

// The title is checked while the gate is still open, which shows that the tap alone changes
// nothing. The wrong key is followed by the same wait 2 that PassLanguageGate uses, but here the
// gate must still be shown afterwards.
TEST_F(LettersMenu, ALanguageButtonSwitchesOnlyThroughItsGate) {
    // Tapped by a child: the gate asks, and closed or answered wrong it switches nothing.
    Pass("tap LanguageFI\nexpect shown LanguageCalculator/Card/Face/Question\nexpect text Title \"Letterloop\"\n"
         "tap LanguageCalculator/Card/Face/Pad/1\nwait 2\nexpect shown LanguageCalculator\n"
         "tap LanguageCalculator/Card/Face/Close\nexpect hidden LanguageCalculator\n");
    EXPECT_EQ(world->localization().language(), "EN");
    // The next button's gate switches to that button's language, not to an earlier one's.
    Pass("tap LanguageRU\n");
    PassLanguageGate();
    EXPECT_EQ(world->localization().language(), "RU");
}

TEST_F(LettersMenu, TheMusicButtonMutesAndUnmutesTheMusic) {
    world.world.Frames(2);
    auto& music = *Audio().audioSource;
    EXPECT_TRUE(music.isPlaying());
    auto* picture = world->Find("MusicButton")->GetComponent<engine::Image>();
    // Sprites are compared by address: muting must swap in a different one, and unmuting must
    // bring this same one back.
    const auto* onSprite = picture->sprite;

    Pass("tap MusicButton\n");
    EXPECT_TRUE(Audio().BGMMuted());
    EXPECT_TRUE(music.isPlaying());  // muted, not stopped
    EXPECT_NE(picture->sprite, onSprite);

    Pass("tap MusicButton\n");
    EXPECT_FALSE(Audio().BGMMuted());
    EXPECT_EQ(picture->sprite, onSprite);
}

TEST_F(LettersMenu, AMutedMusicStaysMutedAndShownSoWhenTheMenuComesBack) {
    Pass("tap MusicButton\n");
    const auto* offSprite = world->Find("MusicButton")->GetComponent<engine::Image>()->sprite;
    world->LoadScreen(0);
    world.world.Frames(2);
    EXPECT_TRUE(Audio().BGMMuted());
    // The button is looked up again after the load, since the picture found earlier belonged to
    // the previous loading of the screen. Muting must therefore be reflected when the menu is set
    // up, not just when the button is tapped.
    EXPECT_EQ(world->Find("MusicButton")->GetComponent<engine::Image>()->sprite, offSprite);
}

}  // namespace
