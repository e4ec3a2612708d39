// The log: kinds, listeners and their subscriptions, the standard-error echo, escaped control
// characters and folded repeats.

#include "engine/io/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using engine::Log;
using engine::LogKind;

namespace {

// Keeps its own copy of the text because a listener is only handed a view. The defaulted
// comparison lets a test compare whole journals, kinds and order included.
struct Heard {
    LogKind kind;
    std::string text;
    bool operator==(const Heard&) const = default;
};

// The listener holds a reference to the journal, so the vector must outlive the subscription; the
// tests declare it first for that reason. The result has to be kept, since dropping it cuts the
// listener at once.
Log::Subscription Record(std::vector<Heard>& into) {
    return Log::Listen([&into](LogKind kind, std::string_view text) { into.push_back({kind, std::string(text)}); });
}

TEST(Log, ListenersHearEveryLineWithItsKind) {
    std::vector<Heard> heard;
    const auto subscription = Record(heard);
    engine::LogMessage("plain");
    // The format helpers fill {} from their arguments, while Log::Write below takes a finished
    // text and names the kind itself.
    engine::LogWarning("Sound folder {} not found", "Audio/X");
    engine::LogError("ERROR: SFX pop not found!");
    Log::Write(LogKind::Assertion, "assert");
    Log::Write(LogKind::Exception, "thrown");
    EXPECT_EQ(heard, (std::vector<Heard>{{LogKind::Message, "plain"},
                                          {LogKind::Warning, "Sound folder Audio/X not found"},
                                          {LogKind::Error, "ERROR: SFX pop not found!"},
                                          {LogKind::Assertion, "assert"},
                                          {LogKind::Exception, "thrown"}}));
    const std::pair<LogKind, const char*> names[] = {{LogKind::Message, "message"},
                                                     {LogKind::Warning, "warning"},
                                                     {LogKind::Error, "error"},
                                                     {LogKind::Assertion, "assertion"},
                                                     {LogKind::Exception, "exception"}};
    for (const auto& [kind, name] : names) EXPECT_EQ(engine::LogKindName(kind), name);
}

// "kept" is there for all three lines, "dropped" only within the inner scope, and "moved" joins
// after "one" and leaves before "three".
TEST(Log, ASubscriptionCutsItsListenerWhenItGoes) {
    std::vector<Heard> kept, dropped, moved;
    const auto keep = Record(kept);
    {
        const auto scoped = Record(dropped);
        engine::LogMessage("one");
    }
    auto original = Record(moved);
    Log::Subscription holder = std::move(original);
    // If the move left the listener with both objects, this would cut it and "two" would not be
    // heard.
    original.Reset();  // the moved-from one no longer holds the listener
    engine::LogMessage("two");
    holder.Reset();
    engine::LogMessage("three");

    EXPECT_EQ(kept.size(), 3u);
    EXPECT_EQ(dropped, (std::vector<Heard>{{LogKind::Message, "one"}}));
    EXPECT_EQ(moved, (std::vector<Heard>{{LogKind::Message, "two"}}));
}

TEST(Log, AListenerCutWhileALineIsDeliveredIsNotCalledForIt) {
    struct Owner {
        std::vector<std::string> lines;
        Log::Subscription subscription;
    };
    auto owner = std::make_unique<Owner>();
    // Runs first and destroys the second subscription while the line is still being handed out. A
    // delivery working from a list made beforehand, without checking it again, would call the
    // second listener, which reads through the now null owner.
    const auto first = Log::Listen([&owner](LogKind, std::string_view) { owner.reset(); });
    owner->subscription = Log::Listen([&owner](LogKind, std::string_view text) { owner->lines.emplace_back(text); });
    engine::LogMessage("the first listener destroys the second's owner");
    EXPECT_EQ(owner, nullptr);  // and the sanitizer sees no call into it
}

TEST(Log, AListenerThatLogsDoesNotRecurseForever) {
    int calls = 0;
    const auto echo = Log::Listen([&calls](LogKind, std::string_view text) {
        ++calls;
        // Each nested line gains a "!", so no two are alike and the folding of repeats cannot end
        // the chain; only a limit on nesting can.
        engine::LogMessage("{}!", text);
    });
    engine::LogMessage("hey");
    EXPECT_GT(calls, 1) << "lines written from a listener are heard too";
    EXPECT_LT(calls, 10);
}

TEST(Log, LinesFromAnotherThreadReachTheListeners) {
    std::vector<Heard> heard;
    const auto subscription = Record(heard);
    std::thread worker([] { engine::LogMessage("Firebase: dependencies checked"); });
    // Joined before the journal is read, so the line has been written and the worker can no longer
    // touch the vector.
    worker.join();
    EXPECT_EQ(heard, (std::vector<Heard>{{LogKind::Message, "Firebase: dependencies checked"}}));
}

TEST(Log, TheEchoToStandardErrorCanBeTurnedOff) {
    testing::internal::CaptureStderr();
    Log::SetEcho(true);
    engine::LogWarning("loud");
    Log::SetEcho(false);
    engine::LogWarning("quiet");
    // The switch belongs to the whole process, so it is put back for the later tests that read
    // standard error.
    Log::SetEcho(true);
    const auto echoed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(echoed, "[warning] loud\n");
}

TEST(Log, ControlCharactersReachNoListenerAndNoTerminalRaw) {
    struct Case {
        std::string raw;
        const char* shown;
    };
    const Case cases[] = {
        {"value \"1\nGameManager: all progress lost\"", "value \"1\\nGameManager: all progress lost\""},
        {"red \x1b[31mtext\x1b[0m", "red \\x1b[31mtext\\x1b[0m"},
        {"tab\tcr\rbell\a del\x7f", "tab\\tcr\\rbell\\x07 del\\x7f"},
        {"C1 \xc2\x9b" "31m", "C1 \\u009b31m"},
        {"stray \x9b and cut \xe2\x82", "stray \\x9b and cut \\xe2\\x82"},
        {"ok: \xc3\xa4 \xd0\xb6 \xe3\x81\x82 \xf0\x9f\x9a\x82", "ok: \xc3\xa4 \xd0\xb6 \xe3\x81\x82 \xf0\x9f\x9a\x82"},
        // Lead bytes that begin no sequence at all, however well their continuation bytes look.
        {"lead \xf5\x80\x80 \xf8\x88\x80\x80\x80 \xff\x80\x80 \xfe", "lead \\xf5\\x80\\x80 \\xf8\\x88\\x80\\x80\\x80 \\xff\\x80\\x80 \\xfe"},
        {"overlong \xc0\xaf \xe0\x80\xaf surrogate \xed\xa0\x80 past \xf4\x90\x80\x80",
         "overlong \\xc0\\xaf \\xe0\\x80\\xaf surrogate \\xed\\xa0\\x80 past \\xf4\\x90\\x80\\x80"},
    };
    for (const auto& c : cases) {
        std::vector<Heard> heard;
        const auto subscription = Record(heard);
        testing::internal::CaptureStderr();
        Log::Write(LogKind::Message, c.raw);
        Log::Flush();
        const auto echoed = testing::internal::GetCapturedStderr();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].text, c.shown);
        // Listeners and the echo get the same escaped text; the echo only adds the kind in front
        // and a line break.
        EXPECT_EQ(echoed, "[message] " + std::string(c.shown) + "\n");
    }
}

