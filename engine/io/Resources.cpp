/*
 * Turns resource paths into cached clips, atlases and sprites. Each look-up trims the path, asks
 * the map for its kind and only then goes to the disk; what is read there is put into the map, and
 * a pointer to the map's own element is handed out. These pointers stay valid because std::map
 * does not move its elements and no code here erases or replaces an entry. Failed clips and loose
 * pictures are logged but not remembered, so asking again tries the disk again.
 */
#include "engine/io/Resources.h"

#include "engine/audio/WavHeader.h"
#include "engine/io/Log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <optional>

namespace engine {
namespace {

constexpr std::string_view kClipExtension = ".wav";

// Outer slashes must go before a path is joined to the root: with std::filesystem, root / "/Audio"
// would throw the root away and give "/Audio". The result is a view into the caller's text and
// lives no longer than that text.
std::string_view Trimmed(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    return path;
}

bool IsClipFile(const std::filesystem::path& file) {
    auto extension = file.extension().string();
    // Lower-casing goes through unsigned char because std::tolower is undefined for negative
    // values, which a plain char can hold for bytes above 127.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == kClipExtension;
}

// The clip's key: its path under the root without the extension.
std::string ClipKey(std::string_view path) {
    path = Trimmed(path);
    // Both spellings of a path must lead to one cache entry: "/Audio/theme.wav" and "Audio/theme"
    // give the key "Audio/theme". A path that is just ".wav" is left whole, so the key does not
    // become empty.
    if (path.size() > kClipExtension.size() && path.ends_with(kClipExtension))
        path.remove_suffix(kClipExtension.size());
    return std::string(path);
}

std::uint32_t Big32(const unsigned char* bytes) {
    // PNG stores its numbers with the highest byte first: 00 00 01 00 is 256. Each byte is widened
    // to 32 unsigned bits before the shift, since a byte of 128 or more shifted by 24 would not
    // fit a signed int.
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 |
           std::uint32_t(bytes[3]);
}

// A PNG's size from its IHDR chunk, which the format requires to come first.
std::optional<Vec2> PngSize(const std::filesystem::path& file) {
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Twenty-four bytes reach just far enough: signature at 0 to 7, chunk length at 8 to 11, chunk
    // name at 12 to 15, width at 16 to 19, height at 20 to 23. The pixels are not looked at, so a
    // picture damaged further on still gets a size.
    std::array<unsigned char, 24> head{};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    // This also covers a file that could not be opened, as nothing is read from it then.
    if (in.gcount() != static_cast<std::streamsize>(head.size())) return std::nullopt;
    if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) return std::nullopt;
    if (std::string_view(reinterpret_cast<const char*>(&head[12]), 4) != "IHDR") return std::nullopt;
    const auto width = Big32(&head[16]), height = Big32(&head[20]);
    if (width == 0 || height == 0) return std::nullopt;
    return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

Resources::Resources(const std::filesystem::path& contentRoot) : root_(contentRoot) {
    if (!root_.empty() && !std::filesystem::is_directory(root_))
        LogWarning("Content folder {} does not exist; every resource will be missing", root_.string());
}

std::filesystem::path Resources::Path(std::string_view relative) const { return root_ / Trimmed(relative); }

const AudioClip* Resources::ReadClip(std::string key, const std::filesystem::path& file) {
    // LoadAllClips comes here without looking in the cache first, so the check is needed although
    // LoadClip has already made it. It keeps a clip that was handed out before from being read
    // again.
    if (const auto it = clips_.find(key); it != clips_.end()) return &it->second;
    std::string problem;
    const auto header = ReadWavHeader(file, problem);
    if (!header) {
        LogError("Sound clip {} {}; it is skipped", file.string(), problem);
        return nullptr;
    }
    if (header->cutOff())
        LogWarning("Sound clip {} is cut off ({} of {} bytes of samples); it plays what is there", file.string(),
                   header->dataBytes, header->declaredDataBytes);
    AudioClip clip{file.stem().string(), header->length(), file};
    // The address is taken from the element inside the map, not from the local clip, which ends
    // with this call.
    return &clips_.emplace(std::move(key), std::move(clip)).first->second;
}

const AudioClip* Resources::LoadClip(std::string_view path) {
    auto key = ClipKey(path);
    if (const auto it = clips_.find(key); it != clips_.end()) return &it->second;
    auto file = Path(key);
    // The extension is appended, not replaced: the key "theme.v2" must give "theme.v2.wav", where
    // replace_extension would give "theme.wav".
    file += kClipExtension;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        LogError("Sound clip {} not found ({})", key, file.string());
        return nullptr;
    }
    return ReadClip(std::move(key), file);
}

std::vector<const AudioClip*> Resources::LoadAllClips(std::string_view folder) {
    const std::string prefix(Trimmed(folder));
    const auto directory = Path(prefix);
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) {
        LogWarning("Sound folder {} not found ({})", prefix, directory.string());
        return {};
    }
    std::vector<std::filesystem::path> files;
    // Only the folder itself is listed; clips in folders below it are not picked up.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error))
        if (entry.is_regular_file(error) && IsClipFile(entry.path())) files.push_back(entry.path());
    if (error) LogError("Sound folder {} could not be listed completely: {}", directory.string(), error.message());
    // A directory is listed in no particular order, so sorting is what gives callers the same
    // order on every run.
    std::sort(files.begin(), files.end());

