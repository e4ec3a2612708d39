// The automation driver run against the demo build and small layouts built here, through the
// headless front end and the real event system.

#include "app/ObjectQuery.h"
#include "app/Seeding.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/app/ScriptWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::GameObject;
using testing_support::ScriptWorld;

// Reads the label of the first match only. A path without a match and an object without a label
// both give "(no label)", so a wrong path shows up as a readable mismatch instead of a null
// dereference.
std::string TextOf(engine::Engine& engine, std::string_view path) {
    const auto found = app::FindByPath(engine, path);
    const auto* label = found.empty() ? nullptr : app::LabelOf(*found.front());
    return label ? label->text : "(no label)";
}

// Makes the canvas without a parent, so paths in the scripts can start at its name. The sorting
// order decides which canvas lies on top when a tap has several matches.
GameObject& AddCanvas(engine::Engine& engine, std::string name, int sortingOrder = 0) {
    auto& object = engine.CreateObject(std::move(name));
    object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return object;
}

// The position is that of the box's centre, measured from the middle of the canvas. At 200 x 200,
// a box at {-400, 0} covers x from -500 to -300, so boxes placed 200 or more apart along one axis
// do not overlap.
GameObject& AddBox(engine::Engine& engine, GameObject& parent, std::string name, engine::Vec2 at) {
    auto& object = engine.CreateObject(std::move(name), &parent);
    object.transform().localPosition = {at.x, at.y, 0};
    object.transform().size = {200, 200};
    object.AddComponent<engine::Image>();
    return object;
}

TEST(ScriptRunner, TapPressesTheButtonThroughTheEventSystem) {
    ScriptWorld world;
    // Run returns a failure or nothing, so EXPECT_FALSE means that every step passed.
    EXPECT_FALSE(world.Run("tap TapButton\n"
                           "expect text Taps \"1\"\n"
                           "tap Caption\n"  // the caption lets the finger through to its button
                           "expect text TapButton \"Tap me\"\n"
                           "expect text Taps \"2\"\n"));
    // Reads the label past the script, so the count does not rest on the script's own expect step.
    EXPECT_EQ(TextOf(world.engine(), "Taps"), "2");
    EXPECT_TRUE(world.log.Find("Demo button tapped 2 times"));
}

TEST(ScriptRunner, AFailingStepReportsItsLineTheStepAndWhatItSawAndStopsThere) {
    // Texts are compared whole, so "Hello" fails against "Hello!", while a log expectation looks
    // for a part of a line.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"# taps once\n\ntap TapButton\n  expect text Taps \"5\"   # wrong on purpose\ntap TapButton\n",
         "script:4: expect text Taps \"5\": saw \"1\""},
        {"frames 1\nexpect shown Nowhere\ntap TapButton\n",
         "script:2: expect shown Nowhere: none shown; no object matches 'Nowhere'"},
        {"expect hidden Title\n", "script:1: expect hidden Title: shown; 1 object match: Canvas/Title (shown)"},
        {"expect text Title \"Hello\"\n", "script:1: expect text Title \"Hello\": saw \"Hello!\""},
        {"expect log \"tapped\"\n", "script:1: expect log \"tapped\": no log line contains \"tapped\""},
        {"tap Nowhere\n", "script:1: tap Nowhere: no object matches 'Nowhere'; none shown to tap"},
    };
    for (const auto& [script, message] : cases) {
        ScriptWorld world;
        const auto failure = world.Run(script);
        ASSERT_TRUE(failure) << script;
        EXPECT_EQ(failure->Message(), message);
        // Only the script that begins with # taps before its failing step, which leaves 1; the
        // others leave 0. Had the run gone on, the tap after the failing step would have made the
        // first case 2 and the second 1.
        EXPECT_EQ(TextOf(world.engine(), "Taps"), script.starts_with("#") ? "1" : "0") << "a step after the failing one ran";
    }
}

