// learnapp: parses the options, sets up the app and runs it with the front end they ask for.

#include "app/App.h"
#include "app/FrontEnd.h"
#include "app/Options.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/AutoplayRun.h"
#include "engine/Localization.h"
#include "engine/Log.h"

#include <cstdlib>
#include <fmt/format.h>
#include <iostream>

namespace {

// The built content folder: $LEARNAPP_CONTENT, else <build>/content beside <build>/app/learnapp.
std::filesystem::path ContentRoot(const char* argv0) {
    if (const char* root = std::getenv("LEARNAPP_CONTENT")) return root;
    std::error_code error;
    const auto exe = std::filesystem::canonical(argv0, error);
    return error ? std::filesystem::path("content") : exe.parent_path().parent_path() / "content";
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = app::ParseOptions({argv + 1, argv + argc}, error);
    if (!options) {
        fmt::print(stderr, "learnapp: {}\n{}\n", error, app::Usage());
        return 2;
    }
    if (options->help) {
        fmt::print("{}\n", app::Usage());
        return 0;
    }
    const auto content = ContentRoot(argv[0]);
    if (const auto unknown = app::UnknownLanguage(*options, engine::Localization::LanguagesIn(content / "loc"));
        !unknown.empty()) {
        fmt::print(stderr, "learnapp: {}\n", unknown);
        return 2;
    }
    engine::Log::SetEcho(true);
    if (app::AutoplayByDefault(*options)) options->autoplay = true;

    app::App app(std::move(*options), content);
    if (!app.Start()) return 1;
    const auto frontEnd = app::MakeFrontEnd(app.options(), app.engine());
    // Headless, the game's end ends the run; a script decides that itself.
    engine::Ref<app::AutoplayRun> autoplayer;
    if (app.options().autoplay)
        autoplayer = &app::StartAutoplay(app.engine(), app.options(), frontEnd->headless() && app.options().script.empty(),
                                         std::cout);
    const int code = app.Run(*frontEnd, std::cout);
    // A game that stopped moving is a failed run, not a finished one.
    return code == 0 && autoplayer && autoplayer->stuck() ? 1 : code;
}
