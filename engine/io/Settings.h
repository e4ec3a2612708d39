#pragma once
// The app's settings: named strings such as the outside addresses the services talk to. Every
// setting is empty unless a settings file names it, so by default nothing leaves the machine.
//
// The file is either a JSON object ({"analyticsUrl": "http://127.0.0.1:8080/"}, numbers and
// booleans taken as their text) or lines of key=value (blank lines and lines starting with #
// are skipped). A file that cannot be read or parsed logs one line and gives no settings.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    Settings() = default;
    static Settings Load(const std::filesystem::path& file);

    // The setting's value, empty when it is not set.
    const std::string& Get(std::string_view key) const;
    bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }
    // The setting read as a decimal number; none when it is unset or not a number (logged).
    std::optional<double> GetNumber(std::string_view key) const;
    void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
