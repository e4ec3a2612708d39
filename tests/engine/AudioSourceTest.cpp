// The sound player's timing model, driven by engine time (60 frames a second).

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using engine::AudioClip;
using engine::AudioSource;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

class AudioSourceTest : public testing::Test {
protected:
    // The reference is bound to a component made in the world, so world has to be declared before
    // player: members are initialised in order of declaration.
    AudioSourceTest() : player(world->CreateObject("player").AddComponent<AudioSource>()) {}

    TestWorld world;
    AudioSource& player;
    // At 60 frames a second this clip lasts 60 frames, and the one below 30. The frame counts in
    // the tests follow from these lengths.
    const AudioClip music{"bgmusic", 1.0, {}};
    const AudioClip cheer{"cheer", 0.5, {}};
};

TEST_F(AudioSourceTest, PlayLastsTheClipLengthAndEndsOnTheFrameThatReachesIt) {
    world.Frames(7);  // not at time zero, so the start time matters
    player.SetClip(&music);
    // The generation changes with each start and with each stop that ends something, so a watcher
    // can notice a restart even when the clip stays the same.
    const auto before = player.generation();
    player.Play();
    EXPECT_NE(player.generation(), before);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_DOUBLE_EQ(player.playStartTime(), world->time());

    world.Frames(59);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_NEAR(player.time(), 59.0 / 60, 1e-9);
    world.Frame();
    EXPECT_FALSE(player.isPlaying()) << "the 60th frame is at the clip's end";
    // The position returns to 0 at the end, but the clip stays set, so another Play needs no new
    // SetClip.
    EXPECT_EQ(player.time(), 0);
    EXPECT_EQ(player.clip(), &music);
}

