#pragma once
// The voice, sound-effect and music service of a round driver. Initialize(game folder) loads
// every clip of Audio/<game>/SFX, Audio/<game>/<LANG> and Audio/<game>/Music into tables keyed
// by clip name (compared without regard to case) and prepares the looping music player with
// Audio/<game>/Music/bgmusic, not started.
//
//   audio.Initialize("Letterloop");
//   source.PlayOneShot(audio.GetSFX("cheer1"));
//   task.SetDescription(audio.GetLanguageDependantAudioClip("WhatWantBuy"));   // WhatWantBuy_FI in Finnish
//   audio.ChangeBGM("numberloop2", true);
//
// A missing clip is logged ("ERROR: SFX cheer9 not found!") and comes back as null; playing
// null plays nothing.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <map>
#include <string>
#include <string_view>

namespace core {

// Orders names ordinally, ASCII letters compared without regard to case (clip names are ASCII).
struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

class AudioManager : public engine::Component {
public:
    using ClipTable = std::map<std::string, const engine::AudioClip*, CaseInsensitiveLess>;

    // The music player; made by Initialize when the layout gives none.
    engine::Ref<engine::AudioSource> audioSource;

    void Initialize(std::string_view gamefoldername);
    // Refills the voice table from the folder of the now current language.
    void ChangeLanguage();

    const engine::AudioClip* GetSFX(std::string_view sfxName) const;
    // Looks up audioName + "_" + the current language code.
    const engine::AudioClip* GetLanguageDependantAudioClip(std::string_view audioName) const;
    const engine::AudioClip* GetMusic(std::string_view musicName) const;

    void ChangeBGM(std::string_view musicName, bool playAfterChange);
    // Starts the music when asked to play and it is silent; otherwise stops it if it plays.
    void ToggleBGM(bool play);
    // The music keeps running silently while muted.
    void MuteBGM(bool mute);
    bool BGMMuted() const;

    // The game folder with its trailing "/", empty before Initialize.
    const std::string& gamefoldername() const { return gamefoldername_; }
    const ClipTable& languageDependantAudioClips() const { return languageDependantAudioClipsDictionary_; }
    const ClipTable& sfx() const { return sfxDictionary_; }
    const ClipTable& music() const { return musicDictionary_; }

private:
    void InitializeDictionaries();
    void LoadFolder(ClipTable& table, const std::string& folder);
    std::string VoiceFolder() const;

    ClipTable languageDependantAudioClipsDictionary_;
    ClipTable sfxDictionary_;
    ClipTable musicDictionary_;
    std::string gamefoldername_;
};

}  // namespace core