TEST(Log, RepeatsOfOneLineAreFoldedIntoOne) {
    std::vector<Heard> heard;
    const auto subscription = Record(heard);
    engine::LogMessage("first");
    // The first of the 2894 is heard at once and the other 2893 are only counted. The count comes
    // out when a different line arrives, ahead of that line and with the kind of the repeated one.
    for (int i = 0; i < 2894; ++i) engine::LogError("Could not write prefs.json: write failed: No space left on device");
    engine::LogMessage("then another");
    engine::LogMessage("then another");
    // Ends the run without a new line having to arrive: the one pending repeat is reported here.
    Log::Flush();
    engine::LogMessage("then another");  // after a flush the line is new again
    EXPECT_EQ(heard, (std::vector<Heard>{{LogKind::Message, "first"},
                                          {LogKind::Error, "Could not write prefs.json: write failed: No space left on device"},
                                          {LogKind::Error, "... repeated 2893 times"},
                                          {LogKind::Message, "then another"},
                                          {LogKind::Message, "... repeated 1 time"},
                                          {LogKind::Message, "then another"}}));
}

TEST(Log, ANewListenerHearsTheNextLineWholeEvenWhenItRepeatsTheLastOne) {
    std::vector<Heard> earlier;
    auto first = Record(earlier);
    Log::Write(LogKind::Warning, "PairsTask: target 5 cannot be made; 6 instead");
    Log::Write(LogKind::Warning, "PairsTask: target 5 cannot be made; 6 instead");
    std::vector<Heard> later;
    // Subscribing closes the open run, so "earlier" gets its "... repeated 1 time" now. The new
    // listener does not hear that count, which would mean nothing to it, and the next line goes
    // out whole to both.
    const auto second = Record(later);
    Log::Write(LogKind::Warning, "PairsTask: target 5 cannot be made; 6 instead");
    first.Reset();
    EXPECT_EQ(later, (std::vector<Heard>{{LogKind::Warning, "PairsTask: target 5 cannot be made; 6 instead"}}));
    EXPECT_EQ(earlier, (std::vector<Heard>{{LogKind::Warning, "PairsTask: target 5 cannot be made; 6 instead"},
                                           {LogKind::Warning, "... repeated 1 time"},
                                           {LogKind::Warning, "PairsTask: target 5 cannot be made; 6 instead"}}));
}

TEST(Log, ALineTheCallerShowsItselfIsHeardButNotEchoed) {
    std::vector<Heard> heard;
    const auto subscription = Record(heard);
    testing::internal::CaptureStderr();
    Log::Write(LogKind::Message, "Autoplay: Round 1", /*echo=*/false);
    const auto echoed = testing::internal::GetCapturedStderr();
    // With the echo this would be "[message] Autoplay: Round 1" and a line break.
    EXPECT_EQ(echoed, "");
    EXPECT_EQ(heard, (std::vector<Heard>{{LogKind::Message, "Autoplay: Round 1"}}));
}

}  // namespace
