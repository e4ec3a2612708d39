/*
 * Drives the pooled particle emitters through simulated frames and checks how many particles fly,
 * where they are and how they look. MakeEmitter configures an emitter before it wakes, because the
 * pool and the look are settled at that moment. Tests of exact arithmetic use Step with a chosen
 * frame time, while those about longer behaviour use Seconds and leave a margin. Unless a test
 * changes them, particles live 5 s, ten are emitted a second, and a play lasts 5 s if it does not
 * loop.
 */
#include "engine/ui/Sprite.h"
#include "tests/support/TestWorld.h"
#include "ui/UIParticleSystem.h"
#include "ui/UIParticleSystemUnedited.h"

#include <gtest/gtest.h>

#include <set>

using testing_support::TestWorld;
using ui::UIParticleSystem;
using ui::UIParticleSystemUnedited;

namespace {

// An emitter that waits for Play(), set up by the test before it wakes.
template <typename Emitter = UIParticleSystemUnedited, typename Setup>
Emitter& MakeEmitter(TestWorld& world, Setup setup) {
    auto& emitter = world->Build([&](engine::Engine& e, engine::GameObject* parent) -> engine::GameObject& {
        auto& object = e.CreateObject("Emitter", parent);
        auto& component = object.AddComponent<Emitter>();
        // Cleared before setup runs, so that a test starts emission itself and its setup still has
        // the last word on every field. Awake sizes the pool from Lifetime and EmissionsPerSecond,
        // so changing these after the build would not alter it.
        component.PlayOnAwake = false;
        setup(component);
        return object;
    });
    return *emitter.template GetComponent<Emitter>();
}

// Counts the active particle objects rather than asking flyingCount, so a test can tell when the
// emitter's own tally and the visible images disagree.
int ActiveParticles(const UIParticleSystemUnedited& emitter) {
    int active = 0;
    for (const auto& image : emitter.ParticlePool()) active += image->gameObject().activeSelf() ? 1 : 0;
    return active;
}

TEST(UIParticleSystem, ThePoolIsBuiltOnceAndReusedAcrossBursts) {
    TestWorld world;
    auto& emitter = MakeEmitter(world, [](auto& e) { e.Looping = false; e.Duration = 1; });
    ASSERT_EQ(emitter.ParticlePool().size(), 56u);  // floor(5 * 10 * 1.1 + 1)
    // A copy, not a reference, so the comparison at the end proves that the entries are still the
    // same ones in the same order.
    const auto pool = emitter.ParticlePool();
    for (const auto& image : pool) {
        EXPECT_EQ(image->gameObject().name(), "Particle");
        EXPECT_EQ(image->gameObject().parent(), &emitter.gameObject());
        EXPECT_FALSE(image->gameObject().activeSelf());
    }
    for (int burst = 0; burst < 3; ++burst) {
        emitter.Play();
        world.Seconds(0.5);
        EXPECT_GT(emitter.flyingCount(), 0);
        EXPECT_EQ(emitter.gameObject().childCount(), 56u) << "burst " << burst;
        // Emission ends after 1 s and the last particle lives 5 s more, so the 6.5 s since Play
        // are enough for all to land.
        world.Seconds(6);
        EXPECT_EQ(emitter.flyingCount(), 0);
    }
    EXPECT_EQ(emitter.ParticlePool(), pool);
    EXPECT_EQ(ActiveParticles(emitter), 0);
    EXPECT_EQ(world->routineCount(), 0u) << "an idle emitter keeps no routine";
}

TEST(UIParticleSystem, OneFrameOfAThirdOfASecondEmitsThreeAndKeepsTheRestOnTheTimer) {
    struct Case {
        double nextFrame;
        int flyingAfter;
    };
    // 0.35 s emit three and leave 0.05 s: 0.04 s more is not enough for a fourth, 0.06 s is.
    const Case cases[] = {{0.04, 3}, {0.06, 4}};
    for (const auto& c : cases) {
        TestWorld world;
        auto& emitter = MakeEmitter(world, [](auto&) {});
        emitter.Play();
        // Play takes its first step at once, but no frame has passed yet and there is no time to
        // emit from. The remainders below count on this.
        EXPECT_EQ(emitter.flyingCount(), 0);
        world->Step(0.35);
        EXPECT_EQ(emitter.flyingCount(), 3);
        EXPECT_EQ(ActiveParticles(emitter), 3);
        world->Step(c.nextFrame);
        EXPECT_EQ(emitter.flyingCount(), c.flyingAfter) << c.nextFrame;
    }
}

TEST(UIParticleSystem, WithoutLoopingEmissionStopsAfterTheDurationAndParticlesFinishTheirFlight) {
    TestWorld world;
    auto& emitter = MakeEmitter(world, [](auto& e) { e.Looping = false; e.Lifetime = 2; });
    emitter.Play();
    world.Seconds(4.9);
    EXPECT_TRUE(emitter.IsPlaying());
    // The duration is the default 5 s, so the two checks at 4.9 s and 5.1 s enclose the end of the
    // play.
    world.Seconds(0.2);
    EXPECT_FALSE(emitter.IsPlaying());
    const int flying = emitter.flyingCount();
    // Ten a second with 2 s of life keeps about 20 in the air.
    EXPECT_GT(flying, 15);
    world.Seconds(1);
    EXPECT_GT(emitter.flyingCount(), 0) << "the last particles are still in the air";
    EXPECT_LT(emitter.flyingCount(), flying) << "and nothing new was emitted";
    world.Seconds(1.1);
    EXPECT_EQ(emitter.flyingCount(), 0);
}

TEST(UIParticleSystem, ALoopingEmitterPlaysOnUntilItsObjectGoesInactive) {
    TestWorld world;
    auto& emitter = MakeEmitter(world, [](auto& e) { e.Lifetime = 1; });
    emitter.Play();
    world.Seconds(10);
    EXPECT_TRUE(emitter.IsPlaying());
    EXPECT_GT(emitter.flyingCount(), 5);
    emitter.gameObject().SetActive(false);
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_EQ(emitter.flyingCount(), 0);
    // Waking the object again does not resume the play: OnDisable dropped the timers and landed
    // the particles, and nothing calls Play.
    emitter.gameObject().SetActive(true);
    world.Seconds(1);
    EXPECT_EQ(emitter.flyingCount(), 0);
    EXPECT_EQ(ActiveParticles(emitter), 0);
}

TEST(UIParticleSystem, ASecondPlayWhilePlayingRunsBesideTheFirst) {
    TestWorld world;
    auto& emitter = MakeEmitter(world, [](auto& e) {
        e.Looping = false;
        e.Duration = 2;
    });
    emitter.Play();
    emitter.Play();
    world->Step(0.35);
    EXPECT_EQ(emitter.flyingCount(), 6) << "each play emits on its own timer";
    // Both plays add their frame time to the shared Playtime: the duration runs out in half the time.
    world.Seconds(0.6);
    // The first step counts 2 x 0.35 = 0.7 and the next 0.6 s add 1.2, which makes 1.9 of the 2 s.
    // The 0.1 s that follow bring it to 2.1, past the end.
    EXPECT_TRUE(emitter.IsPlaying());
    world.Seconds(0.1);
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST(UIParticleSystem, WhenEveryPoolEntryFliesFurtherEmissionsAreDropped) {
    TestWorld world;
    auto& emitter = MakeEmitter(world, [](auto& e) {
        e.Lifetime = 1;  // a pool of 12
        e.Rotation = 100;  // a particle's turn tells its age
    });
    ASSERT_EQ(emitter.ParticlePool().size(), 12u);
    // Set after the pool was built, so the pool keeps its 12 entries and is full after about 0.12
    // s.
    emitter.EmissionsPerSecond = 100;  // ten times what the pool was made for
    emitter.Play();
    int most = 0;
    for (int frame = 0; frame < 120; ++frame) {
        world.Frame();
        most = std::max(most, emitter.flyingCount());
        EXPECT_LE(emitter.flyingCount(), 12);
        if (frame == 50) {  // 0.85 s in: the first twelve are still on their way, none restarted
            float oldest = 0;
            for (const auto& image : emitter.ParticlePool())
                if (image->gameObject().activeSelf()) oldest = std::max(oldest, image->transform().localRotation);
            // At 100 degrees a second, 75 degrees means an age above 0.75 s. If emissions
            // restarted flying particles, each entry would start again about every 0.12 s and none
            // would turn much beyond 12 degrees.
            EXPECT_GT(oldest, 75) << "an emission into a flying particle is dropped, not restarted";
        }
    }
    // Reaching exactly 12 shows that the whole pool gets used, not only that the limit holds.
    EXPECT_EQ(most, 12);
    EXPECT_EQ(emitter.gameObject().childCount(), 12u);
}

TEST(UIParticleSystem, FlightStepsArePerFrameWithGravityGrowingWithAge) {
    TestWorld world;
    auto& emitter = MakeEmitter(world, [](auto& e) {
        e.EmissionAngle = 0;
        e.EmissionDirection = {1, 0};
        // 0.1 s holds 5.9 intervals at this rate, so five are emitted whatever the rounding; at 60
        // a second the count would sit on the edge of six.
        e.EmissionsPerSecond = 59;
        e.Rotation = 90;
        e.Looping = false;
        e.Duration = 0.05f;  // only the first frame emits
    });
    emitter.Play();
    // One frame of 0.1 s emits five (at 59 a second) and gives each its first step of age 0.1.
    world->Step(0.1);
    ASSERT_EQ(emitter.flyingCount(), 5);
    world->Step(0.1);
    ASSERT_EQ(emitter.flyingCount(), 5);
    for (const auto& image : emitter.ParticlePool()) {
        if (!image->gameObject().activeSelf()) continue;
        const auto p = image->transform().localPosition;
        // Two steps: along the direction 5 each, gravity -9.81 x age (0.1, then 0.2) per step.
        EXPECT_NEAR(p.x, 10, 1e-4);
        EXPECT_NEAR(p.y, -9.81 * 0.3, 1e-4);
        EXPECT_NEAR(image->transform().localRotation, 18, 1e-4);
    }
}

TEST(UIParticleSystem, AZeroAngleSendsEveryParticleAlongTheEmissionDirection) {
    TestWorld world;
    auto& emitter = MakeEmitter(world, [](auto& e) {
        e.EmissionAngle = 0;
        e.Gravity = 0;
        // The length 2 must not matter, since the direction is normalised. With no spread and no
        // gravity x stays 0 and y only grows.
        e.EmissionDirection = {0, 2};
    });
    emitter.Play();
    world.Seconds(2);
    int checked = 0;
    for (const auto& image : emitter.ParticlePool()) {
        if (!image->gameObject().activeSelf()) continue;
        EXPECT_NEAR(image->transform().localPosition.x, 0, 1e-4);
        EXPECT_GT(image->transform().localPosition.y, 0);
        ++checked;
    }
    // Keeps the test from passing with no active particle to look at; about 20 should be flying
    // after 2 s.
    EXPECT_GT(checked, 10);
}

TEST(UIParticleSystem, SizeAndColourFollowTheirCurvesOverTheParticlesLife) {
    TestWorld world;
    auto& emitter = MakeEmitter(world, [](auto& e) {
        e.Lifetime = 1;
        e.Size = 2;
        e.SizeOverLifetime.keys = {{0, 0}, {1, 1}};
        e.ColorOverLifetime.keys = {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 0}}};
        // An interval of 0.2 s, so each of the first two 0.25 s steps emits one particle, with the
        // remainder carried over.
        e.EmissionsPerSecond = 5;
    });
    emitter.Play();
    world->Step(0.25);  // one emission, first step at age 0.25
    world->Step(0.25);  // age 0.5
    ASSERT_EQ(emitter.flyingCount(), 2);
    // The pointer moves before it is used: the first emission takes the last entry but one.
    const auto& image = *emitter.ParticlePool()[emitter.ParticlePool().size() - 2];
    ASSERT_TRUE(image.gameObject().activeSelf());
    // At half its life the size curve gives 0.5, times Size 2 makes 1. The colour is likewise
    // halfway between the two keys, in alpha as well.
    EXPECT_NEAR(image.transform().localScale.x, 1.0, 1e-5);
    EXPECT_NEAR(image.color.r, 0.5, 1e-5);
    EXPECT_NEAR(image.color.b, 0.5, 1e-5);
    EXPECT_NEAR(image.color.a, 0.5, 1e-5);
    world->Step(0.25);
    world->Step(0.25);  // age 1: the last step
    // A flight checks its age before adding to it, so the step that reaches age 1 still draws the
    // particle and only the next one lands it.
    world->Step(0.01);  // lands
    EXPECT_FALSE(image.gameObject().activeSelf());
}