    std::vector<const AudioClip*> clips;
    // The key is built in the form ClipKey gives, so a later LoadClip for the same path finds the
    // entry: "b.wav" in "Audio" is kept as "Audio/b", and in the root as plain "b", without a
    // leading slash.
    for (const auto& file : files)
        if (const auto* clip = ReadClip(prefix.empty() ? file.stem().string() : prefix + "/" + file.stem().string(), file))
            clips.push_back(clip);
    return clips;
}

const SpriteAtlas& Resources::RegisterAtlas(std::string_view name, const std::vector<std::string>& spriteNames,
                                            Vec2 naturalSize, const Caption& caption, SpriteBorder border) {
    auto it = atlases_.find(name);
    // An atlas that already exists is extended in place, so references returned by earlier calls
    // see the new sprites too.
    if (it == atlases_.end()) it = atlases_.emplace(std::string(name), SpriteAtlas(std::string(name))).first;
    auto& atlas = it->second;
    for (const auto& sprite : spriteNames) {
        auto picture = root_ / "pictures" / std::string(name) / (sprite + ".png");
        std::error_code error;
        // An empty picture path marks a sprite without a file. Nothing is logged, as a placeholder
        // is an expected outcome here.
        if (!std::filesystem::is_regular_file(picture, error)) picture.clear();
        atlas.Add(Sprite{sprite, std::string(name), std::move(picture), naturalSize, caption ? caption(sprite) : "", {},
                         border});
    }
    return atlas;
}

const SpriteAtlas* Resources::Atlas(std::string_view name) const {
    const auto it = atlases_.find(name);
    if (it != atlases_.end()) return &it->second;
    // Asked for again and again (every sprite of a screen); once is enough to point at it.
    if (unknownAtlases_.emplace(name).second) LogError("Sprite atlas {} not found", name);
    return nullptr;
}

const Sprite* Resources::LoadSprite(std::string_view path) {
    path = Trimmed(path);
    // The split is at the last slash, so "ui/buttons/ok" means sprite "ok" of atlas "ui/buttons".
    // A registered sprite wins over a loose file of the same path; if the atlas or the sprite is
    // unknown, the whole path is tried as a picture file.
    if (const auto slash = path.rfind('/'); slash != std::string_view::npos) {
        const auto atlas = atlases_.find(path.substr(0, slash));
        if (atlas != atlases_.end() && atlas->second.Contains(path.substr(slash + 1)))
            return atlas->second.GetSprite(path.substr(slash + 1));
    }
    if (const auto it = pictures_.find(path); it != pictures_.end()) return &it->second;

    auto file = root_ / "pictures" / std::string(path);
    // The extension is added here, so callers give the path without ".png".
    file += ".png";
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        LogError("Sprite {} not found ({})", path, file.string());
        return nullptr;
    }
    const auto size = PngSize(file);
    if (!size) {
        LogError("Picture {} is not a readable PNG file; it is skipped", file.string());
        return nullptr;
    }
    // The atlas name stays empty for a loose picture, and its size comes from the file, unlike
    // atlas sprites, which take the size given at registration.
    Sprite sprite{file.stem().string(), {}, file, *size};
    return &pictures_.emplace(std::string(path), std::move(sprite)).first->second;
}

}  // namespace engine
