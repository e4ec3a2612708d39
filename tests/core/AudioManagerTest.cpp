/*
 * Checks how AudioManager fills its tables of effects, voices and music from a game's folder,
 * finds clips in them by name, and drives the one looping source that plays the music. The fixture
 * registers clips of known lengths in a world of its own, and each test then makes a manager there
 * and initializes it. Voices depend on the current language, both when the table is filled and
 * when a name is looked up, so a language change takes two steps: set it in the localization, then
 * have the manager refill its table.
 */
#include "core/AudioManager.h"
#include "engine/text/Localization.h"
#include "tests/core/CoreFixtures.h"

#include <gtest/gtest.h>

using core::AudioManager;
using core_tests::ClipWorld;
using testing_support::LogCapture;

namespace {

// A letters sound folder: two effects, English and Finnish voices, three pieces of music.
class AudioManagerTest : public ::testing::Test {
protected:
    // The clips are registered before a test calls Make, since Initialize fills the tables from
    // what is there. Finnish has one voice more than English, and the shared voice differs in
    // length, so a test can tell which language was loaded.
    explicit AudioManagerTest(std::string language = "EN") : clips(std::move(language)) {
        clips.Clip("Audio/Letterloop/SFX/cheer1", 0.5);
        clips.Clip("Audio/Letterloop/SFX/kaskuus", 0.25);
        clips.Clip("Audio/Letterloop/EN/WhatWantBuy_EN", 1.0);
        clips.Clip("Audio/Letterloop/FI/WhatWantBuy_FI", 1.5);
        clips.Clip("Audio/Letterloop/FI/TaskDescription_Shop_FI", 2.0);
        clips.Clip("Audio/Letterloop/Music/bgmusic", 3.0);
        clips.Clip("Audio/Letterloop/Music/scoreBgMusic", 2.0);
        clips.Clip("Audio/Letterloop/Music/numberloop2", 2.0);
    }
    // The folder is passed without a slash; the manager keeps it with one, as "Letterloop/". The
    // world holds the component, so the reference is good only while the fixture lives.
    AudioManager& Make(std::string_view folder = "Letterloop") {
        auto& audio = clips->CreateObject("GameManager").AddComponent<AudioManager>();
        audio.Initialize(folder);
        return audio;
    }
    ClipWorld clips;
};

class FinnishAudioManagerTest : public AudioManagerTest {
protected:
    FinnishAudioManagerTest() : AudioManagerTest("FI") {}
};

TEST_F(AudioManagerTest, InitializeLoadsTheThreeFoldersAndPreparesTheMusicUnstarted) {
    auto& audio = Make();
    EXPECT_EQ(audio.gamefoldername(), "Letterloop/");
    EXPECT_EQ(audio.sfx().size(), 2u);
    // One, not three: only the voices of the current language, English here, are loaded.
    EXPECT_EQ(audio.languageDependantAudioClips().size(), 1u);
    EXPECT_EQ(audio.music().size(), 3u);
    ASSERT_TRUE(audio.audioSource);
    EXPECT_EQ(audio.audioSource->clip()->name, "bgmusic");
    EXPECT_TRUE(audio.audioSource->loop());
    EXPECT_FALSE(audio.audioSource->playOnAwake);
    EXPECT_FALSE(audio.audioSource->isPlaying());
}

TEST_F(AudioManagerTest, LookupsIgnoreCaseAndLogTheQuotedMessageForMissingNames) {
    auto& audio = Make();
    LogCapture log;
    struct Case {
        // A pointer to member lets one table of cases run all three lookups.
        const engine::AudioClip* (AudioManager::*lookup)(std::string_view) const;
        std::string_view name;
        const char* found;    // clip name, or null when missing
        const char* message;  // logged when missing
    };
    // The voice cases are asked for without a suffix, yet the error names TaskDescription_Shop_EN:
    // the language is added before the search. The clip of that name exists in Finnish only, so
    // English misses it.
    const Case cases[] = {
        {&AudioManager::GetSFX, "cheer1", "cheer1", nullptr},
        {&AudioManager::GetSFX, "CHEER1", "cheer1", nullptr},
        {&AudioManager::GetSFX, "cheer9", nullptr, "ERROR: SFX cheer9 not found!"},
        {&AudioManager::GetLanguageDependantAudioClip, "whatwantbuy", "WhatWantBuy_EN", nullptr},
        {&AudioManager::GetLanguageDependantAudioClip, "TaskDescription_Shop", nullptr,
         "ERROR: Language Dependant Audio Clip TaskDescription_Shop_EN not found!"},
        {&AudioManager::GetMusic, "ScoreBGMusic", "scoreBgMusic", nullptr},
        {&AudioManager::GetMusic, "tobbu-pic-end", nullptr, "ERROR: BGM tobbu-pic-end not found!"},
    };
    for (const auto& c : cases) {
        // Counting lines around each call shows that a hit logs nothing and a miss logs exactly
        // one message.
        const auto before = log.lines().size();
        const auto* clip = (audio.*c.lookup)(c.name);
        if (c.found) {
            ASSERT_NE(clip, nullptr) << c.name;
            EXPECT_EQ(clip->name, c.found);
            EXPECT_EQ(log.lines().size(), before) << c.name;
        } else {
            EXPECT_EQ(clip, nullptr) << c.name;
            ASSERT_EQ(log.lines().size(), before + 1) << c.name;
            EXPECT_EQ(log.lines().back(), c.message);
        }
    }
}

TEST_F(FinnishAudioManagerTest, VoiceNamesGetTheCurrentLanguageSuffix) {
    auto& audio = Make();
    const auto* clip = audio.GetLanguageDependantAudioClip("WhatWantBuy");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "WhatWantBuy_FI");
    EXPECT_DOUBLE_EQ(clip->length, 1.5);
}

