// Changing the object tree, loading screens and stepping the engine from inside the hooks that
// the engine is walking: every case is either deferred or guarded, never undefined.

#include "engine/ui/Button.h"
#include "tests/engine/UiScene.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine::Component;
using engine::GameObject;
using engine::Ref;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

// Runs the given action from one hook.
struct Hooked : Component {
    // With no journal given, Note does nothing, so a test can hang an action on a hook without its
    // owner showing up in the expected list.
    explicit Hooked(std::vector<std::string>* j = nullptr) : journal(j) {}
    std::function<void(Hooked&)> onUpdate, onDestroy, onDisable;
    std::vector<std::string>* journal = nullptr;
    void Note(const char* hook) {
        if (journal) journal->push_back(hook);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // The entry goes in before the action runs, so whatever the action sets off is journalled
        // after the hook that caused it.
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override {
        Note("OnDisable");
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
};

TEST(TreeChanges, SteppingFromInsideAFrameIsRefusedWithALine) {
    TestWorld world;
    LogCapture log;
    int updates = 0;
    auto& h = world->CreateObject("h").AddComponent<Hooked>();
    h.onUpdate = [&](Hooked& self) {
        ++updates;
        self.engine().Step(1.0);
        self.engine().Advance(1.0);  // would never end if the nested frames were skipped silently
    };
    world.Frame();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(world->frameCount(), 1u);
    EXPECT_NEAR(world->time(), TestWorld::kFrame, 1e-12);
    // One line for the refused Step and one for the refused Advance; the frame count and time
    // above show that neither moved the engine on.
    EXPECT_EQ(log.Count("called during a frame"), 2u);
    world.Frame();
    EXPECT_EQ(updates, 2) << "the next frame runs as usual";
}

TEST(TreeChanges, OnDestroyDuringAScreenLoadMayCreateRootsAndDestroySurvivors) {
    std::vector<std::string> keptJournal;
    TestWorld world;
    engine::Build build{"test", {}};
    build.screens.push_back([](engine::Engine& e) {
        for (int i = 0; i < 3; ++i)
            e.CreateObject("old").AddComponent<Hooked>().onDestroy = [](Hooked& self) {
                // Enough new roots to move the screen's list of roots in memory.
                for (int j = 0; j < 64; ++j) self.engine().CreateObject("made-in-destroy");
                // Each of the three old objects runs this hook, so the teardown makes 3 x 64 = 192
                // roots and may ask more than once for the keeper to go. The journal must still
                // show a single OnDestroy.
                self.engine().Destroy(self.engine().Find("keeper"));
            };
    });
    build.screens.push_back([](engine::Engine& e) { e.CreateObject("new"); });
    world->SetBuild(build);
    auto& keeper = world->CreateObject("keeper");
    keeper.AddComponent<Hooked>(&keptJournal);
    world->DontDestroyOnLoad(&keeper);
    // The Ref can be asked later whether the keeper is gone; the plain reference would dangle by
    // then.
    Ref<GameObject> keeperRef = &keeper;
    world->LoadScreen(0);
    world.Frame();
    keptJournal.clear();

    world->LoadScreen(1);
    world.Frame();
    EXPECT_NE(world->Find("new"), nullptr);
    EXPECT_EQ(world->Find("old"), nullptr);
    // The keeper's end is asked for in the middle of the screen change, so one more frame is given
    // for it to complete before the Ref is checked.
    world.Frame();
    EXPECT_FALSE(keeperRef);
    EXPECT_EQ(std::count(keptJournal.begin(), keptJournal.end(), "OnDestroy"), 1)
        << "a survivor destroyed while the screen changes still hears of it";
}

TEST(TreeChanges, ScreenLoadAskedForInsideOnDestroyHappens) {
    TestWorld world;
    engine::Build build{"test", {}};
    build.screens.push_back([](engine::Engine& e) {
        e.CreateObject("zero").AddComponent<Hooked>().onDestroy = [](Hooked& self) { self.engine().LoadScreen(2); };
    });
    build.screens.push_back([](engine::Engine& e) { e.CreateObject("one"); });
    build.screens.push_back([](engine::Engine& e) { e.CreateObject("two"); });
    world->SetBuild(build);
    world->LoadScreen(0);
    world.Frame();

    // Destroyed during the frame: the load it asks for happens at the end of the same frame.
    world->Destroy(world->Find("zero"));
    world.Frame();
    EXPECT_EQ(world->currentScreen(), 2);
    EXPECT_NE(world->Find("two"), nullptr);

    // Torn down by a screen load: the load it asks for comes at the end of the next frame.
    world->LoadScreen(0);
    // Loading screen 0 again builds a fresh zero with the same hook, as the first one was used up
    // above.
    world.Frame();
    world->LoadScreen(1);
    world.Frame();
    EXPECT_EQ(world->currentScreen(), 1);
    world.Frame();
    EXPECT_EQ(world->currentScreen(), 2);
    EXPECT_NE(world->Find("two"), nullptr);
    // With one gone as well, the late load is seen to replace screen 1 and not merely to add to
    // it.
    EXPECT_EQ(world->Find("one"), nullptr);
}

TEST(TreeChanges, AComponentDestroyedInTheFrameItWasMadeNeverStarts) {
    std::vector<std::string> journal;
    TestWorld world;
    Ref<Hooked> made;
    auto& spawner = world->CreateObject("spawner").AddComponent<Hooked>();
    spawner.onUpdate = [&](Hooked& self) {
        // The Ref turns false again once the component is destroyed, so it alone would let the
        // spawner make another in a later frame. The frame count limits the spawning to frame 1.
        if (made || self.engine().frameCount() != 1) return;
        auto& h = self.engine().CreateObject("brief").AddComponent<Hooked>(&journal);
        made = &h;
        self.engine().Destroy(&h);
        // The routine runs on the spawner, not on the component that is going. The component is
        // passed as an argument because a coroutine keeps its parameters, while a capture would
        // live in the lambda object, which is gone after this statement.
        self.StartCoroutine([](Hooked& target) -> engine::Routine {
            co_await engine::EndOfFrame{};
            target.Note("still-there-at-end-of-frame");
        }(h));
    };
    world.Frames(3);
    EXPECT_FALSE(made);
    // Neither Start nor Update is in the list, and OnDisable follows the routine's note: the
    // destruction asked for in Update is carried out after the end-of-frame routines have resumed.
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake", "OnEnable", "still-there-at-end-of-frame", "OnDisable",
                                                 "OnDestroy"}));
}

