/*
 * Feeds presses, moves, releases and back keys to a world's event system and checks which objects
 * hear them and in what order. PointerJournal components write "name.event" into one shared
 * vector, so the order across objects is compared as a single list. That vector is declared before
 * the world, because components in the world write to it and must be gone first. Input is handled
 * at the start of a frame, ahead of the components' Update, so tests run a frame after sending it.
 * Box positions count from the canvas centre, so a box at {400, 0} is met at kCentre + {400, 0}.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/UiScene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using engine::Vec2;
using testing_support::TestWorld;
using ui_scene::MakeBox;
using ui_scene::MakeCanvas;
using ui_scene::PointerJournal;

namespace {

using Journal = std::vector<std::string>;
constexpr Vec2 kCentre{960, 540};  // the screen's centre: local (0, 0) of a canvas

// Keeps the order of the objects, so a failed comparison prints names and not pointers. The
// objects must still be alive.
std::vector<std::string> Names(const std::vector<engine::GameObject*>& objects) {
    std::vector<std::string> names;
    for (auto* o : objects) names.push_back(o->name());
    return names;
}

TEST(EventSystem, PressAndReleaseOnTheSameObjectIsAClick) {
    Journal journal;
    TestWorld world;
    auto& canvas = MakeCanvas(world, "canvas");
    MakeBox(canvas.gameObject(), "a", {0, 0}).AddComponent<PointerJournal>(journal);
    MakeBox(canvas.gameObject(), "b", {400, 0}).AddComponent<PointerJournal>(journal);
    world.Frame();

    ui_scene::Tap(world, kCentre);
    EXPECT_EQ(journal, (Journal{"a.down", "a.up", "a.click"}));

    // Released over another object (without dragging): the pressed one hears the release,
    // nobody a click.
    journal.clear();
    // Raised so that the 400 pixels to the other box do not turn into a drag, which would add
    // begin, drag and end to the journal.
    world->events().dragThreshold = 1000;
    world->events().PointerDown(kCentre);
    world->events().PointerUp(kCentre + Vec2{400, 0});
    world.Frame();
    // Box b lies under the release and still hears nothing.
    EXPECT_EQ(journal, (Journal{"a.down", "a.up"}));
}

TEST(EventSystem, EventsGoToTheNearestHandlerUpTheParents) {
    Journal journal;
    TestWorld world;
    auto& canvas = MakeCanvas(world, "canvas");
    auto& panel = MakeBox(canvas.gameObject(), "panel", {0, 0}, {600, 600});
    panel.AddComponent<PointerJournal>(journal);
    MakeBox(panel, "label", {0, 0}, {100, 100});  // an image without handlers
    world.Frame();
    // The tap hits the label, which lies on top. It has no handlers, so press, release and click
    // all go to its parent.
    ui_scene::Tap(world, kCentre);
    EXPECT_EQ(journal, (Journal{"panel.down", "panel.up", "panel.click"}));
}

TEST(EventSystem, DragBeginsOncePastTheThresholdAndCancelsTheClick) {
    Journal journal;
    TestWorld world;
    auto& canvas = MakeCanvas(world, "canvas");
    auto& piece = MakeBox(canvas.gameObject(), "piece", {0, 0});
    auto& pieceJournal = piece.AddComponent<PointerJournal>(journal);
    auto& slot = MakeBox(canvas.gameObject(), "slot", {-500, 0});
    auto& slotJournal = slot.AddComponent<PointerJournal>(journal);
    world.Frame();

    world->events().PointerDown(kCentre);
    world->events().PointerMove(kCentre + Vec2{6, 0});  // within the threshold: no drag yet
    // A frame of its own for the small move, so that the journal can be read before any drag
    // begins.
    world.Frame();
    EXPECT_EQ(journal, (Journal{"piece.down"}));
    EXPECT_FALSE(world->events().dragging());

    world->events().PointerMove(kCentre + Vec2{-20, 0});
    world->events().PointerMove(kCentre + Vec2{-250, 0});
    world.Frame();
    world->events().PointerUp(kCentre + Vec2{-500, 0});
    world.Frame();
    // The release itself counts as a last movement, hence the third drag. Then the order is up,
    // drop on the target, end on the dragged object, and no click.
    EXPECT_EQ(journal, (Journal{"piece.down", "piece.begin", "piece.drag", "piece.drag", "piece.drag", "piece.up",
                                "slot.drop", "piece.end"}));
    // The first drag carries the way from the press; later ones the movement since the last.
    ASSERT_EQ(pieceJournal.deltas.size(), 4u);
    // Begin and the first drag both carry -20, measured from the press and not from the earlier
    // move to +6, which would give -26.
    EXPECT_EQ(pieceJournal.deltas[0], (Vec2{-20, 0}));
    EXPECT_EQ(pieceJournal.deltas[1], (Vec2{-20, 0}));
    // From -20 to -250 is -230.
    EXPECT_EQ(pieceJournal.deltas[2], (Vec2{-230, 0}));
    // From -250 to the release at -500.
    EXPECT_EQ(pieceJournal.deltas[3], (Vec2{-250, 0}));
    EXPECT_EQ(slotJournal.dropped, &piece);
    EXPECT_FALSE(world->events().dragging());
}

TEST(EventSystem, MovingWithinTheThresholdStillClicks) {
    Journal journal;
    TestWorld world;
    auto& canvas = MakeCanvas(world, "canvas");
    MakeBox(canvas.gameObject(), "a", {0, 0}).AddComponent<PointerJournal>(journal);
    world.Frame();
    // A diagonal of 5 and 5 is about 7.1 pixels long, still within the threshold that the 20
    // pixels of the test above exceed.
    ui_scene::Drag(world, kCentre, kCentre + Vec2{5, 5});
    EXPECT_EQ(journal, (Journal{"a.down", "a.up", "a.click"}));
}

TEST(EventSystem, DropGoesToTheTopmostTargetUnderThePointer) {
    Journal journal;
    TestWorld world;
    auto& canvas = MakeCanvas(world, "canvas");
    MakeBox(canvas.gameObject(), "piece", {0, 0}).AddComponent<PointerJournal>(journal);
    auto& lower = MakeBox(canvas.gameObject(), "lower", {-500, 0});
    lower.AddComponent<PointerJournal>(journal);
    MakeBox(canvas.gameObject(), "upper", {-500, 0}).AddComponent<PointerJournal>(journal);  // a later sibling: on top
    world.Frame();
    ui_scene::Drag(world, kCentre, kCentre + Vec2{-500, 0});
    EXPECT_EQ(journal.back(), "piece.end");
    // The end of the drag comes last, so the drop is the entry just before it.
    EXPECT_EQ(journal[journal.size() - 2], "upper.drop");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "lower.drop"), 0);
}

TEST(EventSystem, RaycastAllListsEverythingUnderThePointerTopmostFirst) {
    TestWorld world;
    auto& front = MakeCanvas(world, "front", 5);  // the first root, but the higher sorting order
    auto& back = MakeCanvas(world, "back", 0);
    auto& last = MakeCanvas(world, "last", 0);  // same order as back, a later root
    auto& panel = MakeBox(back.gameObject(), "panel", {0, 0}, {800, 800});
    auto& child = MakeBox(panel, "child", {0, 0});
    MakeBox(child, "grandchild", {0, 0}, {50, 50});
    MakeBox(panel, "laterSibling", {50, 0});
    MakeBox(panel, "elsewhere", {-300, 0});
    MakeBox(back.gameObject(), "hidden", {0, 0}).SetActive(false);
    MakeBox(back.gameObject(), "clickThrough", {0, 0}).GetComponent<engine::Image>()->raycastTarget = false;
    MakeBox(front.gameObject(), "onTop", {0, 0});
    MakeBox(last.gameObject(), "laterRoot", {0, 0});
    world.Frame();

    // Canvases come first by sorting order, 5 before 0, and with equal order the later root wins.
    // Inside a canvas a later sibling precedes an earlier one and a child precedes its parent. The
    // inactive box and the one that is no raycast target also lie at this point and are not
    // listed.
    EXPECT_EQ(Names(world->events().RaycastAll(kCentre)),
              (std::vector<std::string>{"onTop", "laterRoot", "laterSibling", "grandchild", "child", "panel"}));
    // The panel reaches 400 to each side of the centre, so it is still under this point, with
    // "elsewhere" on top of it.
    EXPECT_EQ(Names(world->events().RaycastAll(kCentre + Vec2{-300, 0})), (std::vector<std::string>{"elsewhere", "panel"}));
    // A corner no box reaches: the canvases themselves are not listed.
    EXPECT_TRUE(world->events().RaycastAll({5, 5}).empty());
}

TEST(EventSystem, GraphicThatIsNoRaycastTargetLetsThePointerThrough) {
    Journal journal;
    TestWorld world;
    auto& canvas = MakeCanvas(world, "canvas");
    MakeBox(canvas.gameObject(), "below", {0, 0}).AddComponent<PointerJournal>(journal);
    auto& cover = MakeBox(canvas.gameObject(), "cover", {0, 0}, {400, 400});
    cover.AddComponent<PointerJournal>(journal);
    // The cover has handlers and lies on top, but they are reached through a graphic that can be
    // hit, and its own no longer can.
    cover.GetComponent<engine::Image>()->raycastTarget = false;
    auto& text = cover.AddChild("text");
    // The text must let the pointer through as well; a hit on it would climb to the cover's
    // handlers.
    text.AddComponent<engine::Text>().raycastTarget = false;
    world.Frame();
    ui_scene::Tap(world, kCentre);
    EXPECT_EQ(journal, (Journal{"below.down", "below.up", "below.click"}));
}

TEST(EventSystem, NonInteractableButtonIgnoresClicksButCatchesTheTouch) {
    Journal journal;
    TestWorld world;
    auto& canvas = MakeCanvas(world, "canvas");
    MakeBox(canvas.gameObject(), "below", {0, 0}).AddComponent<PointerJournal>(journal);
    auto& buttonObject = MakeBox(canvas.gameObject(), "button", {0, 0});
    auto& button = buttonObject.AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    world.Frame();

    button.interactable = false;
    ui_scene::Tap(world, kCentre);
    EXPECT_EQ(clicks, 0);
    // The box below heard nothing, so the disabled button still took the touch.
    EXPECT_TRUE(journal.empty());

    button.interactable = true;
    ui_scene::Tap(world, kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(journal.empty());
}

TEST(EventSystem, CanvasGroupsSwitchInteractionAndRaycastsForTheirSubtree) {
    Journal journal;
    TestWorld world;
    auto& canvas = MakeCanvas(world, "canvas");
    MakeBox(canvas.gameObject(), "below", {0, 0}).AddComponent<PointerJournal>(journal);
    // The panel has no image of its own, so the button is the one thing in it that the pointer can
    // meet.
    auto& panel = canvas.gameObject().AddChild("panel");
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    auto& button = MakeBox(panel, "button", {0, 0}).AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    world.Frame();

    group.interactable = false;  // the button still catches the touch, and ignores it
    ui_scene::Tap(world, kCentre);
    EXPECT_EQ(clicks, 0);
    // The button's own interactable field was not touched; IsInteractable also takes the group
    // above it into account.
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_TRUE(journal.empty());

    group.interactable = true;
    group.blocksRaycasts = false;  // the pointer passes through the whole panel
    ui_scene::Tap(world, kCentre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(journal, (Journal{"below.down", "below.up", "below.click"}));

    group.blocksRaycasts = true;
    ui_scene::Tap(world, kCentre);
    EXPECT_EQ(clicks, 1);
}

// Checks in Update what the event system reported earlier in the same frame.
class BackKeyWatcher : public engine::Component {
public:
    void Update() override {
        if (engine().events().backKeyDown()) seenAt.push_back(engine().frameCount());
    }
    // A list and not a flag, so that a key seen in more than one frame would show up as extra
    // entries.
    std::vector<std::uint64_t> seenAt;
};

TEST(EventSystem, BackKeyIsPolledDuringItsFrameAndHeardByListeners) {
    TestWorld world;
    auto& watcher = world->CreateObject("watcher").AddComponent<BackKeyWatcher>();
    int heard = 0;
    world->events().onBackKey.AddListener([&] { ++heard; });
    world.Frame();
    world->events().BackKey();
    world.Frames(3);
    EXPECT_EQ(heard, 1);
    // The key is sent after frame 1 and handled in frame 2. Three frames run, yet the watcher
    // finds it in one of them.
    EXPECT_EQ(watcher.seenAt, (std::vector<std::uint64_t>{2}));
}

TEST(EventSystem, ABackKeyUsedByAListenerIsNotSeenByThePollers) {
    TestWorld world;
    auto& watcher = world->CreateObject("watcher").AddComponent<BackKeyWatcher>();
    // Listeners run before the components' Update, so a key used here is gone by the time the
    // watcher polls.
    world->events().onBackKey.AddListener([&] { world->events().UseBackKey(); });
    world.Frame();
    world->events().BackKey();
    world.Frames(2);
    EXPECT_TRUE(watcher.seenAt.empty());
}

// Input is handled first in the frame: a click is seen by the same frame's Update.
class ClickThenUpdate : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData&) override { clickedAt = engine().frameCount(); }
    void Update() override {
        // Zero means "not yet" in both fields, which works because frame counts are 1 or more
        // while frames run. Only the first Update after the click is recorded.
        if (clickedAt && !seenAt) seenAt = engine().frameCount();
    }
    std::uint64_t clickedAt = 0, seenAt = 0;
};

TEST(EventSystem, InputIsProcessedFirstInTheFrame) {
    TestWorld world;
    auto& canvas = MakeCanvas(world, "canvas");
    auto& probe = MakeBox(canvas.gameObject(), "probe", {0, 0}).AddComponent<ClickThenUpdate>();
    world.Frames(2);
    ui_scene::Tap(world, kCentre);
    // Two frames have run and the tap's own is the third. Had Update come before the input, seenAt
    // could not be 3 as well.
    EXPECT_EQ(probe.clickedAt, 3u);
    EXPECT_EQ(probe.seenAt, 3u);
}

TEST(EventSystem, ClickHandlerMayDestroyDeactivateOrLoadScreens) {
    TestWorld world;
    int loaded = 0;
    // Screen 0 does nothing; screen 1 counts its loads and leaves an object that can be looked up
    // by name.
    world->SetBuild({"test", {[](engine::Engine&) {}, [&](engine::Engine& e) {
                                  ++loaded;
                                  e.CreateObject("screen1");
                              }}});
    auto& canvas = MakeCanvas(world, "canvas");
    auto& buttonObject = MakeBox(canvas.gameObject(), "button", {0, 0});
    auto& button = buttonObject.AddComponent<engine::Button>();
    auto& other = MakeBox(canvas.gameObject(), "other", {400, 0});
    // Tests false once its object is destroyed, where a plain pointer could not be asked.
    engine::Ref<engine::GameObject> buttonRef = &buttonObject;
    std::vector<std::string> ran;
    // The persistent listener runs before the two added below. Destroy does not free the object on
    // the spot: the next listener still uses buttonObject, so it has to live until the click has
    // been delivered.
    button.onClick.AddPersistentListener([&] {
        ran.push_back("destroy");
        world->Destroy(&buttonObject);
    });
    button.onClick.AddListener([&] {
        ran.push_back("deactivate");
        buttonObject.SetActive(false);
        other.SetActive(false);
    });
    button.onClick.AddListener([&] {
        ran.push_back("load");
        world->LoadScreen(1);
    });
    world.Frame();

    // Release and a new press in the same frame: the second press finds nothing alive.
    world->events().PointerDown(kCentre);
    world->events().PointerUp(kCentre);
    world->events().PointerDown(kCentre);
    world->events().PointerUp(kCentre);
    world.Frame();
    // Each listener ran once, in order, although the first had already destroyed the button; the
    // second press and release added nothing.
    EXPECT_EQ(ran, (std::vector<std::string>{"destroy", "deactivate", "load"}));
    EXPECT_FALSE(buttonRef);
    EXPECT_EQ(loaded, 1);
    EXPECT_NE(world->Find("screen1"), nullptr);
    // Loading the screen took the old canvas away along with everything on it.
    EXPECT_EQ(world->Find("canvas"), nullptr);
    // Further frames run with the pressed object and its canvas gone, which would expose anything
    // still pointing at them.
    world.Frames(2);
}

}  // namespace
