#pragma once
// The preferences store: strings, integers and reals by key, kept as one JSON object in a file
// of the data folder ("prefs.json"). The file is read when the store is made; Save writes it
// atomically, and the engine saves when the app quits. Nothing else writes it: an app that ends
// without quitting (a crash, a killed process) keeps what was last saved. Values are typed:
// asking for an integer under a key that holds a string gives the default.
//
// A damaged file (not JSON, not an object, or values of other kinds) is never lost: it is copied
// to "<file>.bad" (replacing an older copy) and the store starts with what could be read, which
// the next save writes as a sound file.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Preferences {
public:
    // Loads the file; a missing file is an empty store, a damaged one too (logged once and
    // kept aside).
    explicit Preferences(std::filesystem::path file);

    void SetString(std::string_view key, std::string value);
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float fallback = 0) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store if it changed since it was loaded or last saved. False when the write
    // failed (logged); the values stay in memory and the next Save tries again.
    bool Save();

    const std::filesystem::path& file() const { return file_; }
    // Where a damaged file is kept.
    std::filesystem::path damagedCopy() const;

private:
    using Value = std::variant<std::string, int, float>;

    void Load();
    void KeepAside(const std::string& text);
    void Set(std::string_view key, Value value);
    template <typename T>
    const T* Find(std::string_view key) const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
};

}  // namespace engine
