/*
 * Checks how a button turns pointer input into clicks and in what order its listeners run.
 * ButtonScene puts one button in the middle of a canvas. The tests send taps, drags or single
 * pointer events to the world, and the listeners append to a shared list or count, which shows who
 * ran and when. Listeners come in two kinds, persistent and runtime, which differ in order and in
 * whether they can be removed together. The last test follows the pressed state one frame at a
 * time.
 */
#include "engine/ui/Button.h"
#include "tests/engine/UiScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Button;
using engine::Vec2;
using testing_support::TestWorld;

namespace {

// This is the middle of a 1920 x 1080 screen, where a box placed at {0, 0} on the canvas lies.
constexpr Vec2 kCentre{960, 540};

// The button belongs to the world, and the scene only refers to it, so the world must outlive the
// scene. One frame runs before a test sends its first input.
struct ButtonScene {
    explicit ButtonScene(TestWorld& world)
        : button(ui_scene::MakeBox(ui_scene::MakeCanvas(world, "canvas").gameObject(), "button", {0, 0})
                     .AddComponent<Button>()) {
        world.Frame();
    }
    Button& button;
    std::vector<std::string> ran;
};

TEST(Button, PersistentListenersRunFirstInOrderThenRuntimeOnes) {
    TestWorld world;
    ButtonScene scene(world);
    auto& ran = scene.ran;
    // Added interleaved: the kind, not the moment of adding, decides the order.
    scene.button.onClick.AddListener([&] { ran.push_back("runtime 1"); });
    scene.button.onClick.AddPersistentListener([&] { ran.push_back("layout 1"); });
    scene.button.onClick.AddListener([&] { ran.push_back("runtime 2"); });
    scene.button.onClick.AddPersistentListener([&] { ran.push_back("layout 2"); });
    ui_scene::Tap(world, kCentre);
    EXPECT_EQ(ran, (std::vector<std::string>{"layout 1", "layout 2", "runtime 1", "runtime 2"}));
}

TEST(Button, RemoveAllListenersKeepsTheLayoutsOnes) {
    TestWorld world;
    ButtonScene scene(world);
    auto& ran = scene.ran;
    scene.button.onClick.AddPersistentListener([&] { ran.push_back("layout"); });
    scene.button.onClick.AddListener([&] { ran.push_back("runtime"); });
    // Only the runtime listener goes. The one added afterwards works normally, which leaves one
    // listener of each kind.
    scene.button.onClick.RemoveAllListeners();
    scene.button.onClick.AddListener([&] { ran.push_back("added after"); });
    ui_scene::Tap(world, kCentre);
    EXPECT_EQ(ran, (std::vector<std::string>{"layout", "added after"}));
    EXPECT_EQ(scene.button.onClick.persistentCount(), 1u);
    EXPECT_EQ(scene.button.onClick.runtimeCount(), 1u);
}

TEST(Button, ListenerOfADestroyedOwnerIsCut) {
    TestWorld world;
    ButtonScene scene(world);
    auto& ran = scene.ran;
    auto& owner = world->CreateObject("owner");
    // The second argument ties the listener to the owner object. Destroying the owner removes the
    // listener, so a callback cannot run after the object it relies on is gone.
    scene.button.onClick.AddListener([&] { ran.push_back("owned"); }, &owner);
    scene.button.onClick.AddListener([&] { ran.push_back("free"); });
    ui_scene::Tap(world, kCentre);
    world->Destroy(&owner);
    world.Frame();
    ui_scene::Tap(world, kCentre);
    EXPECT_EQ(ran, (std::vector<std::string>{"owned", "free", "free"}));
    EXPECT_EQ(scene.button.onClick.runtimeCount(), 1u);
}

TEST(Button, ListenersChangedDuringAClickTakeEffectFromTheNextClick) {
    TestWorld world;
    ButtonScene scene(world);
    auto& ran = scene.ran;
    // This is declared first because the listener below captures it by reference, while its value
    // is only known once the second listener has been added.
    engine::ListenerId second;
    scene.button.onClick.AddListener([&] {
        ran.push_back("first");
        scene.button.onClick.RemoveListener(second);
        scene.button.onClick.AddListener([&] { ran.push_back("added"); });
    });
    second = scene.button.onClick.AddListener([&] { ran.push_back("second"); });
    ui_scene::Tap(world, kCentre);
    // "second" still runs although "first" removed it before its turn: a click works through the
    // listeners as they stood when it began.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    ran.clear();
    ui_scene::Tap(world, kCentre);
    // The second click runs "first" again, which adds another listener. That one would wait for a
    // third click, so "added" appears only once. Removing the same id a second time must do no
    // harm.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
}

TEST(Button, DragAcrossTheButtonIsNoClick) {
    TestWorld world;
    ButtonScene scene(world);
    int clicks = 0;
    scene.button.onClick.AddListener([&] { ++clicks; });
    // A button has no drag handler, so a long movement that ends on it still clicks...
    ui_scene::Drag(world, kCentre + Vec2{-80, 0}, kCentre + Vec2{80, 0});
    // The press at x = 880 and the release at x = 1040 are both on the button, and that is what
    // makes the click.
    EXPECT_EQ(clicks, 1);
    // ...but one that ends beside it does not.
    ui_scene::Drag(world, kCentre, kCentre + Vec2{300, 0});
    // The release at x = 1260 is off the button, so the count stays at 1.
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

// A button is pressed while the finger holds it and is still over it, not once it leaves or
// lifts; a button that is not interactable is never pressed.
TEST(Button, IsPressedWhileTheFingerHoldsItAndIsOverIt) {
    TestWorld world;
    ButtonScene scene(world);
    auto& events = world->events();
    EXPECT_FALSE(scene.button.IsPressed());
    events.PointerDown(kCentre);
    world.Frame();
    EXPECT_TRUE(scene.button.IsPressed());
    events.PointerMove(kCentre + Vec2{5, 0});  // within the drag threshold, still on it
    world.Frame();
    EXPECT_TRUE(scene.button.IsPressed());
    events.PointerMove(kCentre + Vec2{300, 0});  // off it
    world.Frame();
    EXPECT_FALSE(scene.button.IsPressed());
    // The finger was never lifted, so the button is still the target of the press and counts as
    // pressed again once the finger returns.
    events.PointerMove(kCentre);  // back on it
    world.Frame();
    EXPECT_TRUE(scene.button.IsPressed());
    events.PointerUp(kCentre);
    world.Frame();
    EXPECT_FALSE(scene.button.IsPressed());

    scene.button.interactable = false;
    events.PointerDown(kCentre);
    world.Frame();
    EXPECT_FALSE(scene.button.IsPressed());
    // The finger is lifted so that the test does not end in the middle of a press.
    events.PointerUp(kCentre);
    world.Frame();
}

}  // namespace
