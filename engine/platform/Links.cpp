/*
 * A link is resolved to an address that may be opened, then passed to the handler program as a
 * child process. Open logs the link, reaps earlier handlers, stores the target and starts the
 * handler only when both target and handler are set.
 */
#include "engine/platform/Links.h"

#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/net/UrlEncoding.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

extern char** environ;

namespace engine {

Links::~Links() { Reap(); }

namespace {

bool Openable(std::string_view link) {
    const auto scheme = SchemeOf(link);
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

}  // namespace

std::string Links::Target(std::string_view link) const {
    if (SchemeOf(link) == "market") {
        const auto& store = settings_.Get("storeWebUrl");
        if (store.empty()) return {};
        const auto question = link.find('?');
        std::string page = store;
        // The query joins with & when the store page already has one: a page ending in ?hl=en and
        // a link ending in ?id=a give ?hl=en&id=a.
        if (question != std::string_view::npos)
            page += (store.find('?') == std::string::npos ? "?" : "&") + std::string(link.substr(question + 1));
        if (Openable(page)) return page;
        LogWarning("Link not opened: the store page {} is not a web address", page);
        return {};
    }
    if (Openable(link)) return std::string(link);
    LogWarning("Link not opened: only http, https, mailto and market links are: {}", link);
    return {};
}

void Links::Open(std::string_view link) {
    LogMessage("Open link: {}", link);
    Reap();
    lastTarget_ = Target(link);
    if (!lastTarget_.empty() && !handler_.empty()) Start(lastTarget_);
}

void Links::Start(const std::string& target) {
    // The argument vector goes to the program as it is: no shell sees the link.
    std::string program = handler_;
    std::string argument = target;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        LogError("Cannot start {} to open a link: {}", program, std::strerror(error));
        return;
    }
    children_.push_back(child);
}

void Links::Reap() {
    std::erase_if(children_, [](pid_t child) {
        int status = 0;
        // Zero means the handler still runs and stays listed. Its id or an error drops it, as
        // there is nothing more to wait for.
        return ::waitpid(child, &status, WNOHANG) != 0;
    });
}

}  // namespace engine