// Every script starts with a valid tap, yet the count stays 0: the whole text is parsed before a
// runner is made, so a mistake further down keeps the first step from running too.
TEST(ScriptRunner, AMistypedLineFailsBeforeAnyStepRuns) {
    // The messages name the word that was not understood and, for keys, app events and
    // expectations, the choices there are. A step with a missing argument is answered with its
    // form.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"tap TapButton\ntapp TapButton\n", "script:2: tapp TapButton: unknown step 'tapp'"},
        {"tap TapButton\n\nframes many\n", "script:3: frames many: 'many' is not a count of frames"},
        {"tap TapButton\nexpect text Taps \"1\n", "script:2: expect text Taps \"1: the quote is not closed"},
        {"tap TapButton\nkey enter\n", "script:2: key enter: no key 'enter' (there is escape)"},
        {"tap TapButton\napp sleep\n",
         "script:2: app sleep: no app event 'sleep' (there are pause, resume, focus-lost, focus, quit)"},
        {"tap TapButton\nwait-until shown Taps\n", "script:2: wait-until shown Taps: wants 'wait-until shown PATH SECONDS'"},
        {"tap TapButton\nwait -1\n", "script:2: wait -1: '-1' is not a number of seconds"},
        {"tap TapButton\nexpect visible Taps\n",
         "script:2: expect visible Taps: expects shown, hidden, text, log or no-log, not 'visible'"},
        {"tap TapButton\ndrag TapButton\n", "script:2: drag TapButton: wants 'drag PATH PATH'"},
    };
    for (const auto& [script, message] : cases) {
        ScriptWorld world;
        const auto failure = world.Run(script);
        ASSERT_TRUE(failure) << script;
        EXPECT_EQ(failure->Message(), message);
        EXPECT_EQ(TextOf(world.engine(), "Taps"), "0");
    }
}

TEST(ScriptRunner, WaitStepsFramesUntilItsEngineTimeHasPassed) {
    ScriptWorld world;
    const double start = world->time();
    const auto frames = world->frameCount();
    EXPECT_FALSE(world.Run("wait 1.5\n"));
    // The small tolerance takes up the rounding from adding many frame times.
    EXPECT_NEAR(world->time() - start, 1.5, 1e-6);
    // 1.5 s at 60 frames a second is 90 frames, so this also pins the front end's step of 1/60 s.
    EXPECT_EQ(world->frameCount() - frames, 90u);
}

TEST(ScriptRunner, WaitUntilFailsOnceItsSecondsHavePassed) {
    ScriptWorld world;
    const double start = world->time();
    const auto failure = world.Run("wait-until shown Nowhere 0.5\n");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Message(), "script:1: wait-until shown Nowhere 0.5: still not shown after 0.5 s; no object matches 'Nowhere'");
    // Time moves in whole frames, so the wait may end up to one frame away from 0.5 s.
    EXPECT_NEAR(world->time() - start, 0.5, 1.0 / 60 + 1e-6);
}

// Shows its target once the engine's time reaches `at`. It sits on the canvas, which stays active,
// and not on the inactive object it has to wake. An unset target is skipped, and from then on the
// call is repeated each frame.
struct ShowLater : engine::Component {
    engine::Ref<GameObject> target;
    double at = 1;
    void Update() override {
        if (target && engine().time() >= at) target->SetActive(true);
    }
};

TEST(ScriptRunner, WaitUntilReturnsOnTheFrameTheObjectIsShown) {
    ScriptWorld world(ScriptWorld::Start::Empty);
    auto& canvas = AddCanvas(world.engine(), "Canvas");
    auto& late = AddBox(world.engine(), canvas, "Late", {0, 0});
    late.SetActive(false);
    auto& later = canvas.AddComponent<ShowLater>();
    later.target = &late;
    // Counted from the current engine time, since the world may already have stepped before this
    // point.
    later.at = world->time() + 1;
    // The wait has 5 s but needs about 1. The last step shows that a path matching no object
    // counts as hidden, so it passes without using up its second.
    EXPECT_FALSE(world.Run("expect hidden Late\nwait-until shown Late 5\nexpect shown Canvas/Late\nwait-until hidden Gone 1\n"));
    EXPECT_GE(world->time(), later.at);
    // Two frames of slack: the wait must end when the object appears, not when its 5 s run out.
    EXPECT_LT(world->time(), later.at + 2.0 / 60);
}

// Records the order of the drag events. A run of drag events is kept as one entry, so the expected
// list does not depend on how many moves the driver makes between press and release.
struct Draggable : engine::Component, engine::IBeginDragHandler, engine::IDragHandler, engine::IEndDragHandler {
    std::vector<std::string> heard;
    void OnBeginDrag(engine::PointerEventData&) override { heard.push_back("begin-drag"); }
    void OnDrag(engine::PointerEventData&) override {
        // back() needs an entry to look at, so this relies on OnBeginDrag having been called
        // first.
        if (heard.back() != "drag") heard.push_back("drag");
    }
    void OnEndDrag(engine::PointerEventData&) override { heard.push_back("end-drag"); }
};

// Reports the drop through the log, where the script's own log expectations can find it. A drop
// without a dragged object is logged as "nothing".
struct DropTarget : engine::Component, engine::IDropHandler {
    void OnDrop(engine::PointerEventData& data) override {
        engine::LogMessage("dropped {} on {}", data.pointerDrag ? data.pointerDrag->name() : "nothing", gameObject().name());
    }
};

