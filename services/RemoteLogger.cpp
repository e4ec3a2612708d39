/*
 * Posts the errors logged on the main thread to the address in the settings. OnEnable listens to
 * the log and passes fitting lines to HandleLog; Admit then decides whether a report may go, and
 * SendRequest posts it as a routine. The counters have no lock, so reports have to be handled on
 * the main thread. Awake must run before OnEnable, as it reads the address and notes the thread
 * that the listener compares with.
 */
#include "services/RemoteLogger.h"

#include "engine/net/WebRequest.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <execinfo.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace services {

// Gives up to 24 frames, innermost first, one per line and starting with this function's own. The
// result is empty when the symbols cannot be allocated.
std::string CurrentStackTrace() {
    void* frames[24];
    const int count = ::backtrace(frames, 24);
    char** symbols = ::backtrace_symbols(frames, count);
    if (!symbols) return {};
    std::string trace;
    for (int i = 0; i < count; ++i) {
        std::string_view frame(symbols[i]);
        // Cuts the address at the end and then the folders in front: "/opt/app/game(+0x1a2b)
        // [0x55d0]" becomes "game(+0x1a2b)".
        if (const auto bracket = frame.find(" ["); bracket != std::string_view::npos) frame = frame.substr(0, bracket);
        if (const auto slash = frame.rfind('/'); slash != std::string_view::npos) frame = frame.substr(slash + 1);
        if (!trace.empty()) trace += '\n';
        trace += frame;
    }
    // The names and the array pointing to them are one allocation, so one free is enough. It has
    // to follow the loop, whose views point into that memory.
    std::free(symbols);
    return trace;
}

void RemoteLogger::Awake() {
    if (!gameObject().parent()) engine().DontDestroyOnLoad(&gameObject());
    sendURL = engine().settings().Get("remoteLogUrl");
    mainThread_ = std::this_thread::get_id();
    // Each folder as given and as the system resolves it, written the way the log writes text.
    const auto add = [this](const std::filesystem::path& folder, const char* name) {
        if (folder.empty()) return;
        std::error_code error;
        for (const auto& form : {folder, std::filesystem::absolute(folder, error), std::filesystem::weakly_canonical(folder, error)}) {
            auto text = engine::Log::Escape(form.string());
            while (text.size() > 1 && text.back() == '/') text.pop_back();
            // Drops empty results, such as a path that could not be resolved, and the bare root,
            // which would otherwise match slashes throughout the text.
            if (text.size() > 1) folders_.emplace_back(std::move(text), name);
        }
    };
    add(engine().config().dataDir, "<data>");
    add(engine().config().contentRoot, "<content>");
    if (const char* home = std::getenv("HOME")) add(home, "~");
    // A folder inside another must be tried first: with home "/home/ann" and data
    // "/home/ann/data", the text "/home/ann/data/x" becomes "<data>/x" and not "~/data/x".
    std::sort(folders_.begin(), folders_.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

std::string RemoteLogger::WithoutFolders(std::string text) const {
    // Only whole folder names: "/home/ann" is no part of "/home/anna".
    const auto partOfName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_'; };
    for (const auto& [folder, name] : folders_)
        for (auto at = text.find(folder); at != std::string::npos; at = text.find(folder, at)) {
            const auto end = at + folder.size();
            if (end < text.size() && partOfName(text[end])) {
                ++at;
                continue;
            }
            text.replace(at, folder.size(), name);
            // Goes on behind the inserted name, so the replacement itself is not searched again.
            at += name.size();
        }
    return text;
}

void RemoteLogger::OnEnable() {
    inFlight_ = 0;  // deactivation stopped the posts that were running
    if (sendURL.empty()) return;
    subscription_ = engine::Log::Listen([this](engine::LogKind kind, std::string_view line) {
        // Only the main thread's lines: the routine and the counters live there.
        if (inside_ || std::this_thread::get_id() != mainThread_) return;
        if (kind == engine::LogKind::Message || kind == engine::LogKind::Warning) return;
        HandleLog(line, CurrentStackTrace(), kind);
    });
}

void RemoteLogger::OnDisable() {
    subscription_.Reset();
    ReportDropped();
}

// Logs nothing when OnDisable has already reported, because the count is then zero.
void RemoteLogger::OnDestroy() { ReportDropped(); }

void RemoteLogger::HandleLog(std::string_view logString, std::string_view stackTrace, engine::LogKind type) {
    // Repeats the listener's test of the kind, since this method is public and can be called
    // directly.
    if (type == engine::LogKind::Message || type == engine::LogKind::Warning || sendURL.empty()) return;
    if (!Admit()) {
        ++dropped_;
        return;
    }
    ReportDropped();
    StartCoroutine(SendRequest(WithoutFolders(fmt::format("LogString: {} StackTrace: {}", logString, stackTrace))));
}

// A sliding window over the start times of admitted posts; refused ones are not recorded and so do
// not prolong the wait. After 30 starts within 5 seconds, a report at second 20 is refused, and a
// place opens 60 seconds after the first start.
bool RemoteLogger::Admit() {
    const auto now = std::chrono::steady_clock::now();
    while (!started_.empty() && now - started_.front() >= std::chrono::minutes(1)) started_.pop_front();
    if (inFlight_ >= kMostInFlight || static_cast<int>(started_.size()) >= kMostPerMinute) return false;
    started_.push_back(now);
    return true;
}

void RemoteLogger::ReportDropped() {
    if (dropped_ == 0) return;
    inside_ = true;
    engine::LogMessage("Remote log: {} error reports were not posted (too many at once)", dropped_);
    inside_ = false;
    dropped_ = 0;
}

engine::Routine RemoteLogger::SendRequest(std::string textToSend) {
    ++inFlight_;
    engine::FormFields form;
    form.emplace_back("Log", std::move(textToSend));
    const auto result = co_await engine::WebRequest::PostForm(sendURL, form);
    // A routine stopped during the wait never gets here, which is why OnEnable sets the counter
    // back to zero.
    --inFlight_;
    // Set only after the wait: raised earlier, it would hide errors that other code logs while the
    // post is running.
    inside_ = true;
    if (!result.ok())
        engine::LogMessage("Post request to server failed, error: {}", result.error);
    else
        engine::LogMessage("Server response: {}", engine::QuoteAnswer(result.body));
    inside_ = false;
}

}  // namespace services