TEST_F(AudioSourceTest, PlayAgainRestartsTheClip) {
    player.SetClip(&music);
    player.Play();
    world.Seconds(0.5);
    const auto before = player.generation();
    player.Play();
    EXPECT_NE(player.generation(), before);
    EXPECT_EQ(player.time(), 0);
    // Without the restart the clip would have ended 1.0 s after the first start, which is halfway
    // through this wait.
    world.Seconds(0.9);
    EXPECT_TRUE(player.isPlaying()) << "1.4 s after the first start, 0.9 s after the restart";
    world.Seconds(0.1);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(AudioSourceTest, PlayOneShotSoundsOverTheClipWhichStays) {
    player.SetClip(&music);
    player.Play();
    world.Seconds(0.25);
    // The one-shot starts at 0.25 s and lasts 0.5 s, so it ends at 0.75 s while the clip runs on
    // to 1.0 s.
    player.PlayOneShot(&cheer, 0.5f);
    EXPECT_EQ(player.clip(), &music);
    EXPECT_TRUE(player.isPlayingClip()) << "the one-shot does not interrupt the clip";
    ASSERT_EQ(player.activeOneShots().size(), 1u);
    EXPECT_EQ(player.activeOneShots()[0].clip, &cheer);
    EXPECT_FLOAT_EQ(player.activeOneShots()[0].volumeScale, 0.5f);

    world.Seconds(0.5);
    EXPECT_TRUE(player.activeOneShots().empty());
    EXPECT_TRUE(player.isPlayingClip());
    world.Seconds(0.25);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(AudioSourceTest, AOneShotAloneKeepsThePlayerPlayingForItsLength) {
    // Setting a clip starts nothing, so whatever plays below comes from the one-shot alone.
    player.SetClip(&music);
    player.PlayOneShot(&cheer);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_FALSE(player.isPlayingClip());
    world.Frames(29);
    EXPECT_TRUE(player.isPlaying());
    world.Frame();
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(AudioSourceTest, PlayDelayedCountsAsPlayingDuringTheDelay) {
    player.SetClip(&cheer);
    player.PlayDelayed(0.5);
    EXPECT_TRUE(player.isPlaying());
    // The start time lies in the future during the delay, and the position stays at 0 until it is
    // reached.
    EXPECT_DOUBLE_EQ(player.playStartTime(), world->time() + 0.5);
    world.Seconds(0.4);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.time(), 0) << "nothing sounds yet";
    // 0.4 s and 0.35 s make 0.75 s. Less the delay of 0.5 s, that is 0.25 s into the clip.
    world.Seconds(0.35);
    EXPECT_NEAR(player.time(), 0.25, 1e-9);
    world.Seconds(0.25);
    EXPECT_FALSE(player.isPlaying()) << "delay plus clip length is over";
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
    player.SetClip(&music);
    // A looping clip would not end by itself, so the silence below must come from Stop.
    player.SetLoop(true);
    player.Play();
    player.PlayOneShot(&cheer);
    player.PlayOneShot(&cheer);
    const auto before = player.generation();
    player.Stop();
    EXPECT_NE(player.generation(), before);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(player.activeOneShots().empty());

    const auto stopped = player.generation();
    player.Stop();
    EXPECT_EQ(player.generation(), stopped) << "stopping a silent player changes nothing";
}

TEST_F(AudioSourceTest, LoopRepeatsAndTurningItOffLetsTheCurrentPassFinish) {
    player.SetClip(&music);
    player.SetLoop(true);
    player.Play();
    // 3.25 s of a 1 s clip is three full passes and 0.25 s of the fourth.
    world.Seconds(3.25);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_NEAR(player.time(), 0.25, 1e-6);

    // The position must be kept within the current pass. Measured from the first start it would be
    // 3.25 s, past the clip's length, and the sound would end at once instead of after the
    // remaining 0.75 s.
    player.SetLoop(false);
    EXPECT_NEAR(player.time(), 0.25, 1e-6);
    world.Seconds(0.7);
    EXPECT_TRUE(player.isPlaying());
    world.Seconds(0.05);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(AudioSourceTest, AnEmptyClipEndsEvenWhenLooping) {
    // A pass of zero length makes no progress, so repeating it would never come to an end.
    const AudioClip empty{"silence", 0.0, {}};
    player.SetClip(&empty);
    player.SetLoop(true);
    player.Play();
    world.Frame();
    EXPECT_FALSE(player.isPlaying()) << "a wait for the player to fall silent must not hang";
}

TEST_F(AudioSourceTest, MuteIsSilentButTimeRunsOn) {
    player.SetClip(&music);
    player.mute = true;
    player.Play();
    world.Seconds(0.5);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_NEAR(player.time(), 0.5, 1e-9);
    player.mute = false;
    world.Seconds(0.5);
    EXPECT_FALSE(player.isPlaying()) << "unmuting does not restart or extend the clip";
}

TEST_F(AudioSourceTest, ANullClipPlaysNothingAndChangesNothing) {
    LogCapture log;
    const auto before = player.generation();
    // No clip has been set on the player, so Play and PlayDelayed meet a null clip here just as
    // PlayOneShot does below.
    player.Play();
    player.PlayDelayed(1);
    player.PlayOneShot(nullptr);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.generation(), before);
    EXPECT_TRUE(log.lines().empty()) << "the failed clip lookup has already said so";
}

TEST_F(AudioSourceTest, AnotherClipStopsThePlayButNotItsOneShots) {
    player.SetClip(&music);
    player.Play();
    player.PlayOneShot(&cheer);
    player.SetClip(&cheer);
    EXPECT_FALSE(player.isPlayingClip());
    EXPECT_EQ(player.activeOneShots().size(), 1u);
}

TEST_F(AudioSourceTest, AnInactiveOrDisabledPlayerWarnsAndPlaysNothing) {
    player.SetClip(&music);
    player.gameObject().SetActive(false);
    {
        LogCapture log;
        player.Play();
        player.PlayOneShot(&cheer);
        EXPECT_FALSE(player.isPlaying());
        // Each refused call logs its own line: one for Play and one for PlayOneShot.
        EXPECT_EQ(log.Count("AudioSource on player: cannot play"), 2u);
    }
    player.gameObject().SetActive(true);  // plays on awake
    // Activation has started the clip. It is stopped here so that the last check on isPlaying
    // depends only on the refused PlayDelayed.
    player.Stop();
    // The object stays active and only the component is disabled, which must be refused in the
    // same way.
    player.SetEnabled(false);
    LogCapture log;
    player.PlayDelayed(0.1);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(log.Count("inactive or disabled"), 1u);
}

TEST_F(AudioSourceTest, DeactivatingStopsAndActivatingPlaysOnAwake) {
    player.SetClip(&music);
    player.gameObject().SetActive(false);
    // The change from inactive to active is what starts the clip, since SetClip on the active
    // player did not.
    player.gameObject().SetActive(true);
    EXPECT_TRUE(player.isPlaying()) << "playOnAwake starts the clip at activation";
    player.PlayOneShot(&cheer);
    // Both the clip and the one-shot were sounding, so isPlaying turns false only if deactivating
    // ends both.
    player.gameObject().SetActive(false);
    EXPECT_FALSE(player.isPlaying());

    player.playOnAwake = false;
    player.gameObject().SetActive(true);
    EXPECT_FALSE(player.isPlaying());
}

}  // namespace
