// A generated clip lasts as long as its script says, and the sound player plays it for exactly
// that long: the demo's "tap" sound is `synth 0.12` (22050 Hz, so 2646 samples).

#include "engine/audio/AudioSource.h"
#include "engine/io/Resources.h"
#include "engine/scene/Engine.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

TEST(ClipLength, AGeneratedClipPlaysForTheLengthOfItsScriptLine) {
    testing_support::TestWorld world;
    const auto* clip = world->resources().LoadClip("Audio/Demo/SFX/tap");
    ASSERT_TRUE(clip) << "the demo's tap sound was not built";
    EXPECT_NEAR(clip->length, 0.12, 1.0 / 22050);

    auto& player = world->CreateObject("Player").AddComponent<engine::AudioSource>();
    player.SetClip(clip);
    player.Play();
    world->Advance(0.10);
    EXPECT_TRUE(player.isPlaying());
    world->Advance(0.03);
    EXPECT_FALSE(player.isPlaying());
}

}  // namespace
