#pragma once
// The automation driver in front of the headless front end: an engine on a temporary data
// folder, optionally with the demo build's screen 0 loaded, and every log line recorded.

#include "app/HeadlessFrontEnd.h"
#include "app/LogRecord.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "content/Registry.h"
#include "tests/support/TestWorld.h"

#include <optional>
#include <sstream>
#include <string_view>

namespace testing_support {

class ScriptWorld {
public:
    enum class Start { Demo, Empty };

    explicit ScriptWorld(Start start = Start::Demo) : frontEnd(world.engine()) {
        engine::Log::SetEcho(false);
        if (start == Start::Demo) {
            content::Install(world.engine(), "demo");
            world->LoadScreen(0);
            world.Frame();
        }
    }
    ~ScriptWorld() { engine::Log::SetEcho(true); }

    engine::Engine& engine() { return world.engine(); }
    engine::Engine* operator->() { return &world.engine(); }

    // Parses and runs the script; the failure of either, or nothing when every step passed.
    std::optional<app::ScriptFailure> Run(std::string_view text) {
        app::ScriptFailure failure;
        const auto script = app::Script::Parse(text, failure);
        if (!script) return failure;
        app::ScriptRunner runner(world.engine(), frontEnd, log, out);
        return runner.Run(*script);
    }

    app::LogRecord log;  // before the engine, so it hears everything
    TestWorld world;
    app::HeadlessFrontEnd frontEnd;
    std::ostringstream out;
};

}  // namespace testing_support