TEST_F(AudioManagerTest, ChangeLanguageRefillsTheVoiceTableFromTheNewLanguage) {
    auto& audio = Make();
    clips->localization().SetLanguage("FI");
    LogCapture log;
    // Setting the language alone does not touch the table; until ChangeLanguage runs, the Finnish
    // clip cannot be found.
    EXPECT_EQ(audio.GetLanguageDependantAudioClip("TaskDescription_Shop"), nullptr) << "the table still holds English";
    audio.ChangeLanguage();
    ASSERT_NE(audio.GetLanguageDependantAudioClip("TaskDescription_Shop"), nullptr);
    EXPECT_EQ(audio.GetLanguageDependantAudioClip("WhatWantBuy")->name, "WhatWantBuy_FI");
    EXPECT_EQ(audio.languageDependantAudioClips().size(), 2u);
    // The refill replaces the table rather than adding to it: two Finnish clips and no English
    // one.
    EXPECT_EQ(audio.languageDependantAudioClips().count("WhatWantBuy_EN"), 0u);
}

TEST_F(AudioManagerTest, ToggleBGMStartsOnlySilentMusicAndOtherwiseStopsIt) {
    struct Case {
        bool playing;
        bool play;
        bool playingAfter;
    };
    // The second case is the surprising one: asking for music that already plays stops it. Only
    // silent music with `play` true ends up playing.
    const Case cases[] = {{false, true, true}, {true, true, false}, {true, false, false}, {false, false, false}};
    auto& audio = Make();
    for (const auto& c : cases) {
        // The cases share one manager, so each sets its starting state on the source directly, not
        // through the method under test.
        if (c.playing)
            audio.audioSource->Play();
        else
            audio.audioSource->Stop();
        audio.ToggleBGM(c.play);
        EXPECT_EQ(audio.audioSource->isPlaying(), c.playingAfter) << "playing " << c.playing << ", play " << c.play;
    }
}

TEST_F(AudioManagerTest, ChangeBGMSwapsThePieceAndStartsItOnlyWhenAsked) {
    auto& audio = Make();
    // Music must be running first, or the check after the next call could not show that swapping
    // with false leaves the new piece stopped.
    audio.ToggleBGM(true);
    audio.ChangeBGM("scoreBgMusic", false);
    EXPECT_EQ(audio.audioSource->clip()->name, "scoreBgMusic");
    EXPECT_FALSE(audio.audioSource->isPlaying());
    audio.ChangeBGM("numberloop2", true);
    EXPECT_EQ(audio.audioSource->clip()->name, "numberloop2");
    EXPECT_TRUE(audio.audioSource->isPlaying());
}

TEST_F(AudioManagerTest, MutedMusicKeepsRunningSilently) {
    auto& audio = Make();
    audio.ToggleBGM(true);
    audio.MuteBGM(true);
    EXPECT_TRUE(audio.BGMMuted());
    // The piece lasts 3 seconds, so after 5 it would have ended if muting had stopped the loop.
    clips.world().Seconds(5);  // past the piece's length: it loops on
    EXPECT_TRUE(audio.audioSource->isPlaying());
    audio.MuteBGM(false);
    EXPECT_FALSE(audio.BGMMuted());
}

TEST_F(AudioManagerTest, MissingFoldersGiveEmptyTables) {
    auto& audio = Make("Numberloop");
    EXPECT_EQ(audio.gamefoldername(), "Numberloop/");
    EXPECT_TRUE(audio.sfx().empty());
    EXPECT_TRUE(audio.languageDependantAudioClips().empty());
    EXPECT_TRUE(audio.music().empty());
    // The source exists even without music; it just has no clip.
    EXPECT_EQ(audio.audioSource->clip(), nullptr);
    audio.ToggleBGM(true);  // nothing to play, nothing breaks
    EXPECT_FALSE(audio.audioSource->isPlaying());
}

}  // namespace
