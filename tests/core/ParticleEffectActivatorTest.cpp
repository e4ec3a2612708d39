/*
 * Checks that ParticleEffectActivator starts an effect's sound and its active emitters in one
 * call, and that it can first scatter the emitters over the canvas. The fixture writes a short
 * clip, builds an effect under an object tagged "Canvas" and keeps everything silent until a test
 * calls ActivateParticleEffects. The last test leaves out both the canvas and the sound to show
 * that the emitters still fire from where they are.
 */
#include "core/ParticleEffectActivator.h"
#include "engine/ui/Canvas.h"
#include "tests/core/CoreFixtures.h"
#include "ui/UIParticleSystemUnedited.h"

#include <gtest/gtest.h>

using core::ParticleEffectActivator;
using core_tests::ClipWorld;

namespace {

// A canvas tagged "Canvas" holding an effect with two emitters and a hidden third, and a sound.
class ParticleEffectActivatorTest : public ::testing::Test {
protected:
    ParticleEffectActivatorTest() {
        // The clip file has to be written before the builder below loads it.
        clips.Clip("Audio/Test/boom", 1);
        auto& canvas = clips->CreateObject("Canvas");
        canvas.SetTag("Canvas");
        canvas.AddComponent<engine::Canvas>();
        effect = &clips->Build([](engine::Engine& e, engine::GameObject* parent) -> engine::GameObject& {
            auto& root = e.CreateObject("Fireworks", parent);
            for (const char* name : {"Burst1", "Burst2", "Hidden"}) {
                auto& burst = e.CreateObject(name, &root);
                // A place away from the origin with a depth of 3 makes any scattering visible,
                // since scattered bursts end up at depth 0.
                burst.transform().localPosition = {5, 5, 3};
                // With automatic playing off, an emitter found playing must have been started by
                // the activator.
                burst.AddComponent<ui::UIParticleSystemUnedited>().PlayOnAwake = false;
            }
            root.child(2)->SetActive(false);
            auto& sound = root.AddComponent<engine::AudioSource>();
            sound.playOnAwake = false;
            sound.SetClip(e.resources().LoadClip("Audio/Test/boom"));
            root.AddComponent<ParticleEffectActivator>();
            return root;
        }, &canvas);
        activator = effect->GetComponent<ParticleEffectActivator>();
    }
    ui::UIParticleSystemUnedited& Burst(std::size_t i) { return *effect->child(i)->GetComponent<ui::UIParticleSystemUnedited>(); }

    ClipWorld clips;
    engine::GameObject* effect = nullptr;
    ParticleEffectActivator* activator = nullptr;
};

TEST_F(ParticleEffectActivatorTest, StartsTheSoundAndEveryActiveEmitter) {
    activator->ActivateParticleEffects();
    EXPECT_TRUE(effect->GetComponent<engine::AudioSource>()->isPlaying());
    ASSERT_EQ(activator->particleEffects.size(), 2u);
    EXPECT_TRUE(Burst(0).IsPlaying());
    EXPECT_TRUE(Burst(1).IsPlaying());
    EXPECT_FALSE(Burst(2).IsPlaying());
    EXPECT_EQ(effect->child(0)->transform().localPosition, (engine::Vec3{5, 5, 3})) << "no scattering asked for";
}

TEST_F(ParticleEffectActivatorTest, RandomizedBurstsLandAnywhereOnTheCanvas) {
    activator->randomizeLocations = true;
    float lowestX = 1e9f, highestX = -1e9f;
    // The 200 rounds give 600 places. If x is spread evenly over 1920, the chance that none falls
    // below 100 is about (1820 / 1920)^600, near 1e-14, so the two spread checks at the end do not
    // fail by bad luck.
    for (int i = 0; i < 200; ++i) {
        activator->ActivateParticleEffects();
        // The inactive third emitter is included: it starts at depth 3 like the others, so finding
        // it at 0 shows that it is scattered too, although it is not played.
        for (std::size_t c = 0; c < 3; ++c) {
            const auto p = effect->child(c)->transform().position();
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, 1920);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, 1080);
            EXPECT_EQ(p.z, 0);
            lowestX = std::min(lowestX, p.x);
            highestX = std::max(highestX, p.x);
        }
    }
    EXPECT_LT(lowestX, 100);
    EXPECT_GT(highestX, 1820);
}

TEST(ParticleEffectActivator, WithoutACanvasTheEffectStaysAndStillFires) {
    testing_support::TestWorld world;
    auto& effect = world->CreateObject("Fireworks");
    auto& burst = effect.AddChild("Burst");
    burst.transform().localPosition = {7, 8, 0};
    burst.AddComponent<ui::UIParticleSystemUnedited>().PlayOnAwake = false;
    auto& activator = effect.AddComponent<ParticleEffectActivator>();
    activator.randomizeLocations = true;
    // Capturing starts just before the call, so the one line counted below comes from the
    // activation itself.
    testing_support::LogCapture log;
    activator.ActivateParticleEffects();
    EXPECT_EQ(log.Count("no object tagged Canvas"), 1u);
    EXPECT_EQ(burst.transform().localPosition, (engine::Vec3{7, 8, 0}));
    EXPECT_TRUE(burst.GetComponent<ui::UIParticleSystemUnedited>()->IsPlaying());
}

}  // namespace
