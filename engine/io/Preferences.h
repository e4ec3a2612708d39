#pragma once
// The preferences store: strings, integers and reals by key, kept as one JSON object in a file
// of the data folder ("prefs.json"). The file is read when the store is made; Save writes it
// atomically, and the engine saves when the app quits. Nothing else writes it: an app that ends
// without quitting (a crash, a killed process) keeps what was last saved. Values are typed:
// asking for an integer under a key that holds a string gives the default.
//
// A damaged file (not JSON, nested deeper than kMaxDepth, not an object, or values of other kinds)
// is never lost: it is kept as the next numbered copy "<file>.bad.N" (SetAside, never over an
// older copy) and the store starts with what could be read, which the next save writes as a sound
// file; a number beyond what a real can hold costs only its own key. Values stay exactly as read: reals are held as doubles, so every one a file holds is
// written back the same. A file that is no store file at all (a link, a pipe, a folder, larger
// than kStoreFileLimit) is left alone and not saved over; the store runs from memory.

#include "engine/text/JsonLimits.h"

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
    // `saving` false: a store that reads but never writes (another instance holds the data folder).
    explicit Preferences(std::filesystem::path file, bool saving = true);

    // Nesting a preferences file may have; the store's own files are one level deep.
    static constexpr int kMaxDepth = kMaxJsonDepth;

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
    // failed (logged); the values stay in memory and the next Save tries again. A store that
    // does not save (see above) returns false without a line: it said so when it was made.
    bool Save();

    const std::filesystem::path& file() const { return file_; }
    bool saving() const { return saving_; }

private:
    using Value = std::variant<std::string, int, double>;

    void Load();
    // Keeps the damaged text aside and says so in one line, with what was wrong.
    void KeepAside(const std::string& text, std::string_view problem);
    void Set(std::string_view key, Value value);
    template <typename T>
    const T* Find(std::string_view key) const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
    bool saving_ = true;
};

}  // namespace engine
