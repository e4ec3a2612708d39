// Automation scripts. A script that parses keeps every limit (no wait past the longest, no
// frame count past the most), and each step, written back as its own line, parses to the same.

#include "app/Script.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::LogPromise log;
    app::ScriptFailure failure;
    const auto script = app::Script::Parse(fuzz::Text(data, size), failure);
    if (!script) {
        FUZZ_CHECK(failure.Message().size() < 8192);
        return 0;
    }
    FUZZ_CHECK(!script->steps().empty());
    for (const auto& step : script->steps()) {
        using Kind = app::ScriptStep::Kind;
        if (step.kind == Kind::Frames) FUZZ_CHECK(step.whole <= app::Script::kMostFrames);
        if (step.kind == Kind::Wait || step.kind == Kind::WaitUntilShown || step.kind == Kind::WaitUntilHidden)
            FUZZ_CHECK(step.number <= app::Script::kLongestWait);
        app::ScriptFailure again;
        const auto alone = app::Script::Parse(step.source, again);
        FUZZ_CHECK(alone && alone->steps().size() == 1);
        FUZZ_CHECK(alone->steps()[0].kind == step.kind);
        FUZZ_CHECK(alone->steps()[0].arguments == step.arguments);
    }
    return 0;
}
