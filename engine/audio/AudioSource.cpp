#include "engine/audio/AudioSource.h"

#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Engine time is summed frame by frame; a clip that ends exactly on a frame must count as
// ended on that frame, as a wait of the clip's length does.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

double AudioSource::Now() const { return engine().time(); }

bool AudioSource::Sounding(const AudioClip* clip, double startTime, bool looping) const {
    if (!clip) return false;
    // A clip without samples has nothing to repeat: looping it ends like a single pass, so a
    // wait for the player to fall silent cannot hang on it.
    if (looping && clip->length > 0) return true;
    return Now() < startTime + clip->length - kTimeEpsilon;
}

bool AudioSource::CanPlay(const char* operation) const {
    if (isActiveAndEnabled()) return true;
    LogWarning("AudioSource on {}: cannot {} while the player is inactive or disabled", gameObject().name(), operation);
    return false;
}

void AudioSource::Begin(double startTime) {
    startTime_ = startTime;
    playing_ = true;
    ++generation_;
}

void AudioSource::SetClip(const AudioClip* clip) {
    if (clip == clip_) return;
    clip_ = clip;
    if (playing_) {
        playing_ = false;
        ++generation_;
    }
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    if (playing_ && !Sounding(clip_, startTime_, loop_)) playing_ = false;  // already over: stays over
    loop_ = loop;
    if (!playing_ || loop || !clip_ || clip_->length <= 0) return;
    const double elapsed = Now() - startTime_;
    if (elapsed <= 0) return;
    startTime_ = Now() - std::fmod(elapsed, clip_->length);
    ++generation_;
}

void AudioSource::Play() {
    if (!clip_ || !CanPlay("play")) return;
    Begin(Now());
}

void AudioSource::PlayDelayed(double seconds) {
    if (!clip_ || !CanPlay("play")) return;
    Begin(Now() + std::max(0.0, seconds));
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip || !CanPlay("play a one-shot")) return;
    std::erase_if(oneShots_, [this](const OneShot& shot) { return !Sounding(shot.clip, shot.startTime, false); });
    oneShots_.push_back({clip, Now(), volumeScale});
    ++generation_;
}

void AudioSource::Stop() {
    if (!playing_ && oneShots_.empty()) return;
    playing_ = false;
    oneShots_.clear();
    ++generation_;
}

bool AudioSource::isPlayingClip() const { return playing_ && Sounding(clip_, startTime_, loop_); }

bool AudioSource::isPlaying() const {
    if (isPlayingClip()) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [this](const OneShot& shot) { return Sounding(shot.clip, shot.startTime, false); });
}

double AudioSource::time() const {
    if (!isPlayingClip()) return 0;
    const double elapsed = Now() - startTime_;
    if (elapsed <= 0) return 0;
    if (loop_) return clip_->length > 0 ? std::fmod(elapsed, clip_->length) : 0;
    return elapsed;
}

std::vector<AudioSource::OneShot> AudioSource::activeOneShots() const {
    std::vector<OneShot> active;
    activeOneShots(active);
    return active;
}

void AudioSource::activeOneShots(std::vector<OneShot>& active) const {
    active.clear();
    for (const auto& shot : oneShots_)
        if (Sounding(shot.clip, shot.startTime, false)) active.push_back(shot);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
