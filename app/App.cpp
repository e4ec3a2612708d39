/*
 * Carries one run of the app from its options to an exit code. Construction settles the seed and
 * data folder first, because the engine's configuration is built from them. Start then installs
 * the content, language, app bridge and seeds before it asks for screen 0. Run picks one way to
 * drive the front end's frames, then takes the dump and screenshot while the engine still holds
 * its scene, and quits it last.
 */
#include "app/App.h"

#include "app/CatalogueApps.h"
#include "app/FrontEnd.h"
#include "app/LayoutCheck.h"
#include "app/ScreenTour.h"
#include "app/ScriptRunner.h"
#include "app/Seeding.h"
#include "app/TreeDump.h"
#include "content/Registry.h"
#include "content/parents/QuitGate.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/text/JsonLimits.h"
#include "engine/text/Localization.h"
#include "services/RemoteLogger.h"
#include "services/clients/OnlineClients.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ostream>

namespace app {
namespace {

// The seed must already be filled in by WithSeed, since it is dereferenced here without a check.
// An empty settings path keeps the config's default settings.
engine::EngineConfig ConfigFrom(const Options& options, std::filesystem::path contentRoot) {
    engine::EngineConfig config;
    config.contentRoot = std::move(contentRoot);
    config.dataDir = engine::DataFolder(options.dataDir);
    config.seed = *options.seed;
    config.screenWidth = options.width;
    config.screenHeight = options.height;
    config.language = options.language;
    config.deviceId = options.deviceId;  // empty: the id this data folder keeps
    if (!options.settingsFile.empty()) config.settings = engine::Settings::Load(options.settingsFile);
    return config;
}

}  // namespace

namespace {

Options WithSeed(Options options) {
    if (!options.seed) options.seed = FreshSeed();
    return options;
}

// A robot's game never counts as the child's: without a folder of its own it plays in a
// temporary one.
bool PlaysInTemporaryFolder(const Options& options) { return options.autoplay && options.dataDir.empty(); }

Options WithDataDir(Options options, const TemporaryFolder& folder) {
    if (PlaysInTemporaryFolder(options)) options.dataDir = folder.path();
    return options;
}

}  // namespace

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::error_code error;
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string
    // that ends in them; afterwards it holds the real path. When the temporary directory lookup
    // fails, mkdtemp is not tried and errno is not consulted.
    std::string pattern = (std::filesystem::temp_directory_path(error) / (prefix + "XXXXXX")).string();
    if (error || !::mkdtemp(pattern.data())) {
        engine::LogError("Cannot make a temporary folder {}: {}", pattern, error ? error.message() : std::strerror(errno));
        return;
    }
    path_ = pattern;
}

// A default-made or failed folder has an empty path and removes nothing. The error_code overload
// keeps a filesystem error from being thrown out of the destructor.
TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
}

// Members initialise in the header's declaration order, whatever the order written here.
// seedGiven_ and playData_ must read options before it is moved into options_, and log_ and
// engine_ need the finished options_, so reordering the fields breaks this.
App::App(Options options, std::filesystem::path contentRoot)
    : seedGiven_(options.seed.has_value()),
      playData_(PlaysInTemporaryFolder(options) ? TemporaryFolder("learnapp-autoplay-") : TemporaryFolder()),
      options_(WithDataDir(WithSeed(std::move(options)), playData_)),
      log_(options_.logFile),
      engine_(std::make_unique<engine::Engine>(ConfigFrom(options_, std::move(contentRoot)))),
      clients_(std::make_unique<services::OnlineClients>(*engine_)) {}

// Defined here because the unique_ptr members need the complete Engine and OnlineClients types to
// delete them, and the header only forward-declares both.
App::~App() = default;

const engine::Settings& App::settings() const { return engine_->settings(); }

bool App::Start() {
    const auto builds = content::Builds();
    build_ = options_.build;
    if (std::find(builds.begin(), builds.end(), build_) == builds.end()) {
        engine::LogWarning("The {} build has no screens yet; starting the demo", build_);
        build_ = "demo";
    }
    if (!content::Install(*engine_, build_)) return false;
    content::InstallQuitGate(*engine_);
    if (!playData_.path().empty())
        engine::LogMessage("Autoplay plays in the temporary data folder {}; the player's own is left alone "
                           "(--data-dir DIR chooses one)",
                           playData_.path().string());
    FollowChosenLanguage();
    engine_->SetCurrentActivity({OwnPackage(*engine_, build_), engine_->config().dataDir});
    std::error_code noProgram;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", noProgram);
    if (noProgram)
        engine::LogWarning("This program's own path is unknown ({}); it starts no other app", noProgram.message());
    else
        engine_->SetAppBridge(CatalogueApps(*engine_, options_, program));
    // Runs before screen 0 is requested, so whatever that screen draws from the registered
    // generators follows the run's seed.
    ReseedAll(*engine_, *options_.seed);
    if (seedGiven_) engine::LogMessage("Seed {} (given)", *options_.seed);
    else engine::LogMessage("Seed {} (fresh; --seed {} replays this run)", *options_.seed, *options_.seed);
    // The remote log serves the whole run, whatever the build, once its address is set.
    if (!engine_->settings().Get("remoteLogUrl").empty())
        engine_->CreateObject("RemoteLogger").AddComponent<services::RemoteLogger>();
    engine_->LoadScreen(0);
    return true;
}

