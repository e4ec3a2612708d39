#pragma once
// A sound player on an object. Playback is bookkeeping on engine time: Play notes when the clip
// started, and whether it is still playing follows from the clip's length, so a headless run
// behaves exactly like the window. The desktop front end mirrors players onto the sound device
// through the read-only view at the bottom (it never changes a player).
//
//   source.SetClip(resources.LoadClip("Audio/Letterloop/Music/bgmusic"));
//   source.SetLoop(true);
//   source.Play();                   // restarts the clip
//   source.PlayOneShot(cheer);       // over the clip, which keeps playing
//   source.mute = true;              // silent; time runs on
//   source.Stop();                   // the clip and every one-shot

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

class AudioSource : public Component {
public:
    bool mute = false;
    bool playOnAwake = true;  // plays the clip whenever the player becomes active and enabled
    float volume = 1;

    const AudioClip* clip() const { return clip_; }
    // A different clip stops the current play (its one-shots go on).
    void SetClip(const AudioClip* clip);
    bool loop() const { return loop_; }
    // Turning looping off lets the current pass of the clip finish.
    void SetLoop(bool loop);

    // Starts the clip from its beginning. A null clip plays nothing (silently: the lookup that
    // found no clip has logged it); an inactive or disabled player logs a warning and plays
    // nothing.
    void Play();
    // Starts the clip after the delay; the player counts as playing during the delay.
    void PlayDelayed(double seconds);
    // Plays the clip once over whatever plays; the player's own clip stays as it was. A null
    // clip plays nothing.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1);
    // Stops the clip and every one-shot.
    void Stop();

    // True during a delay, while the clip has not reached its end (false from the frame whose
    // time is at or past it), always while looping a clip that has samples, and while any
    // one-shot plays. Muting changes none of it.
    bool isPlaying() const;
    // Seconds into the clip's current pass; 0 when it is not sounding.
    double time() const;

    void OnEnable() override;
    void OnDisable() override;

    // --- Read-only view for the sound device mirror
    struct OneShot {
        const AudioClip* clip;
        double startTime;  // engine time
        float volumeScale;
    };
    // Changes whenever playback is started or stopped (a natural end is not an event: it
    // follows from the start time and the clip's length).
    std::uint64_t generation() const { return generation_; }
    // The clip's own play is waiting for its delay or sounding (one-shots not counted).
    bool isPlayingClip() const;
    // Engine time at which the clip's current pass began (later than now during a delay).
    double playStartTime() const { return startTime_; }
    std::vector<OneShot> activeOneShots() const;
    // The same into a list the caller keeps (cleared first), so a frame need not allocate.
    void activeOneShots(std::vector<OneShot>& active) const;

private:
    double Now() const;
    bool Sounding(const AudioClip* clip, double startTime, bool looping) const;
    bool CanPlay(const char* operation) const;
    void Begin(double startTime);

    const AudioClip* clip_ = nullptr;
    bool loop_ = false;
    bool playing_ = false;  // Play or PlayDelayed since the last stop
    double startTime_ = 0;
    std::vector<OneShot> oneShots_;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
