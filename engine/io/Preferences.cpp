/*
 * Keeps typed values by key in memory and mirrors them to one JSON file. The constructor runs
 * Load, which fills values_ and decides whether the store may write at all; afterwards the getters
 * and setters work on the map alone, and Save is the only way back to the disk. Two flags link
 * these steps: changed_ tells Save that there is something to write, and saving_, once false, is
 * not turned on again here, so a file that must not be replaced stays untouched for the life of
 * the store.
 */
#include "engine/io/Preferences.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/Log.h"
#include "engine/text/JsonLimits.h"
#include "engine/text/Utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Preferences::Preferences(std::filesystem::path file, bool saving) : file_(std::move(file)), saving_(saving) { Load(); }

// The damaged file's text goes aside before anything can overwrite it, and the store is marked
// changed so that the next save replaces the damaged file with a sound one.
void Preferences::KeepAside(const std::string& text, std::string_view problem) {
    // This is set for a store that does not save too, where it has no effect: Save looks at
    // saving_ before it looks at changed_.
    changed_ = true;
    if (!saving_) {
        LogError("Preferences file {} is damaged ({}); it is left as it is", file_.string(), problem);
        return;
    }
    if (const auto copy = SetAside(file_, text)) {
        LogError("Preferences file {} is damaged ({}); it is kept as {} and the next save writes what could be read",
                 file_.string(), problem, copy->filename().string());
    } else {
        // Without a copy the damaged file is the only one: it must not be saved over.
        saving_ = false;
        LogError("Preferences file {} is damaged ({}) and no copy could be kept; it is left as it is and preferences "
                 "are not saved this run",
                 file_.string(), problem);
    }
}

void Preferences::Load() {
    const auto read = ReadStoreFile(file_, kStoreFileLimit);
    if (read.status == StoreFileRead::Status::Missing) return;
    if (read.status == StoreFileRead::Status::Refused) {
        // There is no text to set aside here, so turning saving off is what keeps a later Save
        // from replacing whatever stands at that path.
        saving_ = false;
        LogError("Preferences file {} is not read ({}); it is left alone and preferences are not saved this run",
                 file_.string(), read.problem);
        return;
    }
    const auto& text = read.text;
    std::string problem;
    const auto json = ParseOutsideJson(text, &problem);
    // Nothing can be taken from such text, so the store starts empty. As KeepAside marks it
    // changed, the next Save writes an object holding just the keys set since.
    if (!json.is_object()) {
        KeepAside(text, json.is_discarded() ? problem : "not a JSON object");
        return;
    }
    std::vector<std::string> dropped;
    for (const auto& [key, value] : json.items()) {
        // The kind of value in the file picks the alternative the getters look for later: 5
        // becomes an int and 5.0 a double, so GetFloat finds only the second. 3000000000 is too
        // large for int and is not a real in JSON, so it is dropped rather than rounded; true,
        // null, arrays and objects are dropped as well.
        if (value.is_string()) {
            values_.emplace(key, value.get<std::string>());
        } else if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
                   value <= std::numeric_limits<int>::max()) {
            values_.emplace(key, value.get<int>());
        } else if (value.is_number_float() && std::isfinite(value.get<double>())) {
            values_.emplace(key, value.get<double>());
        } else {
            dropped.push_back(key);
        }
    }
    if (dropped.empty()) return;
    std::string keys;
    // Quotes and joins the names for the log line: keys a and b give "a", "b".
    for (const auto& key : dropped) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
    KeepAside(text, fmt::format("{} {} no string, integer or real the store holds, and {} dropped", keys,
                                dropped.size() == 1 ? "holds" : "hold", dropped.size() == 1 ? "is" : "are"));
}

bool Preferences::Save() {
    if (!saving_) return false;
    // An unchanged store counts as saved, so the file is neither rewritten nor created for
    // nothing.
    if (!changed_) return true;
    nlohmann::json json = nlohmann::json::object();
    // The visit hands over the held alternative itself, so an int goes into the JSON as an integer
    // and a double as a real, which is what Load tells them apart by.
    for (const auto& entry : values_)
        std::visit([&json, &key = entry.first](const auto& v) { json[key] = v; }, entry.second);
    if (!WriteFileAtomically(file_, DumpJson(json, 2) + "\n")) return false;
    // Cleared only after the write succeeded; a failed one leaves the flag set and the next Save
    // tries again.
    changed_ = false;
    return true;
}

template <typename T>
const T* Preferences::Find(std::string_view key) const {
    // A missing key and a value of another type both give null, which is how each getter falls
    // back to its default. The pointer leads into the map, so it must not be kept across a change
    // to the store.
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

void Preferences::Set(std::string_view key, Value value) {
    // Only a real difference marks the store changed. The comparison covers the type as well: an
    // int 1 over a double 1.0 counts as a change and replaces it.
    const auto it = values_.find(key);
    if (it == values_.end()) values_.emplace(std::string(key), std::move(value));
    else if (it->second != value) it->second = std::move(value);
    else return;
    changed_ = true;
}

void Preferences::SetString(std::string_view key, std::string value) {
    // What the store holds is written as JSON, which has no spelling for a stray byte.
    if (!IsUtf8(value)) {
        LogWarning("Preferences: the value for key \"{}\" is not UTF-8; its stray bytes are stored as U+FFFD", key);
        value = ValidUtf8(value);
    }
    Set(key, std::move(value));
}
void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no spelling for these; storing one would lose the key at the next load.
    if (!std::isfinite(value)) {
        LogError("Preferences: {} is not a storable value for key \"{}\"; the key keeps its value", value, key);
        return;
    }
    // Each float is exactly representable as a double, so GetFloat gives back the same float that
    // was set.
    Set(key, static_cast<double>(value));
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
    const auto* value = Find<double>(key);
    if (!value) return fallback;
    // A real beyond the float range reads as the range's end; the file keeps it as it was.
    constexpr double largest = std::numeric_limits<float>::max();
    // The clamp must come before the cast, since converting a double outside the float range is
    // undefined in C++. A stored 1e300 comes back as about 3.4e38.
    return static_cast<float>(std::clamp(*value, -largest, largest));
}

// True for a value of any type, so a getter of another type can still return its fallback for this
// key.
bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    // Removing an absent key changes nothing, so it does not cause a write at the next Save.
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
