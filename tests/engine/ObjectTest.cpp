/*
 * Checks how game objects and components live, are found and are placed in a running engine. Each
 * test builds its own world and moves it on by frames. Destroying something or loading a screen is
 * a request carried out at the end of the frame, so the tests ask, run a frame and then look. What
 * may be gone by then is held in a Ref, which reads none once its target is destroyed, while plain
 * references are read afterwards only for what survives.
 */
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using engine::Component;
using engine::GameObject;
using engine::Ref;
using testing_support::TestWorld;

namespace {

// Shows from outside whether a component is still being run and whether it was told of its end.
struct Counter : Component {
    int updates = 0;
    int destroyed = 0;
    void Update() override { ++updates; }
    void OnDestroy() override { ++destroyed; }
};

TEST(Objects, DestructionIsDeferredToTheEndOfTheFrameAndHandlesThenReadNone) {
    TestWorld world;
    auto& object = world->CreateObject("doomed");
    auto& counter = object.AddComponent<Counter>();
    Ref<GameObject> objectRef = &object;
    Ref<Counter> counterRef = &counter;
    struct Killer : Component {
        Ref<GameObject> target;
        bool stillThere = false;
        void Update() override {
            // The target reads none before it is set and again once it has been destroyed, so
            // later frames skip the request.
            if (!target) return;
            engine().Destroy(target.get());
            // Read straight after the request and within the same update, which is the one moment
            // that tells a deferred destruction from an immediate one.
            stillThere = bool(target);
        }
    };
    auto& killer = world->CreateObject("killer").AddComponent<Killer>();
    killer.target = objectRef;
    world.Frame();
    EXPECT_TRUE(killer.stillThere) << "a destroyed object lives until the end of the frame";
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(counterRef);
    EXPECT_EQ(world->Find("doomed"), nullptr);
}

TEST(Objects, DestroyingAComponentLeavesItsObject) {
    TestWorld world;
    auto& object = world->CreateObject("o");
    auto& counter = object.AddComponent<Counter>();
    Ref<Counter> ref = &counter;
    // Passing the component and not its object limits the destruction to the component; the object
    // stays findable with its identity unchanged.
    world->Destroy(&counter);
    world.Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<Counter>(), nullptr);
    EXPECT_EQ(world->Find("o"), &object);
}

TEST(Objects, ScreenLoadIsDeferredAndKeepsSurvivors) {
    TestWorld world;
    int built = 0;
    engine::Build build{"test", {}};
    // A screen's number is its position in this list, and its function fills the world when the
    // screen is loaded.
    build.screens.push_back([&](engine::Engine& e) { e.CreateObject("first"); ++built; });
    build.screens.push_back([&](engine::Engine& e) { e.CreateObject("second").AddComponent<Counter>(); ++built; });
    world->SetBuild(build);
    std::vector<int> loaded;
    world->OnScreenLoaded([&](int index) { loaded.push_back(index); });

    world->LoadScreen(0);
    EXPECT_EQ(built, 0) << "nothing happens before the frame ends";
    world.Frame();
    ASSERT_NE(world->Find("first"), nullptr);

    // Made while the first screen is current and then marked to survive. "first" gets no such mark
    // and serves as the contrast at the next load.
    auto& keeper = world->CreateObject("keeper");
    auto& kept = keeper.AddComponent<Counter>();
    world->DontDestroyOnLoad(&keeper);
    Ref<GameObject> first = world->Find("first");
    world.Frames(3);
    // Taken just before the second load. The frame that carries out the load still updates what is
    // there, so the survivor must show exactly one more update: neither a skipped frame nor a
    // counter started anew.
    const int keptUpdates = kept.updates;

    world->LoadScreen(1);
    world.Frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(world->Find("keeper"), &keeper);
    EXPECT_EQ(kept.destroyed, 0);
    EXPECT_EQ(kept.updates, keptUpdates + 1) << "a survivor keeps its state and keeps running";
    EXPECT_NE(world->Find("second"), nullptr);
    EXPECT_EQ(world->currentScreen(), 1);
    EXPECT_EQ(loaded, (std::vector<int>{0, 1}));
}

TEST(Objects, LoadingAScreenOutsideTheBuildLogsAndKeepsTheCurrentOne) {
    TestWorld world;
    testing_support::LogCapture log;
    engine::Build build{"test", {[](engine::Engine& e) { e.CreateObject("only"); }}};
    world->SetBuild(build);
    world->LoadScreen(0);
    world.Frame();
    // The build has one screen, so 0 is its only valid number. The request must be turned down
    // before the current screen is taken apart, or "only" would be gone.
    world->LoadScreen(5);
    world.Frame();
    EXPECT_NE(world->Find("only"), nullptr);
    EXPECT_TRUE(log.Contains("Screen 5 is not part of the build"));
}