TEST(UIParticleSystem, PlayOnAwakeStartsAtCreation) {
    TestWorld world;
    auto& object = world->CreateObject("Emitter");
    auto& emitter = object.AddComponent<UIParticleSystemUnedited>();
    // True before any frame has run, because adding the component to an active object wakes it at
    // once.
    EXPECT_TRUE(emitter.IsPlaying());
    world.Seconds(1);
    EXPECT_GT(emitter.flyingCount(), 5);
}

TEST(UIParticleSystem, EachEmitterPicksOneOfThreeGradientsAndOneOfSevenSprites) {
    std::vector<engine::Sprite> sprites;
    for (int i = 1; i <= 7; ++i) sprites.push_back({"Spark" + std::to_string(i), "Particles", {}, {20, 20}});
    std::set<std::string> spritesSeen;
    std::set<float> gradientsSeen;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        engine::EngineConfig config;
        config.seed = seed;
        TestWorld world(config);
        // A second generator with the same seed replays the emitter's draws. This holds only while
        // the look is the first thing drawn from the engine's generator, gradient before sprite.
        engine::Random reference(seed);
        auto& emitter = MakeEmitter<UIParticleSystem>(world, [&](UIParticleSystem& e) {
            const engine::Sprite** slots[] = {&e.Particle1, &e.Particle2, &e.Particle3, &e.Particle4,
                                              &e.Particle5, &e.Particle6, &e.Particle7};
            for (std::size_t i = 0; i < 7; ++i) *slots[i] = &sprites[i];
            e.ColorOverLifetime1.keys = {{0, {0.1f, 0, 0, 1}}};
            e.ColorOverLifetime2.keys = {{0, {0.2f, 0, 0, 1}}};
            e.ColorOverLifetime3.keys = {{0, {0.3f, 0, 0, 1}}};
        });
        const int gradient = reference.Range(0, 3);
        const int sprite = reference.Range(0, 7);
        // The red value identifies the gradient: index 0 gives 0.1, index 2 gives 0.3.
        EXPECT_FLOAT_EQ(emitter.ColorOverLifetime.keys.at(0).color.r, 0.1f * float(gradient + 1));
        EXPECT_EQ(emitter.Particle, &sprites[std::size_t(sprite)]);
        for (const auto& image : emitter.ParticlePool()) EXPECT_EQ(image->sprite, emitter.Particle);
        spritesSeen.insert(emitter.Particle->name);
        gradientsSeen.insert(emitter.ColorOverLifetime.keys.at(0).color.r);
    }
    EXPECT_EQ(spritesSeen.size(), 7u);
    EXPECT_EQ(gradientsSeen.size(), 3u);
}

}  // namespace
