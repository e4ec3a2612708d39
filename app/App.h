#pragma once
// One run of the app, shared by the program and the tests:
//   App app(options, contentRoot)   log record (--log), settings (--settings), engine (data folder,
//                                   seed, size, language, device id) and the online clients
//                                   beside it; an autoplayed game without --data-dir plays in a
//                                   temporary folder, removed at the end
//   app.Start()                     installs the build's layouts, starts the remote log (when
//                                   remoteLogUrl is set), takes the language last chosen in the
//                                   app (without --lang) and asks for screen 0
//   app.Run(frontEnd, out)          the screen tour (--tour, ScreenTour.h), or the script (--script),
//                                   then frames (--frames), or until the app
//                                   quits (headless and not autoplaying: kIdleHeadlessFrames);
//                                   then --dump-tree, --screenshot; last, the quit event.
//                                   Returns the exit code.

#include "app/LogRecord.h"
#include "app/Options.h"
#include "engine/io/Settings.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace services {
class OnlineClients;
}

namespace app {

class FrontEnd;

// The preference that keeps the language last chosen in the app: without --lang the next run
// starts in it.
inline constexpr const char* kChosenLanguageKey = "learnapp.language";

// A folder made for this run and removed with everything in it when the run ends.
class TemporaryFolder {
public:
    TemporaryFolder() = default;
    // Makes "<temp>/<prefix>XXXXXX"; empty (logged) when it cannot.
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class App {
public:
    App(Options options, std::filesystem::path contentRoot);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    engine::Engine& engine() { return *engine_; }
    const Options& options() const { return options_; }
    const engine::Settings& settings() const;
    const LogRecord& log() const { return log_; }
    // The build started: the one asked for, or the demo while that one has no screens yet.
    const std::string& build() const { return build_; }

    // False (logged) when not even the demo can be installed.
    bool Start();
    // 0 when the run went as asked, 1 when the script failed. Dumps go to `out`.
    int Run(FrontEnd& frontEnd, std::ostream& out);

private:
    // Without --lang, starts in the language last chosen in the app; keeps each new choice.
    void FollowChosenLanguage();
    int RunScript(FrontEnd& frontEnd, std::ostream& out);
    int RunTour(FrontEnd& frontEnd);
    void StepFrames(FrontEnd& frontEnd, long count);

    bool seedGiven_;  // --seed was given; else options_.seed is a fresh one
    TemporaryFolder playData_;  // an autoplayed game's data folder when none was given; goes last
    Options options_;  // with the seed and the data folder the run uses
    LogRecord log_;  // first, so it hears everything the rest logs
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<services::OnlineClients> clients_;  // the engine's deliverer; goes before it
    std::string build_;
};

}  // namespace app