TEST(ScriptRunner, DragPressesOnTheFirstObjectAndReleasesOverTheSecond) {
    ScriptWorld world(ScriptWorld::Start::Empty);
    auto& canvas = AddCanvas(world.engine(), "Canvas");
    auto& source = AddBox(world.engine(), canvas, "Source", {-400, 0}).AddComponent<Draggable>();
    AddBox(world.engine(), canvas, "Target", {400, 0}).AddComponent<DropTarget>();
    // A second drop target away from the straight way between the other two: it covers y from 200
    // to 400, while the drag runs along y = 0.
    AddBox(world.engine(), canvas, "Elsewhere", {0, 300}).AddComponent<DropTarget>();
    EXPECT_FALSE(world.Run("drag Source Target\nexpect log \"dropped Source on Target\"\nexpect no-log \"on Elsewhere\"\n"));
    EXPECT_EQ(source.heard, (std::vector<std::string>{"begin-drag", "drag", "end-drag"}));
}

TEST(ScriptRunner, TapHitsTheTopmostShownMatch) {
    ScriptWorld world(ScriptWorld::Start::Empty);
    // All cards share one name, so `tap Card` has several matches and the logged tag tells which
    // was pressed. The tag is captured by value because the listener outlives this call.
    auto addCard = [&](GameObject& canvas, engine::Vec2 at, std::string tag) -> GameObject& {
        auto& card = AddBox(world.engine(), canvas, "Card", at);
        card.AddComponent<engine::Button>().onClick.AddListener([tag] { engine::LogMessage("clicked {}", tag); });
        return card;
    };
    auto& below = AddCanvas(world.engine(), "Below", 0);
    auto& above = AddCanvas(world.engine(), "Above", 1);
    addCard(below, {-300, 0}, "below-first");
    auto& second = addCard(below, {300, 0}, "below-second");
    // The last sibling on its canvas, so it would win over the other two if hidden objects were
    // considered.
    addCard(below, {0, 300}, "below-hidden").SetActive(false);
    // The canvas with the higher sorting order is drawn on top; within one, later siblings are.
    addCard(above, {0, -300}, "above");
    EXPECT_FALSE(world.Run("tap Card\nexpect log \"clicked above\"\n"));
    // Puts this canvas under the other one (-1 against 0). The topmost shown card is now the later
    // of the two shown siblings on "Below".
    above.GetComponent<engine::Canvas>()->sortingOrder = -1;
    EXPECT_FALSE(world.Run("tap Card\nexpect log \"clicked below-second\"\n"));
    second.SetActive(false);
    // With the second card hidden, only the first is left under this path. The log is kept across
    // the runs of one world, so the last step covers all three taps.
    EXPECT_FALSE(world.Run("tap Below/Card\nexpect log \"clicked below-first\"\nexpect no-log \"below-hidden\"\n"));
}

TEST(ScriptRunner, TapPrefersAMatchOnTheScreenOverOneDrawnLaterOffIt) {
    ScriptWorld world(ScriptWorld::Start::Empty);
    auto& canvas = AddCanvas(world.engine(), "Canvas");
    auto addCard = [&](engine::Vec2 at, std::string tag) {
        AddBox(world.engine(), canvas, "Card", at).AddComponent<engine::Button>().onClick.AddListener(
            [tag] { engine::LogMessage("clicked {}", tag); });
    };
    addCard({0, 0}, "on-screen");
    // Its centre lies at 960 + 2400 = 3360 on a screen 1920 wide. By drawing order alone this card
    // would be the one chosen.
    addCard({2400, 0}, "next-task");  // drawn later, one task distance to the right
    EXPECT_FALSE(world.Run("tap Card\nexpect log \"clicked on-screen\"\nexpect no-log \"next-task\"\n"));
}

