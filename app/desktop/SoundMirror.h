#pragma once
// Plays what the engine's sound players say is playing. Each frame it reads every active
// AudioSource through its read-only view and makes the mixer's channels agree: the clip's own
// play on one channel (looping when the player loops; started once a delay is over), each
// play-once on a channel of its own, volume and mute applied every frame, and a channel halted
// as soon as the player no longer sounds it (stopped, another clip, destroyed, inactive).
// Samples are read with Mix_LoadWAV the first time a clip plays and kept.
//
// The mixer's channels belong to the mirror alone: it hands them out itself and never lets
// the mixer pick one, so a channel that has finished on its own is never taken for another
// sound's before the mirror has let it go.
//
// The device is opened on a thread of its own, so that finding one (a tenth of a second and
// more; with none, SDL's audio shut-down waits on its ALSA thread) never holds back a frame:
// until it is open, Sync does nothing and the first sounds begin when it is. Every mixer call
// is made on the thread that calls Sync. A steady frame allocates nothing: the lists it reads
// the players into are kept.
//
// Without a sound device (none, or the dummy driver failing) it logs one line and does nothing.

#include "app/desktop/SdlHandles.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
struct AudioClip;
}  // namespace engine

namespace app::desktop {

class SoundMirror {
public:
    explicit SoundMirror(engine::Engine& engine);
    ~SoundMirror();
    SoundMirror(const SoundMirror&) = delete;
    SoundMirror& operator=(const SoundMirror&) = delete;

    // Waits for the device to be opened (or found missing).
    bool hasDevice();
    void Sync();

private:
    struct Voice {
        const engine::AudioClip* clip = nullptr;
        double startTime = 0;
        bool looping = false;
        float volumeScale = 1;
        int channel = -1;  // -1: nothing to play it with (no samples, no channel)
    };
    struct Player {
        engine::Ref<engine::AudioSource> source;
        std::optional<Voice> clip;
        std::vector<Voice> oneShots;
        bool seen = false;
    };

    // On the opening thread: the device, or the reason there is none.
    void Open();
    // On the caller's thread, once Open has ended: its outcome logged, the channels made.
    void FinishOpening();
    void WaitForOpener();
    void SyncClip(Player& player, const engine::AudioSource& source, double now, float volume);
    void SyncOneShots(Player& player, const engine::AudioSource& source, float volume);
    Voice Start(const engine::AudioClip& clip, double startTime, bool looping, float volumeScale, float volume);
    static void SetVolume(const Voice& voice, float volume);
    void Release(Voice& voice);
    void ReleaseAll(Player& player);
    int TakeChannel();
    Mix_Chunk* Samples(const engine::AudioClip& clip);

    engine::Engine& engine_;
    SDL_Thread* opener_ = nullptr;
    std::atomic<bool> opened_{false};  // Open has ended
    std::string noDevice_;              // why there is no device, from Open
    bool finished_ = false;             // FinishOpening has run
    bool open_ = false;
    std::map<const engine::AudioSource*, Player> players_;
    std::vector<engine::AudioSource*> sources_;
    std::vector<engine::AudioSource::OneShot> wanted_;
    std::vector<char> sounding_;
    std::map<std::filesystem::path, ChunkPtr> samples_;  // null: unreadable, logged once
    std::vector<bool> channelTaken_;
};

}  // namespace app::desktop