void App::FollowChosenLanguage() {
    auto& localization = engine_->localization();
    auto& preferences = engine_->preferences();
    if (!options_.languageGiven) {
        // A saved code counts only if the content offers that language; otherwise the language
        // from the engine's configuration stays.
        const auto chosen = preferences.GetString(kChosenLanguageKey);
        const auto languages = localization.languages();
        if (std::find(languages.begin(), languages.end(), chosen) != languages.end()) localization.SetLanguage(chosen);
    }
    // Added after the restore above, so restoring a choice does not reach this listener and get
    // written back. The lambda keeps a reference to the preferences, which must outlive it.
    localization.onLanguageChanged.AddListener(
        [&preferences](const std::string& code) { preferences.SetString(kChosenLanguageKey, code); });
}

// The first matching mode wins: with both --tour and --script only the tour runs. --frames adds
// frames after a script that passed, but does nothing after a tour. A windowed or autoplayed run
// without these options loops until Frame returns false.
int App::Run(FrontEnd& frontEnd, std::ostream& out) {
    int code = 0;
    if (!options_.tour.empty()) {
        code = RunTour(frontEnd);
    } else if (!options_.script.empty()) {
        code = RunScript(frontEnd, out);
        if (code == 0 && options_.frames) StepFrames(frontEnd, *options_.frames);
    } else if (options_.frames) {
        StepFrames(frontEnd, *options_.frames);
    } else if (frontEnd.headless() && !options_.autoplay) {
        StepFrames(frontEnd, kIdleHeadlessFrames);
    } else {
        while (frontEnd.Frame()) {}
    }
    // Reached with a non-zero code too, so a failed script or tour still gets its dump and
    // screenshot.
    if (options_.dumpTree) out << engine::DumpJson(DumpTree(*engine_), 2) << '\n';
    if (!options_.screenshot.empty() && !frontEnd.Screenshot(options_.screenshot))
        engine::LogWarning("No screenshot {}: the {} front end has nothing to save", options_.screenshot.string(),
                           frontEnd.headless() ? "headless" : "desktop");
    engine_->Quit();
    engine::Log::Flush();
    return code;
}

int App::RunScript(FrontEnd& frontEnd, std::ostream& out) {
    ScriptFailure failure;
    const auto script = Script::Load(options_.script, failure);
    if (!script) {
        engine::LogError("{}", failure.Message());
        return 1;
    }
    // Screen 0 is built at the end of the first frame; the script starts on it.
    if (engine_->currentScreen() < 0 && !frontEnd.Frame()) {
        engine::LogError("script: the app quit before its first screen was shown");
        return 1;
    }
    ScriptRunner runner(*engine_, frontEnd, log_, out);
    if (const auto failed = runner.Run(*script)) {
        engine::LogError("{}", failed->Message());
        return 1;
    }
    engine::LogMessage("script {} passed ({} steps)", options_.script.string(), script->steps().size());
    return 0;
}

int App::RunTour(FrontEnd& frontEnd) {
    if (frontEnd.headless()) {
        engine::LogError("--tour needs the window: the headless front end makes no screenshots");
        return 1;
    }
    std::error_code error;
    std::filesystem::create_directories(options_.tour, error);
    int failures = 0;
    // Only the stops are drawn: the way between them is stepped without a window frame.
    ScreenTour tour(*engine_, build_, [this](double seconds) { engine_->Advance(seconds, 1.0 / 60.0); });
    // Exit code 0 needs both a complete tour and a saved picture for each stop it visits. Layout
    // faults are only logged as warnings and leave the code alone.
    const bool whole = tour.Run([&](const std::string& stop) {
        if (!frontEnd.Screenshot(options_.tour / (stop + ".png"))) ++failures;
        for (const auto& fault : LayoutFaults(*engine_)) engine::LogWarning("Screen tour: {}: {}", stop, fault);
    });
    return whole && failures == 0 ? 0 : 1;
}

// Returns early once the front end reports the end of the app; a count of zero or less steps
// nothing.
void App::StepFrames(FrontEnd& frontEnd, long count) {
    for (long frame = 0; frame < count; ++frame)
        if (!frontEnd.Frame()) return;
}

}  // namespace app