TEST(Objects, LookupsByNameTagTypeAndPath) {
    TestWorld world;
    auto& root = world->CreateObject("Canvas");
    root.SetTag("Canvas");
    // The tree is Canvas with TaskHolder and Hidden below it, and Task below TaskHolder. One
    // Counter sits on the active Task and one on the inactive Hidden, which gives the counts 1
    // and, with inactive ones included, 2.
    auto& holder = root.AddChild("TaskHolder");
    auto& task = holder.AddChild("Task");
    task.AddComponent<Counter>();
    auto& hidden = root.AddChild("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Counter>();

    EXPECT_EQ(world->Find("Task"), &task);
    EXPECT_EQ(world->Find("Hidden"), nullptr) << "by name finds active objects only";
    EXPECT_EQ(root.Find("Hidden"), &hidden) << "a path below an object finds inactive ones too";
    // The path starts below the object asked, so Canvas is not named in it, whereas Path() further
    // down begins with the root.
    EXPECT_EQ(root.Find("TaskHolder/Task"), &task);
    EXPECT_EQ(world->FindWithTag("Canvas"), &root);
    EXPECT_EQ(world->FindObjectsOfType<Counter>().size(), 1u);
    EXPECT_EQ(world->FindObjectsOfType<Counter>(true).size(), 2u);
    // The search starts at the object itself: Task carries the Counter and none of its parents
    // does.
    EXPECT_EQ(task.GetComponentInParent<Counter>(), task.GetComponent<Counter>());
    EXPECT_EQ(task.Path(), "Canvas/TaskHolder/Task");
}

TEST(Objects, WorldPlacementComposesTheParents) {
    TestWorld world;
    auto& parent = world->CreateObject("p");
    parent.transform().localPosition = {100, 50, 0};
    parent.transform().localScale = {2, 2};
    parent.transform().localRotation = 90;
    auto& child = parent.AddChild("c");
    child.transform().localPosition = {10, 0, 0};
    // The child's (10, 0) is scaled by 2 to (20, 0), turned by 90 degrees to (0, 20) and moved by
    // the parent's (100, 50), which gives (100, 70). Another order of these steps would give
    // another point.
    const auto world_position = child.transform().position();
    EXPECT_NEAR(world_position.x, 100, 1e-4);
    EXPECT_NEAR(world_position.y, 70, 1e-4);
    // Sets a world position, so the parent's placement has to be undone to get the local one. For
    // the world origin that is (-25, 50): doubled (-50, 100), turned (-100, -50), and with (100,
    // 50) added it is zero.
    child.transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child.transform().position().x, 0, 1e-4);
    EXPECT_NEAR(child.transform().position().y, 0, 1e-4);

    // With true the world placement is kept, so the local position changes from (-25, 50) to the
    // world's zero. The detached object joins the roots at the end.
    child.SetParent(nullptr, true);
    EXPECT_NEAR(child.transform().localPosition.x, 0, 1e-4);
    EXPECT_EQ(world->roots().back().get(), &child);
}

TEST(Objects, ChangingTheTreeDuringHooksIsSafe) {
    TestWorld world;
    // Changes the tree from inside the hooks: a child is added while its parent is being enabled,
    // and objects are destroyed and created while the engine is going through its updates.
    struct Churn : Component {
        void OnEnable() override { gameObject().AddChild("made-in-enable").AddComponent<Counter>(); }
        void Update() override {
            // Destroying during this loop works because the children stay in the list until the
            // end of the frame.
            for (const auto& child : gameObject().children()) engine().Destroy(child.get());
            engine().CreateObject("made-in-update").AddComponent<Churn>();
        }
    };
    world->CreateObject("root").AddComponent<Churn>();
    world.Frames(5);
    // An object made during an update is not updated until the next frame, so the number doubles
    // each time: 1, 2, 4, 8, 16, 32. In the fifth frame 16 objects update and lose their child,
    // and the 16 they make have each just gained one, which leaves 16 Counters.
    EXPECT_EQ(world->FindObjectsOfType<Churn>().size(), 32u) << "every started one makes one more each frame";
    EXPECT_EQ(world->FindObjectsOfType<Counter>().size(), 16u) << "children made in the last frame's enables remain";
}

}  // namespace
