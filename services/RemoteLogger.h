#pragma once
// Forwards the app's error reports to the remote log endpoint (the setting remoteLogUrl, the
// host with "/tobbulog.php"): every error, assertion and exception logged on the main thread is
// posted as the form field "Log" = "LogString: " + message + " StackTrace: " + stack trace.
// Messages and warnings stay on the device, and so do the logger's own lines.
//
// A storm of errors does not become a storm of requests: at most kMostInFlight posts run at
// once and kMostPerMinute start in any minute; the reports beyond that are dropped and counted
// in one line once posting resumes (or when the logger goes). Nothing but the log text leaves
// the device: the stack trace names the program's own frames by module and offset only, and
// the device's folders in the text (the data folder, the content folder, the home folder) are
// replaced by "<data>", "<content>" and "~" before it is posted.

#include "engine/io/Log.h"
#include "engine/scene/Component.h"

#include <chrono>
#include <deque>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace services {

class RemoteLogger : public engine::Component {
public:
    static constexpr int kMostInFlight = 4;
    static constexpr int kMostPerMinute = 30;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void HandleLog(std::string_view logString, std::string_view stackTrace, engine::LogKind type);
    engine::Routine SendRequest(std::string textToSend);

    int inFlight() const { return inFlight_; }
    long dropped() const { return dropped_; }

private:
    bool Admit();
    // The text with the device's folder names replaced.
    std::string WithoutFolders(std::string text) const;
    void ReportDropped();

    std::string sendURL;
    std::vector<std::pair<std::string, std::string>> folders_;  // as the log writes them, longest first
    engine::Log::Subscription subscription_;
    std::thread::id mainThread_;
    bool inside_ = false;  // lines logged by the logger itself are not reports
    int inFlight_ = 0;
    long dropped_ = 0;
    std::deque<std::chrono::steady_clock::time_point> started_;  // within the last minute
};

// What the platform can give as the stack trace of the current line: the calling frames by
// module and offset, without folder names.
std::string CurrentStackTrace();

}  // namespace services