TEST(TreeChanges, HooksThatChangeTheTreeWhileItIsTornDown) {
    TestWorld world;
    auto& parent = world->CreateObject("parent");
    for (int i = 0; i < 4; ++i) {
        auto& h = parent.AddChild("child").AddComponent<Hooked>();
        // Each leaving child makes new children and objects, destroys its siblings and starts
        // a routine on a sibling that is going too.
        h.onDisable = [](Hooked& self) {
            self.gameObject().AddChild("late-child").AddComponent<Hooked>();
            self.engine().CreateObject("late-root");
        };
        h.onDestroy = [](Hooked& self) {
            auto* up = self.gameObject().parent();
            // The loop walks the parent's own list and includes the object whose hook this is, so
            // it relies on Destroy not taking entries out of that list while it runs.
            for (const auto& sibling : up->children()) self.engine().Destroy(sibling.get());
            if (auto* other = up->child(0)->GetComponent<Hooked>())
                other->StartCoroutine([]() -> engine::Routine { co_await engine::NextFrame{}; }());
        };
    }
    Ref<GameObject> parentRef = &parent;
    world->Destroy(&parent);
    world.Frames(2);
    EXPECT_FALSE(parentRef);
    // The routines started on children that were already going must not be left behind, while the
    // roots made in OnDisable do outlive the parent.
    EXPECT_EQ(world->routineCount(), 0u);
    EXPECT_NE(world->Find("late-root"), nullptr);
}

TEST(TreeChanges, AComponentMadeByAClickStartsInTheNextFrame) {
    std::vector<std::string> journal;
    TestWorld world;
    auto& canvas = ui_scene::MakeCanvas(world, "canvas");
    auto& button = ui_scene::MakeBox(canvas.gameObject(), "button", {0, 0}).AddComponent<engine::Button>();
    button.onClick.AddListener([&] { world->CreateObject("made").AddComponent<Hooked>(&journal); });
    world.Frame();
    ui_scene::Tap(world, {960, 540});  // the screen's centre, where the button is
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake", "OnEnable"})) << "input is part of the frame";
    world.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update"}));
}

}  // namespace