// What counts is the centre, not whether part of the control can be seen. The box at y = 600
// reaches down to 500, inside the upper edge at 540, and is refused all the same.
TEST(ScriptRunner, TapFailsForAControlOffTheScreen) {
    // Centres beyond each edge of the 1920 x 1080 screen (canvas and screen pixels match).
    const engine::Vec2 places[] = {{1100, 0}, {-1100, 0}, {0, 600}, {0, -600}};
    for (const auto at : places) {
        // One coordinate is 0 in each place, so the sum is enough to tell the places apart.
        SCOPED_TRACE(at.x + at.y);
        ScriptWorld world(ScriptWorld::Start::Empty);
        auto& canvas = AddCanvas(world.engine(), "Canvas");
        AddBox(world.engine(), canvas, "Away", at).AddComponent<engine::Button>().onClick.AddListener(
            [] { engine::LogMessage("clicked away"); });
        const auto failure = world.Run("tap Away\nexpect log \"clicked away\"\n");
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->line, 1);
        // Only the start and end of the text are compared, which leaves out how the centre's
        // coordinates are printed.
        EXPECT_TRUE(failure->saw.starts_with("Canvas/Away is off the screen (its centre at ")) << failure->saw;
        EXPECT_TRUE(failure->saw.ends_with(" of 1920 x 1080)")) << failure->saw;
    }
    // At the very edge it is still on the screen.
    ScriptWorld world(ScriptWorld::Start::Empty);
    auto& canvas = AddCanvas(world.engine(), "Canvas");
    // The centre is at 960 + 959 = 1919, one pixel inside the right edge, though nearly half of
    // the box is outside.
    AddBox(world.engine(), canvas, "Edge", {959, 0}).AddComponent<engine::Button>().onClick.AddListener(
        [] { engine::LogMessage("clicked edge"); });
    EXPECT_FALSE(world.Run("tap Edge\nexpect log \"clicked edge\"\n"));
}

TEST(ScriptRunner, TapRefusesAPathWithNoShownMatch) {
    ScriptWorld world(ScriptWorld::Start::Empty);
    auto& canvas = AddCanvas(world.engine(), "Canvas");
    AddBox(world.engine(), canvas, "Hidden", {0, 0}).SetActive(false);
    const auto failure = world.Run("tap Hidden\n");
    ASSERT_TRUE(failure);
    // An existing but hidden object is listed with the reason it is hidden, unlike a path that
    // matches nothing.
    EXPECT_EQ(failure->saw, "1 object match: Canvas/Hidden (hidden, inactive); none shown to tap");
}

TEST(ScriptRunner, DumpPrintsTheTreeWithShownStateTextsAndSprites) {
    ScriptWorld world;
    // The image keeps a pointer to the sprite. Being static, the sprite outlives the world, which
    // a plain local declared after it would not.
    static const engine::Sprite sprite{"Letter_A", "Letters", {}, {256, 256}};
    auto* canvas = world->Find("Canvas");
    auto& card = world->CreateObject("Card", canvas);
    card.AddComponent<engine::Image>().sprite = &sprite;
    world->CreateObject("Secret", canvas).SetActive(false);
    ASSERT_FALSE(world.Run("dump\ndump TapButton/Caption\n"));

    // Both dumps went to the same stream, one JSON value after the other. Each extraction reads
    // one value and stops, so the order here must follow the order of the dump steps.
    std::istringstream out(world.out.str());
    nlohmann::json whole, part;
    out >> whole >> part;
    EXPECT_EQ(whole["screen"], 0);
    ASSERT_EQ(whole["objects"].size(), 1u);
    const auto& root = whole["objects"][0];
    EXPECT_EQ(root["name"], "Canvas");
    // Keyed by name, so the checks do not depend on the order of the siblings.
    std::map<std::string, nlohmann::json> children;
    for (const auto& child : root["children"]) children[child["name"]] = child;
    // Five children from the demo screen and the two added above.
    EXPECT_EQ(children.size(), 7u);
    EXPECT_EQ(children["Title"]["text"], "Hello!");
    EXPECT_EQ(children["Taps"]["text"], "0");
    EXPECT_EQ(children["Picture"]["sprite"], "A");
    EXPECT_EQ(children["Basket"]["children"][0]["text"], "0");
    EXPECT_EQ(children["TapButton"]["children"][0]["text"], "Tap me");
    EXPECT_EQ(children["Card"]["sprite"], "Letter_A");
    EXPECT_EQ(children["Card"]["shown"], true);
    // Inactive objects are part of the dump and are marked as not shown.
    EXPECT_EQ(children["Secret"]["shown"], false);

    ASSERT_EQ(part["objects"].size(), 1u);
    // A dump with a path repeats that path as "match" and lists the matching objects with their
    // full paths, instead of the tree from the root.
    EXPECT_EQ(part["match"], "TapButton/Caption");
    EXPECT_EQ(part["objects"][0]["path"], "Canvas/TapButton/Caption");
    EXPECT_EQ(part["objects"][0]["text"], "Tap me");
}

