#pragma once
// Content by path under the content root: sound clips ("Audio/Letterloop/Music/bgmusic" is
// <root>/Audio/Letterloop/Music/bgmusic.wav), every clip of a folder, sprite atlases registered
// by the content code, and loose pictures. Loading reads only a clip's name and length; the
// samples are left to the sound device. Everything loaded is cached for the engine's life, so
// the pointers handed out stay valid. A missing resource is one log line and a null, never a
// throw.

#include "engine/audio/AudioClip.h"
#include "engine/scene/Math.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    // An empty root means the working folder.
    explicit Resources(const std::filesystem::path& contentRoot);

    const std::filesystem::path& contentRoot() const { return root_; }
    std::filesystem::path Path(std::string_view relative) const;

    // The clip at the path, without or with its ".wav"; its name is the file's stem.
    const AudioClip* LoadClip(std::string_view path);
    // Every readable clip of the folder, by file name; a damaged file is logged and left out,
    // a missing folder gives an empty list (logged as a warning).
    std::vector<const AudioClip*> LoadAllClips(std::string_view folder);

    // Registers (or extends) an atlas. A sprite's picture is pictures/<atlas>/<sprite>.png when
    // that file exists; without one it is drawn as its placeholder, which reads caption(name)
    // when a caption function is given and it gives a text. Every sprite gets the border (for
    // sliced images).
    using Caption = std::function<std::string(const std::string& spriteName)>;
    const SpriteAtlas& RegisterAtlas(std::string_view name, const std::vector<std::string>& spriteNames,
                                     Vec2 naturalSize, const Caption& caption = {}, SpriteBorder border = {});
    // The registered atlas; null for an unknown name, which is logged the first time only.
    const SpriteAtlas* Atlas(std::string_view name) const;

    // A sprite by path: "<atlas>/<sprite>" of a registered atlas, or else the picture file
    // pictures/<path>.png, sized from its header.
    const Sprite* LoadSprite(std::string_view path);

private:
    const AudioClip* ReadClip(std::string key, const std::filesystem::path& file);

    std::filesystem::path root_;
    std::map<std::string, AudioClip, std::less<>> clips_;  // by path without ".wav"
    std::map<std::string, SpriteAtlas, std::less<>> atlases_;
    std::map<std::string, Sprite, std::less<>> pictures_;  // loose sprites by path
    mutable std::set<std::string, std::less<>> unknownAtlases_;  // already logged
};

}  // namespace engine
