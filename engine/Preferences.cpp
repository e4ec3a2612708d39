/*
 * Keeps typed values in memory and mirrors them to a JSON file. Load fills values_ once, the
 * setters and deletions raise changed_ only when something really differs, and Save writes the
 * whole map when that flag is up. Entries that cannot be read raise the flag too, after the
 * original text has been put aside.
 */
#include "engine/Preferences.h"

#include "engine/AtomicFile.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace engine {

// Load runs after the members have their initial values, so a changed_ raised by KeepAside is not
// reset.
Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

std::filesystem::path Preferences::damagedCopy() const {
    // Appends to the file name without a separator: "prefs.json" gives "prefs.json.bad" in the
    // same folder.
    auto copy = file_;
    copy += ".bad";
    return copy;
}

// The damaged file's text goes aside before anything can overwrite it, and the store is marked
// changed so that the next save replaces the damaged file with a sound one.
void Preferences::KeepAside(const std::string& text) {
    WriteFileAtomically(damagedCopy(), text);
    changed_ = true;
}

void Preferences::Load() {
    const auto text = ReadFile(file_);
    if (!text) return;
    // With exceptions off, a syntax error yields a discarded value, which is not an object and so
    // takes the same branch as a valid array or number.
    const auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        LogError("Preferences file {} is damaged ({}); starting with empty preferences, the damaged file is kept as {}",
                 file_.string(), json.is_discarded() ? "not valid JSON" : "not a JSON object",
                 damagedCopy().filename().string());
        KeepAside(*text);
        return;
    }
    bool dropped = false;
    for (const auto& [key, value] : json.items()) {
        // The JSON kind decides the stored type. An integer such as 3000000000 fails the int range
        // test, is not a real either, and so ends in the last branch.
        if (value.is_string()) {
            values_.emplace(key, value.get<std::string>());
        } else if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
                   value <= std::numeric_limits<int>::max()) {
            values_.emplace(key, value.get<int>());
        } else if (value.is_number_float()) {
            values_.emplace(key, value.get<float>());
        } else {
            LogError("Preferences file {}: key \"{}\" holds {}, which is not a string, integer or real; it is dropped "
                     "(the file is kept as {})",
                     file_.string(), key, value.dump(), damagedCopy().filename().string());
            dropped = true;
        }
    }
    // Done once after the loop, however many keys were dropped; the readable ones are already in
    // values_.
    if (dropped) KeepAside(*text);
}

bool Preferences::Save() {
    if (!changed_) return true;
    nlohmann::json json = nlohmann::json::object();
    // Types survive the trip through the file: a float of 2 is written as 2.0, which Load sees as
    // a real and not as an integer.
    for (const auto& [key, value] : values_)
        std::visit([&json, &key](const auto& v) { json[key] = v; }, value);
    if (!WriteFileAtomically(file_, json.dump(2) + "\n")) return false;
    // Reached only after a successful write, so a failed one leaves the flag up for the next Save.
    changed_ = false;
    return true;
}

template <typename T>
const T* Preferences::Find(std::string_view key) const {
    const auto it = values_.find(key);
    // get_if gives null when the value has another type, so the getters treat a wrong type like a
    // missing key.
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

void Preferences::Set(std::string_view key, Value value) {
    // Variants with different types compare unequal, so setting the float 1 over the integer 1
    // replaces the value and its type. Setting an equal value of the same type returns without
    // causing a save.
    const auto it = values_.find(key);
    if (it == values_.end()) values_.emplace(std::string(key), std::move(value));
    else if (it->second != value) it->second = std::move(value);
    else return;
    changed_ = true;
}

void Preferences::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no spelling for these; storing one would lose the key at the next load.
    if (!std::isfinite(value)) {
        LogError("Preferences: {} is not a storable value for key \"{}\"; the key keeps its value", value, key);
        return;
    }
    Set(key, value);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<float>(key);
    return value ? *value : fallback;
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    // Deleting an absent key is no change and must not cause a write.
    if (it == values_.end()) return;
    values_.erase(it);
    changed_ = true;
}

void Preferences::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    changed_ = true;
}

}  // namespace engine