namespace {

TEST(TreeChanges, EndingTheEngineReachesRootsThatHooksMoveOrMake) {
    std::vector<std::string> journal;
    {
        // The inner scope ends the engine, and that end is what runs the hooks under test. The
        // journal is declared outside it so that it can still be read afterwards.
        TestWorld world;
        auto& a = world->CreateObject("a");
        world->CreateObject("b");
        // No journal is given to c, so its own OnDisable and OnDestroy are not part of the
        // expected list.
        auto& c = world->CreateObject("c").AddComponent<Hooked>();
        world->CreateObject("d").AddComponent<Hooked>(&journal);
        c.onDestroy = [&a, &journal](Hooked& self) {
            // With roots a, b, c, d, the walk stands at index 2 when a leaves. The list becomes b,
            // c, d and then gains the new object, so going on to index 3 would reach that one and
            // miss d.
            a.SetParent(&self.gameObject());  // an earlier root moves: the later ones shift
            self.engine().CreateObject("made-at-the-end").AddComponent<Hooked>(&journal);
        };
        world.Frame();
        // Drops what the frame wrote, so that only the hooks run by the engine's end are compared.
        journal.clear();
    }
    // The object made in c's OnDestroy wakes, then d goes, then the new object.
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake", "OnEnable", "OnDisable", "OnDestroy", "OnDisable",
                                                 "OnDestroy"}));
}

}  // namespace

namespace {

// The first child leaves its parent from the hook: the sibling after it must not be skipped.
TEST(TreeChanges, AChildLeavingItsParentFromAHookDoesNotHideItsSibling) {
    for (const bool destroy : {false, true}) {
        std::vector<std::string> journal;
        TestWorld world;
        auto& parent = world->CreateObject("parent");
        auto& leaver = parent.AddChild("leaver").AddComponent<Hooked>();
        auto& sibling = parent.AddChild("sibling");
        sibling.AddComponent<Hooked>(&journal);
        // The leaver becomes a root, which moves the sibling from index 1 to index 0. A walk that
        // simply counted on to 1 would find the list at its end.
        const auto leave = [](Hooked& self) { self.gameObject().SetParent(nullptr); };
        (destroy ? leaver.onDestroy : leaver.onDisable) = leave;
        world.Frame();
        journal.clear();
        if (destroy)
            world->Destroy(&parent);
        else
            parent.SetActive(false);
        world.Frame();
        // Destroy takes effect late in the frame, so the sibling still gets its Update first.
        // SetActive(false) comes before the frame and disables at once, so no Update follows.
        const std::vector<std::string> expected = destroy ? std::vector<std::string>{"Update", "OnDisable", "OnDestroy"}
                                                          : std::vector<std::string>{"OnDisable"};
        EXPECT_EQ(journal, expected) << (destroy ? "destroyed" : "deactivated");
        if (!destroy) {
            // Checked only after deactivation: in the other run the sibling has been destroyed and
            // this reference no longer points to an object.
            EXPECT_FALSE(sibling.activeInHierarchy());
        }
    }
}

}  // namespace

namespace {

struct LeaveInAwake : Component {
    void Awake() override { gameObject().SetParent(nullptr); }
};

TEST(TreeChanges, AChildLeavingItsLayoutInAwakeDoesNotKeepItsSiblingAsleep) {
    std::vector<std::string> journal;
    TestWorld world;
    world->Build([&](engine::Engine& e, GameObject* parent) -> GameObject& {
        auto& root = e.CreateObject("layout", parent);
        // The leaver is added first, so its move to the roots in Awake pulls the sibling forward
        // in the layout's list of children just as the waking reaches them.
        root.AddChild("leaver").AddComponent<LeaveInAwake>();
        root.AddChild("sibling").AddComponent<Hooked>(&journal);
        return root;
    });
    // No frame has been stepped, so both hooks must have run by the time Build returns; Start is
    // still to come.
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake", "OnEnable"}));
}

}  // namespace
