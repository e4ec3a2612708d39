/*
 * Pins down when the engine calls a component's hooks: at creation, on activation and enabling,
 * during frames, from templates and for application events. Most tests attach Recorders that write
 * to a journal owned by the test, then compare the whole journal, so both the order and the frame
 * of a hook count. Awake and OnEnable come at once on an active object, while Start waits for the
 * next frame and precedes the first Update. The journal is declared before the world because
 * Recorders hold a reference to it until the engine has ended.
 */
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Component;
using engine::GameObject;
using testing_support::TestWorld;

namespace {

// Writes every hook it receives into a shared journal, tagged with its name.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) {
            // The action is moved out and the member cleared before the call, so it runs once, and
            // an action that sets a new onUpdate does not have it wiped afterwards. The explicit
            // nullptr is needed because a moved-from std::function has no specified content.
            auto action = std::move(onUpdate);
            onUpdate = nullptr;
            action();
        }
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // One-shot action for the next Update, run after that Update has been noted.
    std::function<void()> onUpdate;

private:
    // An entry reads label.hook@frame, such as "a.Update@2". The count is 0 until the first frame,
    // and hooks run within that frame already see 1.
    void Note(const char* hook) { journal_.push_back(label_ + "." + hook + "@" + std::to_string(engine().frameCount())); }
    std::vector<std::string>& journal_;
    std::string label_;
};

TEST(Lifecycle, ActiveObjectWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    std::vector<std::string> journal;  // outlives the engine, which still calls hooks when it ends
    TestWorld world;
    auto& object = world->CreateObject("a");
    object.AddComponent<Recorder>(journal, "a");
    // No frame has run, so both hooks were called inside AddComponent.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake@0", "a.OnEnable@0"}));
    world.Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake@0", "a.OnEnable@0", "a.Start@1", "a.Update@1", "a.Update@2"}));
}

TEST(Lifecycle, InactiveObjectWakesOnlyWhenActivated) {
    std::vector<std::string> journal;  // outlives the engine, which still calls hooks when it ends
    TestWorld world;
    auto& parent = world->CreateObject("parent");
    auto& child = parent.AddChild("child");
    // The child itself is never switched off; the inactive parent alone keeps its component from
    // waking.
    parent.SetActive(false);
    child.AddComponent<Recorder>(journal, "c");
    world.Frames(2);
    EXPECT_TRUE(journal.empty());

    parent.SetActive(true);
    // Waking happens inside SetActive, so it carries count 2 from the frames that passed while the
    // object was inactive.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake@2", "c.OnEnable@2"}));
    world.Frame();
    // Switching off and on again gives only OnDisable and OnEnable; Awake is not repeated. Both
    // carry @3 because no further frame has run.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake@2", "c.OnEnable@2", "c.Start@3", "c.Update@3",
                                                 "c.OnDisable@3", "c.OnEnable@3"}));
}

TEST(Lifecycle, ComponentCreatedDuringUpdateStartsInTheNextFrame) {
    std::vector<std::string> journal;  // outlives the engine, which still calls hooks when it ends
    TestWorld world;
    auto& spawner = world->CreateObject("spawner").AddComponent<Recorder>(journal, "s");
    spawner.onUpdate = [&] { world->CreateObject("late").AddComponent<Recorder>(journal, "n"); };
    world.Frames(2);
    // The new component wakes inside the spawner's Update in frame 1 but gets neither Start nor
    // Update in that frame. In frame 2 its Start comes before the spawner's Update, so waiting
    // Starts are not held back until their own component's turn.
    EXPECT_EQ(journal, (std::vector<std::string>{"s.Awake@0", "s.OnEnable@0", "s.Start@1", "s.Update@1",
                                                 "n.Awake@1", "n.OnEnable@1", "n.Start@2", "s.Update@2",
                                                 "n.Update@2"}));
}

TEST(Lifecycle, DisabledComponentSkipsUpdateAndStartWaitsForEnable) {
    std::vector<std::string> journal;  // outlives the engine, which still calls hooks when it ends
    TestWorld world;
    auto& recorder = world->CreateObject("a").AddComponent<Recorder>(journal, "a");
    // Disabled before any frame, the component has woken but not started. The two frames that
    // follow add nothing to the journal.
    recorder.SetEnabled(false);
    world.Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake@0", "a.OnEnable@0", "a.OnDisable@0"}));
    recorder.SetEnabled(true);
    world.Frame();
    // Only the tail is compared: OnEnable was noted in between at count 2, then the third frame
    // brings the delayed Start and the first Update together.
    EXPECT_EQ(journal.back(), "a.Update@3");
    EXPECT_EQ(journal[journal.size() - 2], "a.Start@3");
}

TEST(Lifecycle, TemplateComponentsWakeAfterTheWholeLayoutExists) {
    std::vector<std::string> journal;  // outlives the engine, which still calls hooks when it ends
    TestWorld world;
    // Looks for its sibling in Awake. The builder adds Finder before the sibling exists, so
    // sawSibling is true only if waking is put off until the layout is complete.
    struct Finder : Component {
        bool sawSibling = false;
        void Awake() override { sawSibling = gameObject().Find("sibling") != nullptr; }
    };
    world->templates().Register("Probe", [&](engine::Engine& e, GameObject* parent) -> GameObject& {
        auto& root = e.CreateObject("Probe", parent);
        root.AddComponent<Finder>();
        root.AddChild("sibling").AddComponent<Recorder>(journal, "sib");
        EXPECT_TRUE(journal.empty()) << "nothing wakes while the layout is being built";
        return root;
    });
    auto* probe = world->Instantiate("Probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->GetComponent<Finder>()->sawSibling);
    // Instantiate wakes the finished layout before it returns, hence frame 0.
    EXPECT_EQ(journal, (std::vector<std::string>{"sib.Awake@0", "sib.OnEnable@0"}));
}

TEST(Lifecycle, MissingTemplateLogsAndReturnsNone) {
    TestWorld world;
    testing_support::LogCapture log;
    EXPECT_EQ(world->Instantiate("Tasks/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("Template Tasks/Nothing not found"));
}

TEST(Lifecycle, ApplicationEventsReachEveryComponent) {
    TestWorld world;
    struct Listener : Component {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    auto& a = world->CreateObject("a").AddComponent<Listener>();
    world->SendPause(true);
    world->SendFocus(false);
    world->SendFocus(true);
    world->SendPause(false);
    world->Quit();
    world->Quit();
    // The events arrive within the Send calls, as no frame is run. The second Quit adds nothing,
    // so "quit" stands once.
    EXPECT_EQ(a.seen, (std::vector<std::string>{"pause", "blur", "focus", "resume", "quit"}));
    EXPECT_TRUE(world->quitting());
}

}  // namespace
