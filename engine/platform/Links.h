#pragma once
// Links to the system browser and mail handler: engine.links().Open(link).
//
// Every link is logged as one line "Open link: " + the link, also headless, where nothing is
// opened. A "market://details?id=..." link stands for the store's page: it opens the setting
// storeWebUrl with the link's query appended, or is only logged when that setting is empty.
// Only http, https and mailto links are handed on; any other scheme is refused with a line.
// The desktop front end sets the handler program (xdg-open), which is started with the link
// as its only argument, never through a shell, and not waited for.

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace engine {

class Settings;

class Links {
public:
    explicit Links(const Settings& settings) : settings_(settings) {}
    ~Links();
    Links(const Links&) = delete;
    Links& operator=(const Links&) = delete;

    void Open(std::string_view link);
    // The program that opens links; empty (the default, and headless) opens nothing.
    void SetHandler(std::string program) { handler_ = std::move(program); }
    const std::string& handler() const { return handler_; }
    // What the last link came to: the address handed on (or that would have been, headless);
    // empty when it was refused or only logged.
    const std::string& lastTarget() const { return lastTarget_; }

private:
    std::string Target(std::string_view link) const;
    void Start(const std::string& target);
    void Reap();

    const Settings& settings_;
    std::string handler_;
    std::string lastTarget_;
    std::vector<pid_t> children_;  // handlers started and not yet reaped
};

}  // namespace engine