TEST(ScriptRunner, LogExpectationsSeeEveryLineSoFar) {
    ScriptWorld world;
    EXPECT_FALSE(world.Run("tap TapButton\nexpect log \"tapped 1 times\"\nexpect no-log \"tapped 2 times\"\n"));
    // A new run on the same world still sees the line logged by the first one, because the record
    // belongs to the world and not to the runner. The failure quotes the offending line with its
    // level.
    const auto failure = world.Run("expect no-log \"tapped 1\"\n");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->saw, "[message] Demo button tapped 1 times");
}

// Collects the app events in one list, to which the test below also adds the back key, so that
// their order relative to each other can be checked.
struct AppEvents : engine::Component {
    std::vector<std::string> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "focus-lost"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

TEST(ScriptRunner, AppEventsAndTheBackKeyReachTheComponentsAndQuitEndsTheFrames) {
    ScriptWorld world;
    world->events().backKeyLeavesApp = false;  // the app ends on `app quit` here, not on the key
    auto& events = world->CreateObject("Listener").AddComponent<AppEvents>();
    world->events().onBackKey.AddListener([&] { events.heard.push_back("back"); });
    const auto failure = world.Run(
        "app pause\napp resume\napp focus-lost\napp focus\nkey escape\napp quit\nexpect shown TapButton\nframes 1\n");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Message(), "script:8: frames 1: the app has quit");
    EXPECT_EQ(events.heard, (std::vector<std::string>{"pause", "resume", "focus-lost", "focus", "back", "quit"}));
    EXPECT_TRUE(world->quitting());
}

TEST(ScriptRunner, AKeyEscapeThatEndsTheAppPassesAndTheStepsThatNeedFramesFindItGone) {
    ScriptWorld world;  // nothing uses the press: the back key leaves the app
    // The key step passes although it ends the app, and so do the two expectations, which only
    // look at what is there already.
    const auto failure = world.Run("key escape\nexpect log \"The back key leaves the app\"\nexpect shown TapButton\nframes 1\n");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Message(), "script:4: frames 1: the app has quit");
    EXPECT_TRUE(world->quitting());
    // A key press needs frames as well, so a new run on the ended app fails at its first step.
    EXPECT_EQ(world.Run("key escape\n")->Message(), "script:1: key escape: the app has quit");
}

// Lives outside the test because the generator below is registered during static initialization,
// before any test runs. It is declared first so that it exists by then.
std::uint64_t registeredSeed = 0;
const app::SeedRegistration testGenerator("test generator", [](std::uint64_t seed) { registeredSeed = seed; });

TEST(ScriptRunner, SeedReseedsTheEngineAndEveryRegisteredGenerator) {
    ScriptWorld world;
    EXPECT_FALSE(world.Run("seed 7\n"));
    EXPECT_EQ(registeredSeed, 7u);
    // A generator freshly made from the same seed must give the same draws. Nothing may draw from
    // the engine's generator between the seed step and this loop, or the two sequences would be
    // shifted.
    engine::Random fresh(7);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(world->random().Range(0, 1000000), fresh.Range(0, 1000000));
}

TEST(ScriptRunner, TypeGoesToTheFieldThatHasTheFocus) {
    ScriptWorld world;
    // Sorting order 1 puts the field over canvases of order 0, so the tap reaches it.
    auto& canvas = AddCanvas(world.engine(), "FieldCanvas", 1);
    auto& box = AddBox(world.engine(), canvas, "Field", {0, 0});
    auto& field = box.AddComponent<engine::InputField>();
    world.frontEnd.Frame();
    // The first text is typed while nothing has the focus: the step passes, but the text goes
    // nowhere. The tap then gives the field the focus. The script itself contains \" inside the
    // quotes, which the parser turns into plain quotation marks.
    EXPECT_FALSE(world.Run("type \"not focused\"\ntap Field\ntype \"Bär \\\"B\\\"\"\n"));
    EXPECT_EQ(field.text(), "Bär \"B\"");
    EXPECT_TRUE(world.Run("type\n"));  // the text is missing
}

TEST(ScriptRunner, LangSwitchesTheCurrentLanguage) {
    ScriptWorld world;
    EXPECT_FALSE(world.Run("lang FI\n"));
    EXPECT_EQ(world->localization().language(), "FI");
}

TEST(ScriptRunner, ScreenshotOnTheHeadlessFrontEndLogsAndPasses) {
    ScriptWorld world;
    // The step passes without making a picture, so one script can run on front ends with and
    // without drawing.
    EXPECT_FALSE(world.Run("screenshot shot.png\n"));
    EXPECT_TRUE(world.log.Find("No screenshot shot.png: the headless front end draws nothing"));
    // The path is relative to the working directory, so a shot.png left there by something else
    // would fail this check.
    EXPECT_FALSE(std::filesystem::exists("shot.png"));
}

}  // namespace
