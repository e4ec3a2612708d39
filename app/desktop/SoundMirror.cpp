/*
 * Keeps SDL_mixer's channels in step with the engine's audio sources by comparing what should
 * sound with what was started before. A thread opens the device; the first Sync after it has
 * ended, or a call to hasDevice, joins it and makes the channels. Sync then marks the players it
 * finds, updates their clips and one-shots through Start and Release, and drops the players left
 * unmarked. A Voice holds its entry in channelTaken_ from Start until Release, even when its sound
 * has run out.
 */
#include "app/desktop/SoundMirror.h"

#include "engine/audio/AudioSource.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <cmath>

namespace app::desktop {
namespace {

constexpr double kTimeEpsilon = 1e-9;
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;

// Turning looping off moves the start of the play to the start of the current pass.
bool SamePass(double a, double b, double length) {
    // Without a length there are no passes to divide by, so the starts must be equal. Otherwise
    // they must lie a whole number of lengths apart: with length 2, starts 10 and 14 are 2 passes
    // apart and match, while 10 and 15 are 2.5 apart and do not.
    if (length <= 0) return a == b;
    const double passes = (b - a) / length;
    return std::abs(passes - std::round(passes)) < 1e-6;
}

}  // namespace

SoundMirror::SoundMirror(engine::Engine& engine) : engine_(engine) {
    // An SDL thread, whose per-thread state (the error text) SDL frees when it ends.
    opener_ = SDL_CreateThread(
        [](void* self) {
            static_cast<SoundMirror*>(self)->Open();
            return 0;
        },
        "sound-open", this);
    // Without a thread the device is opened here and the caller waits; opener_ stays null, so
    // nothing is joined later.
    if (!opener_) Open();
}

SoundMirror::~SoundMirror() {
    // The thread writes to this object, so it must end before the members are read or destroyed.
    WaitForOpener();
    if (!finished_ && noDevice_.empty()) open_ = true;  // opened, never used: closed below
    if (!open_) return;
    // Channels stop before the chunks they read are freed, and the chunks go while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    samples_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundMirror::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        noDevice_ = SDL_GetError();
    } else if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        noDevice_ = Mix_GetError();
        // The subsystem did start, and the destructor will not stop it because open_ stays false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Set last, on success and failure alike, so a Sync that reads true finds noDevice_ already
    // written.
    opened_ = true;
}

void SoundMirror::WaitForOpener() {
    if (opener_) SDL_WaitThread(opener_, nullptr);
    // SDL_WaitThread frees the thread; clearing the pointer makes a second call, such as the
    // destructor's, do nothing.
    opener_ = nullptr;
}

void SoundMirror::FinishOpening() {
    WaitForOpener();
    finished_ = true;
    if (!noDevice_.empty()) {
        engine::LogMessage("No sound device ({}); the app runs silent", noDevice_);
        return;
    }
    open_ = true;
    // Sized by the count the mixer reports, not the one asked for, so that each index is a channel
    // that exists.
    channelTaken_.assign(std::size_t(Mix_AllocateChannels(kFirstChannels)), false);
}

bool SoundMirror::hasDevice() {
    if (!finished_) FinishOpening();
    return open_;
}

void SoundMirror::Sync() {
    if (!finished_) {
        if (!opened_) return;  // still opening
        FinishOpening();
    }
    if (!open_) return;
    const double now = engine_.time();
    // Players not marked again below, because their source is disabled or gone, are released by
    // the last loop.
    for (auto& [key, player] : players_) player.seen = false;
    engine_.FindObjectsOfType(sources_);
    for (auto* source : sources_) {
        if (!source->enabled()) continue;
        auto& player = players_[source];
        if (player.source.get() != source) {  // a new player where a destroyed one lived
            ReleaseAll(player);
            player = Player{};
            player.source = source;
        }
        player.seen = true;
        const float volume = source->mute ? 0.f : std::clamp(source->volume, 0.f, 1.f);
        SyncClip(player, *source, now, volume);
        SyncOneShots(player, *source, volume);
    }
    for (auto it = players_.begin(); it != players_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        ReleaseAll(it->second);
        it = players_.erase(it);
    }
}

void SoundMirror::SyncClip(Player& player, const engine::AudioSource& source, double now, float volume) {
    const engine::AudioClip* clip = source.clip();
    const double start = source.playStartTime();
    const bool loop = source.loop();
    const bool wanted = clip && source.isPlayingClip() && now + kTimeEpsilon >= start;
    if (player.clip) {
        Voice& voice = *player.clip;
        // The clip is compared first: a voice's clip is never null, so clip->length is read only
        // when there is a clip.
        const bool loopEnded = voice.looping && !loop && voice.clip == clip && SamePass(voice.startTime, start, clip->length);
        if (wanted && voice.clip == clip && (voice.startTime == start || loopEnded)) {
            if (loopEnded) {
                // The pass that sounds now is the last one.
                const double left = start + clip->length - now;
                // A loop begun at 10 with length 2 and turned off at 15.25 has its start moved to
                // 14, leaving 14 + 2 - 15.25 = 0.75, so 750 ms. At least 1 is passed because
                // SDL_mixer takes zero or less as no expiry, and the loop would go on.
                if (voice.channel >= 0) Mix_ExpireChannel(voice.channel, std::max(1, int(std::lround(left * 1000))));
                voice.looping = false;
                // Taking the new start lets the next frame match by plain equality instead of
                // starting the clip again.
                voice.startTime = start;
            } else if (loop && !voice.looping && voice.channel >= 0 && !Mix_Playing(voice.channel)) {
                // Looping was turned on during a single pass, which the mixer has played out.
                Release(voice);
                voice = Start(*clip, start, true, 1, volume);
            }
            SetVolume(voice, volume);
            return;
        }
        Release(voice);
        player.clip.reset();
    }
    if (wanted) player.clip = Start(*clip, start, loop, 1, volume);
}

