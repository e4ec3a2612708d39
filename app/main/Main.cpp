// learnapp: parses the options, sets up the app and runs it with the front end they ask for.
// What the command line leaves open comes from the system (AppEnvironment.h): the language
// from the locale, the settings from the XDG config folders, the content beside the program.

#include "app/App.h"
#include "app/AppEnvironment.h"
#include "app/FrontEnd.h"
#include "app/Options.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/AutoplayRun.h"
#include "content/Registry.h"
#include "engine/io/Log.h"
#include "engine/text/Localization.h"

#include <cstdlib>
#include <fmt/format.h>
#include <iostream>

namespace {

// The content folder: $LEARNAPP_CONTENT, else the one beside this program (AppEnvironment.h).
std::filesystem::path ContentRoot() {
    if (const char* root = std::getenv("LEARNAPP_CONTENT")) return root;
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("content") : app::ContentFolder(program);
}

int UsageError(const std::string& line) {
    fmt::print(stderr, "learnapp: {}\n", line);
    return app::kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = app::ParseOptions({argv + 1, argv + argc}, error);
    if (!options) return UsageError(error);
    if (options->help) {
        fmt::print("{}\n", app::Usage());
        return 0;
    }
    if (options->version) {
        fmt::print("{}\n", app::VersionLine());
        return 0;
    }
    if (const auto unknown = app::UnknownBuild(*options, content::Builds()); !unknown.empty()) return UsageError(unknown);
    const auto content = ContentRoot();
    const auto languages = engine::Localization::LanguagesIn(content / "loc");
    if (!options->languageGiven) options->language = app::SystemLanguage(languages, app::SystemEnvironment);
    if (const auto unknown = app::UnknownLanguage(*options, languages); !unknown.empty()) return UsageError(unknown);
    const bool xdgSettings = options->settingsFile.empty();
    if (xdgSettings) options->settingsFile = app::XdgSettingsFile(app::SystemEnvironment);
    if (const auto noWindow = app::WhyNoWindow(*options); !noWindow.empty()) {
        fmt::print(stderr, "learnapp: {}\n", noWindow);
        return app::kExitFailed;
    }
    engine::Log::SetEcho(true);
    if (app::AutoplayByDefault(*options)) options->autoplay = true;

    app::App app(std::move(*options), content);
    if (xdgSettings && !app.options().settingsFile.empty())
        engine::LogMessage("Settings from {} ({} read)", app.options().settingsFile.string(), app.settings().values().size());
    if (!app.Start()) return app::kExitFailed;
    const auto frontEnd = app::MakeFrontEnd(app.options(), app.engine());
    if (!frontEnd) return app::kExitFailed;
    // Headless, the game's end ends the run; a script decides that itself.
    engine::Ref<app::AutoplayRun> autoplayer;
    if (app.options().autoplay)
        autoplayer = &app::StartAutoplay(app.engine(), app.options(), frontEnd->headless() && app.options().script.empty(),
                                         std::cout);
    const int code = app.Run(*frontEnd, std::cout);
    // A game that stopped moving is a failed run, not a finished one.
    return code == 0 && autoplayer && autoplayer->stuck() ? app::kExitFailed : code;
}
