#pragma once
// The preferences store: strings, integers and reals by key, kept as one JSON object in a file
// of the data folder. The file is read when the store is made; Save writes it atomically (the
// engine also saves when the app quits). Values are typed: asking for an integer under a key
// that holds a string gives the default.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Preferences {
public:
    // Loads the file; a missing file is an empty store, a damaged one too (logged once).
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

private:
    using Value = std::variant<std::string, int, float>;

    void Load();
    void Set(std::string_view key, Value value);
    template <typename T>
    const T* Find(std::string_view key) const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
};

}  // namespace engine