void SoundMirror::SyncOneShots(Player& player, const engine::AudioSource& source, float volume) {
    source.activeOneShots(wanted_);
    sounding_.assign(wanted_.size(), false);
    // Each voice keeps sounding while a wanted one-shot matches it; the rest are let go.
    std::erase_if(player.oneShots, [&](Voice& voice) {
        const auto match = std::find_if(wanted_.begin(), wanted_.end(), [&](const engine::AudioSource::OneShot& shot) {
            // Skipping shots already claimed gives two identical one-shots, same clip and same
            // start, a voice each.
            return !sounding_[std::size_t(&shot - wanted_.data())] && shot.clip == voice.clip &&
                   shot.startTime == voice.startTime;
        });
        if (match == wanted_.end()) {
            Release(voice);
            return true;
        }
        sounding_[std::size_t(match - wanted_.begin())] = true;
        SetVolume(voice, volume);
        return false;
    });
    for (std::size_t i = 0; i < wanted_.size(); ++i)
        if (!sounding_[i] && wanted_[i].clip)
            player.oneShots.push_back(Start(*wanted_[i].clip, wanted_[i].startTime, false, wanted_[i].volumeScale, volume));
}

SoundMirror::Voice SoundMirror::Start(const engine::AudioClip& clip, double startTime, bool looping, float volumeScale,
                                      float volume) {
    // A voice that gets no channel is still returned and kept by the caller, so it matches on
    // later frames and the failed start is not tried again each frame.
    Voice voice{&clip, startTime, looping, volumeScale, -1};
    Mix_Chunk* chunk = Samples(clip);
    if (!chunk) return voice;
    const int channel = TakeChannel();
    if (channel < 0) return voice;
    voice.channel = channel;
    SetVolume(voice, volume);  // before it sounds, so a muted player never blips
    if (Mix_PlayChannel(channel, chunk, looping ? -1 : 0) < 0) {
        engine::LogWarning("Could not play the sound {}: {}", clip.name, Mix_GetError());
        Release(voice);
    }
    return voice;
}

void SoundMirror::SetVolume(const Voice& voice, float volume) {
    if (voice.channel < 0) return;
    const float level = std::clamp(volume * voice.volumeScale, 0.f, 1.f);
    // Volume 0.5 with scale 0.5 gives 0.25, which is 32 of the mixer's 128.
    Mix_Volume(voice.channel, int(std::lround(level * MIX_MAX_VOLUME)));
}

void SoundMirror::Release(Voice& voice) {
    if (voice.channel < 0) return;
    Mix_HaltChannel(voice.channel);
    channelTaken_[std::size_t(voice.channel)] = false;
    voice.channel = -1;
}

void SoundMirror::ReleaseAll(Player& player) {
    if (player.clip) Release(*player.clip);
    for (auto& voice : player.oneShots) Release(voice);
    player.clip.reset();
    player.oneShots.clear();
}

int SoundMirror::TakeChannel() {
    // Takes the lowest free channel. When none is free the count doubles, 16 to 32 and so on up to
    // kMostChannels; the search is then repeated because resizing invalidates the iterator.
    auto free = std::find(channelTaken_.begin(), channelTaken_.end(), false);
    if (free == channelTaken_.end()) {
        const int count = int(channelTaken_.size());
        if (count >= kMostChannels) {
            engine::LogWarning("All {} sound channels are in use; a sound is left out", count);
            return -1;
        }
        channelTaken_.resize(std::size_t(Mix_AllocateChannels(std::min(kMostChannels, count * 2))), false);
        free = std::find(channelTaken_.begin(), channelTaken_.end(), false);
        if (free == channelTaken_.end()) return -1;
    }
    *free = true;
    return int(free - channelTaken_.begin());
}

Mix_Chunk* SoundMirror::Samples(const engine::AudioClip& clip) {
    // Keyed by file, so clips that share a file share one chunk. A failed read is stored too, as
    // null, and is not tried again.
    if (const auto it = samples_.find(clip.file); it != samples_.end()) return it->second.get();
    ChunkPtr chunk{Mix_LoadWAV(clip.file.c_str())};
    if (!chunk) engine::LogError("Could not read the sound {}: {}", clip.file.string(), Mix_GetError());
    return samples_.emplace(clip.file, std::move(chunk)).first->second.get();
}

}  // namespace app::desktop
