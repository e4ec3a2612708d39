/*
 * Keeps three tables of clips by name and drives one music player. Initialize fixes the game
 * folder, fills the tables and makes the player if there is none; the getters then only read the
 * tables. The voice table depends on the current language and is refilled by ChangeLanguage, while
 * the other two stay as loaded.
 */
#include "core/AudioManager.h"

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"

#include <algorithm>

namespace core {
namespace {

// Folds only a to z; other bytes are compared as they are.
char Folded(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The table's transparent comparator lets find take the view directly, without building a string.
const engine::AudioClip* Lookup(const AudioManager::ClipTable& table, std::string_view name) {
    const auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

}  // namespace

bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Folded(x) < Folded(y); });
}

void AudioManager::Initialize(std::string_view gamefoldername) {
    // An empty name keeps the prefix as it was. If none was ever set, the paths have no game part,
    // as in "Audio/SFX".
    if (!gamefoldername.empty()) gamefoldername_ = std::string(gamefoldername) + "/";
    InitializeDictionaries();
    // A player that already exists keeps its clip and settings; only the tables are loaded anew.
    if (!audioSource) {
        auto& player = gameObject().AddComponent<engine::AudioSource>();
        player.playOnAwake = false;
        player.SetLoop(true);
        player.SetClip(engine().resources().LoadClip("Audio/" + gamefoldername_ + "Music/bgmusic"));
        audioSource = &player;
    }
}

std::string AudioManager::VoiceFolder() const {
    return "Audio/" + gamefoldername_ + engine().localization().language();
}

void AudioManager::LoadFolder(ClipTable& table, const std::string& folder) {
    // Names that differ only in case share one entry, and the clip loaded last wins.
    for (const auto* clip : engine().resources().LoadAllClips(folder)) table.insert_or_assign(clip->name, clip);
}

void AudioManager::InitializeDictionaries() {
    sfxDictionary_.clear();
    languageDependantAudioClipsDictionary_.clear();
    musicDictionary_.clear();
    LoadFolder(sfxDictionary_, "Audio/" + gamefoldername_ + "SFX");
    LoadFolder(languageDependantAudioClipsDictionary_, VoiceFolder());
    LoadFolder(musicDictionary_, "Audio/" + gamefoldername_ + "Music");
}

// Call it after the language has changed and before the next voice lookup: the getter already asks
// for "WhatWantBuy_FI" while the table may still hold the clips of the previous language.
void AudioManager::ChangeLanguage() {
    languageDependantAudioClipsDictionary_.clear();
    LoadFolder(languageDependantAudioClipsDictionary_, VoiceFolder());
}

const engine::AudioClip* AudioManager::GetSFX(std::string_view sfxName) const {
    const auto* clip = Lookup(sfxDictionary_, sfxName);
    if (!clip) engine::LogError("ERROR: SFX {} not found!", sfxName);
    return clip;
}

const engine::AudioClip* AudioManager::GetLanguageDependantAudioClip(std::string_view audioName) const {
    const auto key = std::string(audioName) + "_" + engine().localization().language();
    const auto* clip = Lookup(languageDependantAudioClipsDictionary_, key);
    if (!clip) engine::LogError("ERROR: Language Dependant Audio Clip {} not found!", key);
    return clip;
}

const engine::AudioClip* AudioManager::GetMusic(std::string_view musicName) const {
    const auto* clip = Lookup(musicDictionary_, musicName);
    if (!clip) engine::LogError("ERROR: BGM {} not found!", musicName);
    return clip;
}

void AudioManager::ChangeBGM(std::string_view musicName, bool playAfterChange) {
    if (!audioSource) {
        engine::LogError("AudioManager: no music player; call Initialize first");
        return;
    }
    // Stopped before the clip is swapped, so the music stays silent unless playAfterChange is set.
    if (audioSource->isPlaying()) audioSource->Stop();
    audioSource->SetClip(GetMusic(musicName));
    if (playAfterChange) audioSource->Play();
}

void AudioManager::ToggleBGM(bool play) {
    if (!audioSource) return;
    if (play && !audioSource->isPlaying())
        audioSource->Play();
    else if (audioSource->isPlaying())
        audioSource->Stop();
}

void AudioManager::MuteBGM(bool mute) {
    if (audioSource) audioSource->mute = mute;
}

// Without a player this reports false.
bool AudioManager::BGMMuted() const { return audioSource && audioSource->mute; }

}  // namespace core
