// The shared scene pieces of content/core as the games build them: train, landscape, fireworks.
#include "content/core/Fireworks.h"
#include "content/core/Landscape.h"
#include "content/core/Train.h"
#include "core/BackgroundMover.h"
#include "core/ParticleEffectActivator.h"
#include "engine/ui/Canvas.h"
#include "tests/core/CoreFixtures.h"
#include "ui/UIParticleSystem.h"

#include <gtest/gtest.h>

using core_tests::TestDriver;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

engine::GameObject& MakeCanvas(TestWorld& world) {
    auto& canvas = world->CreateObject("Canvas");
    // The tag matters, not just the name: the particle activator looks for an object tagged
    // "Canvas" when it scatters its bursts.
    canvas.SetTag("Canvas");
    canvas.AddComponent<engine::Canvas>();
    return canvas;
}

TEST(SceneContent, TheTrainHasItsAnimatorsSeatsAndTobbusReactions) {
    TestWorld world;
    // Capturing starts before the build, so a complaint about a part missing from the train would
    // be caught as well.
    LogCapture log;
    auto& canvas = MakeCanvas(world);
    auto& train = world->Build(content::BuildTrain, &canvas);
    auto* holder = train.GetComponent<core::TobbuTrainHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->tobbuAnimator && holder->trainAnimator && holder->chimneyAnimator && holder->audioSource);
    EXPECT_FALSE(log.Contains("is missing"));
    for (int seat = 1; seat <= content::kGiftSeatCount; ++seat)
        EXPECT_NE(train.FindDeep("GiftSeat" + std::to_string(seat)), nullptr) << seat;

    auto& tobbu = *holder->tobbuAnimator;
    // Each reaction is fired by a trigger named after its state, such as "HappyTrigger" for
    // "Happy". The state is reached within one frame and left for Idle within 1.1 seconds, so the
    // next reaction starts from Idle again.
    for (const char* state : {"Happy", "Party", "Cheer", "Fail"}) {
        tobbu.SetTrigger(std::string(state) + "Trigger");
        world.Frame();
        EXPECT_TRUE(tobbu.IsInState(state)) << state;
        world.Seconds(1.1);
        EXPECT_TRUE(tobbu.IsInState("Idle")) << "back after " << state;
    }
    // Nothing in this test starts the smoke, so it has to play by itself once the train is built.
    EXPECT_EQ(train.FindDeep("ChimneySmoke")->GetComponent<ui::UIParticleSystemUnedited>()->IsPlaying(), true);
    // The message after << is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST(SceneContent, TheLandscapeMovesWithTheTrackAndTheTaskHolder) {
    TestWorld world;
    LogCapture log;
    auto& canvas = MakeCanvas(world);
    auto& landscape = world->Build(content::BuildLandscape, &canvas);
    // The mover is not given the task holder or the driver, so both are set up before the frame in
    // which it starts.
    auto& taskHolder = world->CreateObject("TaskHolder", &canvas);
    auto& driver = world->CreateObject("GameManager").AddComponent<TestDriver>();
    driver.distance = 1920;
    world.Frame();

    auto& mover = *landscape.GetComponent<core::BackgroundMover>();
    ASSERT_EQ(landscape.childCount(), std::size_t(content::kBackgroundCount));
    EXPECT_EQ(mover.GetCurrentBackground(), landscape.child(0));
    EXPECT_EQ(landscape.child(0)->childCount(), 3u);
    // The builder returns the landscape but also puts the track beside it, as another child of the
    // canvas.
    auto* track = canvas.Find("Track");
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(mover.trackHolder.get(), track);
    bool done = false;
    mover.StartMove([&] { done = true; }, false);
    world.Seconds(1.1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(taskHolder.transform().localPosition.x, -1920);
    // The landscape object itself moves, so the built mover uses the plain movement; in the
    // layered one it would stay and its layers would travel instead. All three parts end one task
    // distance left of x = 0.
    EXPECT_FLOAT_EQ(landscape.transform().localPosition.x, -1920);
    EXPECT_FLOAT_EQ(track->transform().localPosition.x, -1920);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST(SceneContent, FireworksScatterTheirBurstsAndPlayThem) {
    TestWorld world;
    LogCapture log;
    auto& canvas = MakeCanvas(world);
    auto& fireworks = world->Build(content::BuildFireworks, &canvas);
    auto& activator = *fireworks.GetComponent<core::ParticleEffectActivator>();
    // The bursts are gathered before activation to check that they are idle and have a sprite from
    // the "Particles" atlas; the activator must then come up with the same number on its own.
    const auto bursts = fireworks.GetComponentsInChildren<ui::UIParticleSystem>();
    ASSERT_EQ(bursts.size(), std::size_t(content::kFireworkBursts));
    for (auto* burst : bursts) {
        EXPECT_FALSE(burst->IsPlaying());
        ASSERT_NE(burst->Particle, nullptr);
        EXPECT_EQ(burst->Particle->atlas, "Particles");
    }
    activator.ActivateParticleEffects();
    EXPECT_EQ(activator.particleEffects.size(), bursts.size());
    EXPECT_TRUE(activator.audioSource->isPlaying()) << "the built content has Audio/Letterloop/SFX/fireworks";
    // Half a second in, each burst has more than ten particles in the air. After 2.5 seconds in
    // total they have all landed and the emitters have stopped by themselves, so a firework is a
    // single shot and does not loop.
    world.Seconds(0.5);
    for (auto* burst : bursts) EXPECT_GT(burst->flyingCount(), 10);
    world.Seconds(2);
    for (auto* burst : bursts) {
        EXPECT_FALSE(burst->IsPlaying());
        EXPECT_EQ(burst->flyingCount(), 0);
    }
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

}  // namespace
