// The sound players are mirrored onto SDL2_mixer's channels (SDL's dummy sound driver under
// CTest), and a machine without a sound device runs the window silently.
#if LEARNAPP_HAS_DESKTOP

#include "bench/HeapCounter.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Resources.h"
#include "tests/app/DesktopWorld.h"
#include "tests/support/TestWorld.h"

#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <string>

namespace {

using testing_support::DesktopWorld;

// A mono 16-bit tone of the given length.
void WriteTone(const std::filesystem::path& file, double seconds) {
    constexpr int rate = 22050;
    const auto frames = std::uint32_t(seconds * rate);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(std::uint16_t(std::int16_t(8000 * std::sin(2 * std::numbers::pi * 440 * i / rate))));
}

// The mixer's channels that are sounding, with their volumes.
std::vector<int> SoundingVolumes() {
    std::vector<int> volumes;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1));
    return volumes;
}

// The process's threads.
int Threads() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
    return -1;
}

class DesktopSound : public ::testing::Test {
protected:
    void SetUp() override {
        // Long enough that the dummy device, which plays in real time, never ends one during a
        // test on a loaded machine: only the engine's clock ends them here.
        threadsWithoutSound = Threads();
        WriteTone(world.content / "Audio/Test/long.wav", 8.0);
        WriteTone(world.content / "Audio/Test/short.wav", 3.0);
        ASSERT_TRUE(world.frontEnd);
        ASSERT_TRUE(world.Frames(1));  // the device opens once the first frame is on screen
        ASSERT_TRUE(world.frontEnd->hasSound()) << "the dummy sound driver should open";
        longClip = world->resources().LoadClip("Audio/Test/long");
        shortClip = world->resources().LoadClip("Audio/Test/short");
        ASSERT_TRUE(longClip && shortClip);
        source = &world->CreateObject("Player").AddComponent<engine::AudioSource>();
        source->SetClip(longClip);
    }

    DesktopWorld world;
    const engine::AudioClip* longClip = nullptr;
    const engine::AudioClip* shortClip = nullptr;
    engine::AudioSource* source = nullptr;
    int threadsWithoutSound = 0;  // the window's, before the first frame opens the device
};

TEST_F(DesktopSound, APlayedClipSoundsOnAChannelUntilItIsStopped) {
    world.Frames(1);
    EXPECT_TRUE(SoundingVolumes().empty());
    source->Play();
    world.Frames(1);
    EXPECT_EQ(SoundingVolumes(), std::vector<int>{MIX_MAX_VOLUME});

    // A one-shot plays over the clip on a channel of its own, at its volume scale.
    source->PlayOneShot(shortClip, 0.5f);
    world.Frames(1);
    auto volumes = SoundingVolumes();
    std::sort(volumes.begin(), volumes.end());
    EXPECT_EQ(volumes, (std::vector<int>{MIX_MAX_VOLUME / 2, MIX_MAX_VOLUME}));

    // Muted: the channels go on, silently.
    source->mute = true;
    world.Frames(1);
    EXPECT_EQ(SoundingVolumes(), (std::vector<int>{0, 0}));
    source->mute = false;

    source->Stop();
    world.Frames(1);
    EXPECT_TRUE(SoundingVolumes().empty());
}

TEST_F(DesktopSound, PlayRestartsDelaysWaitAndEndedOrDestroyedPlayersFallSilent) {
    // Three frames of at most 0.1 s each (the front end's cap) stay inside the delay.
    source->PlayDelayed(1.0);
    world.Frames(3);
    EXPECT_TRUE(SoundingVolumes().empty()) << "still in the delay";
    world->Advance(1.0);
    world.Frames(1);
    EXPECT_EQ(SoundingVolumes().size(), 1u);

    // The engine's clock says the short clip is over: its channel goes with it.
    source->SetClip(shortClip);
    source->Play();
    world.Frames(1);
    EXPECT_EQ(SoundingVolumes().size(), 1u);
    world->Advance(3.1);
    world.Frames(1);
    EXPECT_TRUE(SoundingVolumes().empty());

    source->SetLoop(true);
    source->Play();
    world.Frames(1);
    EXPECT_EQ(SoundingVolumes().size(), 1u);
    world->Destroy(&source->gameObject());
    world.Frames(2);
    EXPECT_TRUE(SoundingVolumes().empty());
}

// Moves its object a pixel every frame, so that every frame is drawn.
class Slide : public engine::Component {
public:
    void Update() override { transform().localPosition.x = float(engine().frameCount() % 200); }
};

TEST_F(DesktopSound, ADrawnFrameWithPlayersSoundingAllocatesNothingAndNoThreadOfOursStays) {
    auto& canvas = world.AddCanvas();
    world.AddImage(canvas, "Moving", {0, 0}, {200, 100}, {0.2f, 0.6f, 0.9f, 1}).gameObject().AddComponent<Slide>();
    source->SetLoop(true);
    source->Play();
    auto& second = world->CreateObject("Second").AddComponent<engine::AudioSource>();
    second.SetClip(longClip);
    second.Play();
    second.PlayOneShot(shortClip, 0.5f);
    source->PlayOneShot(shortClip);
    ASSERT_TRUE(world.Frames(60));  // warm: samples read, channels taken, lists grown (1 s of the 3 s clip)
    ASSERT_EQ(SoundingVolumes().size(), 4u);
    const auto before = bench::HeapAllocations();
    const auto& statistics = world.frontEnd->statistics();
    const auto skipped = statistics.skipped();
    ASSERT_TRUE(world.Frames(60));
    const auto allocations = bench::HeapAllocations() - before;
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(statistics.skipped(), skipped) << "every frame is drawn";
    EXPECT_EQ(SoundingVolumes().size(), 4u);
    // The device was opened on a thread of its own that has ended; SDL's mixing thread is all
    // that sound adds to the window's threads (the dummy driver's, under CTest).
    EXPECT_LE(Threads(), threadsWithoutSound + 1);
}

TEST(DesktopSoundDevice, NoSoundDeviceRunsTheWindowSilently) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing_support::LogCapture log;
    {
        DesktopWorld world;
        ASSERT_TRUE(world.frontEnd);
        ASSERT_TRUE(world.Frames(1));
        EXPECT_FALSE(world.frontEnd->hasSound());
        EXPECT_EQ(log.Count("No sound device"), 1u);
        WriteTone(world.content / "Audio/Test/tone.wav", 0.5);
        auto& player = world->CreateObject("Player").AddComponent<engine::AudioSource>();
        player.SetClip(world->resources().LoadClip("Audio/Test/tone"));
        player.Play();
        EXPECT_TRUE(world.Frames(3));
        EXPECT_TRUE(player.isPlaying());
    }
    if (previous)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace

#endif
