/*
 * Drives a Draggable with simulated pointer input and checks the interplay of the item and its
 * ghost picture. During a drag the item stays in place with its picture off, and the ghost follows
 * the finger; a release over empty space sends the ghost home in half a second, after which the
 * item's picture returns. The fixture lays out the letter, a slot and the ghost, then calls
 * Initialize and AlignGhost before any input. The tests step frame by frame, because input is
 * followed by a frame and the glide is measured in frames, 30 for the whole way. Several of them
 * end a drag early through DisableDragging or one of the Deactivate calls.
 */
#include "core/Draggable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/engine/UiScene.h"

#include <gtest/gtest.h>

using core::Draggable;
using engine::Vec2;
using engine::Vec3;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

// The canvas centre (960, 540) plus the letter's offset of (-300, 0).
constexpr Vec2 kItem{660, 540};  // the item's place on the screen (canvas scale 1)

// A canvas with a draggable letter (a picture with a label on it) and its ghost drawn over
// everything, as the tasks lay them out.
class DraggableTest : public ::testing::Test {
protected:
    DraggableTest() {
        auto& canvas = ui_scene::MakeCanvas(world, "Canvas");
        auto& letter = ui_scene::MakeBox(canvas.gameObject(), "Letter", {-300, 0}, {120, 120});
        letter.AddChild("Label").AddComponent<engine::Text>().text = "A";
        letter.GetComponent<engine::Image>()->sprite = &sprite;
        // The slot lies at (1260, 540), and its size differs from the ghost's 60 by 60, so a ghost
        // that takes over this size can be told from one that keeps its own.
        slot = &ui_scene::MakeBox(canvas.gameObject(), "Slot", {300, 0}, {150, 90}).transform();
        ghost = ui_scene::MakeBox(canvas.gameObject(), "LetterGhost", {0, 0}, {60, 60}).GetComponent<engine::Image>();
        item = &letter.AddComponent<Draggable>();
        // The ghost must exist by now: the fixture does not pass it in, Initialize finds it.
        // AlignGhost then moves it from the canvas centre to the letter.
        item->Initialize();
        item->AlignGhost();
        world.Frame();
    }
    engine::Image& itemImage() { return *item->gameObject().GetComponent<engine::Image>(); }
    Vec2 GhostAt() { return ghost->transform().position().xy(); }
    // Press on the item and move the finger by `by` in four steps, a frame after each input.
    void PressAndMove(Vec2 at, Vec2 by) {
        world->events().PointerDown(at);
        world.Frame();
        // The steps go a quarter of the way each, and the last lands exactly on at + by. For a
        // move of (400, 100) the offsets are (100, 25), (200, 50), (300, 75) and (400, 100).
        for (int i = 1; i <= 4; ++i) {
            world->events().PointerMove(at + by * (float(i) / 4));
            world.Frame();
        }
    }
    void Release(Vec2 at) {
        world->events().PointerUp(at);
        world.Frame();
    }

    TestWorld world;
    engine::Sprite sprite{"A", "Letters", {}, {128, 128}};
    Draggable* item = nullptr;
    engine::Image* ghost = nullptr;
    engine::Transform* slot = nullptr;
};

TEST_F(DraggableTest, InitializeHidesTheGhostAndGivesItTheItemsSprite) {
    EXPECT_EQ(item->Ghost(), ghost);
    EXPECT_FALSE(ghost->gameObject().activeSelf());
    // The ghost lies under the finger during a drag; as a raycast target it would be hit before
    // whatever is beneath it.
    EXPECT_FALSE(ghost->raycastTarget);
    EXPECT_EQ(ghost->sprite, &sprite);
    EXPECT_EQ(GhostAt(), kItem);
}

TEST_F(DraggableTest, TheGhostFollowsTheFingerWhileTheItemIsHidden) {
    PressAndMove(kItem, {400, 100});
    EXPECT_TRUE(item->beingDragged());
    EXPECT_TRUE(ghost->gameObject().activeSelf());
    EXPECT_FALSE(itemImage().enabled());
    EXPECT_EQ(GhostAt(), (kItem + Vec2{400, 100}));
    EXPECT_EQ(item->transform().position().xy(), kItem) << "the item itself never moves";
}

TEST_F(DraggableTest, ReleaseOverEmptySpaceGlidesBackInHalfASecondOnAStraightLine) {
    PressAndMove(kItem, {600, 300});
    const Vec2 release = kItem + Vec2{600, 300};
    Release(release);  // the glide begins in this frame
    ASSERT_TRUE(item->gliding());
    EXPECT_EQ(GhostAt(), release);
    // The frame of the release counts as 0, with the ghost still at (1260, 840). Each further
    // frame takes it 20 left and 10 down, so frame 1 is at (1240, 830), and frame 30 after the
    // loop completes the way.
    for (int frame = 1; frame < 30; ++frame) {
        world.Frame();
        const Vec2 expected = engine::Lerp(release, kItem, float(frame) / 30);
        EXPECT_NEAR(GhostAt().x, expected.x, 0.05) << "frame " << frame;
        EXPECT_NEAR(GhostAt().y, expected.y, 0.05) << "frame " << frame;
        EXPECT_FALSE(itemImage().enabled());
        EXPECT_TRUE(ghost->gameObject().activeSelf());
    }
    world.Frame();  // 0.5 s
    EXPECT_FALSE(item->gliding());
    EXPECT_FALSE(ghost->gameObject().activeSelf());
    EXPECT_EQ(GhostAt(), kItem);
    EXPECT_TRUE(itemImage().enabled());
}

TEST_F(DraggableTest, ATouchDuringTheGlideStartsNoDrag) {
    PressAndMove(kItem, {600, 0});
    Release(kItem + Vec2{600, 0});
    world.Frames(5);
    // The label on the item still catches the finger while the item's picture is hidden.
    PressAndMove(kItem, {0, 200});
    EXPECT_FALSE(item->beingDragged());
    // Five frames passed before the touch and five more inside PressAndMove, so the glide is a
    // third of the way: x = 1260 - 200 = 1060. The finger moved up by 200, yet y must still be
    // 540.
    const Vec2 expected = engine::Lerp(kItem + Vec2{600, 0}, kItem, 10.0f / 30);
    EXPECT_NEAR(GhostAt().x, expected.x, 0.05);
    EXPECT_NEAR(GhostAt().y, expected.y, 0.05) << "the finger did not move the ghost";
    world.Frames(20);  // the glide ends while the finger is still down and moving
    // The finger went down during the glide, so moving it after the glide's end must not turn that
    // old press into a drag.
    world->events().PointerMove(kItem + Vec2{0, 300});
    world.Frame();
    Release(kItem + Vec2{0, 300});
    EXPECT_FALSE(item->gliding());
    EXPECT_FALSE(ghost->gameObject().activeSelf());
    EXPECT_TRUE(itemImage().enabled());
}

TEST_F(DraggableTest, AfterDisableDraggingNoDragBeginsAndNoGlideStarts) {
    item->DisableDragging();
    PressAndMove(kItem, {300, 0});
    EXPECT_FALSE(item->beingDragged());
    EXPECT_FALSE(ghost->gameObject().activeSelf());
    EXPECT_TRUE(itemImage().enabled());
    Release(kItem + Vec2{300, 0});
    EXPECT_FALSE(item->gliding());

    // Initialize serves as the way back: it lifts the ban that DisableDragging set, and the same
    // gesture now starts a drag.
    item->Initialize();  // allows dragging again
    PressAndMove(kItem, {300, 0});
    EXPECT_TRUE(item->beingDragged());
}

TEST_F(DraggableTest, DisablingDuringADragFreezesTheGhostAndDeactivateTrueSendsItHome) {
    PressAndMove(kItem, {300, 0});
    item->DisableDragging();
    world->events().PointerMove(kItem + Vec2{500, 0});
    world.Frame();
    EXPECT_EQ(GhostAt(), (kItem + Vec2{300, 0})) << "no drag steps once dragging is not allowed";

    // The drag is still open although its steps are ignored, so Deactivate(true) starts a glide
    // from the frozen place at x = 960.
    item->Deactivate(true);
    EXPECT_TRUE(item->gliding());
    EXPECT_TRUE(ghost->gameObject().activeSelf()) << "the ghost glides home instead of vanishing";
    Release(kItem + Vec2{500, 0});
    // This glide began between frames, so the frame inside Release was already its first. Fourteen
    // more make 15 of 30, which leaves half of the 300 to go.
    world.Frames(14);
    EXPECT_NEAR(GhostAt().x, kItem.x + 150, 0.05);
    world.Frames(16);
    EXPECT_FALSE(item->gliding());
    EXPECT_FALSE(ghost->gameObject().activeSelf());
    EXPECT_TRUE(itemImage().enabled());
    EXPECT_TRUE(item->gameObject().activeSelf());
}

// Here the finger lifts before Deactivate is called, unlike in the test above. The release closes
// the drag without a glide and leaves the ghost at x = 960, so Deactivate(true) has no drag to end
// and puts the ghost home at once.
TEST_F(DraggableTest, AReleaseAfterDisablingDuringTheDragStartsNoGlide) {
    PressAndMove(kItem, {300, 0});
    item->DisableDragging();
    Release(kItem + Vec2{300, 0});
    EXPECT_FALSE(item->beingDragged());
    EXPECT_FALSE(item->gliding());
    EXPECT_EQ(GhostAt(), (kItem + Vec2{300, 0})) << "the ghost stays for the caller to take away";
    item->Deactivate(true);  // not dragging any more: the ghost is simply put home
    EXPECT_FALSE(ghost->gameObject().activeSelf());
    EXPECT_EQ(GhostAt(), kItem);
}

TEST_F(DraggableTest, DeactivateFalseHidesTheItemAndParksTheGhost) {
    PressAndMove(kItem, {300, 0});
    item->Deactivate(false);
    EXPECT_FALSE(item->gameObject().activeSelf());
    EXPECT_FALSE(ghost->gameObject().activeSelf());
    EXPECT_EQ(GhostAt(), kItem);
    // The finger is still down when the item is switched off, so its release is played out against
    // an inactive object.
    Release(kItem + Vec2{300, 0});
}

TEST_F(DraggableTest, DeactivateIntoAHolderPutsTheItemAtTheHoldersOrigin) {
    PressAndMove(kItem, {600, 0});
    // This overload takes the holder's transform and makes the item its child at local (0, 0, 0).
    // The ghost is parked at the item's old place, kItem, not at the slot.
    item->Deactivate(*slot);
    EXPECT_EQ(item->gameObject().parent(), &slot->gameObject());
    EXPECT_EQ(item->transform().localPosition, (Vec3{0, 0, 0}));
    EXPECT_EQ(item->transform().position().xy(), slot->position().xy());
    EXPECT_TRUE(item->gameObject().activeSelf());
    EXPECT_FALSE(ghost->gameObject().activeSelf());
    EXPECT_EQ(GhostAt(), kItem);
}

TEST_F(DraggableTest, AnItemTakenByAHolderDuringItsDragStaysThereWhenTheGhostsAreTakenAway) {
    PressAndMove(kItem, {600, 0});
    itemImage().SetEnabled(false);  // the holder shows the item its own way
    item->Deactivate(*slot);
    EXPECT_FALSE(item->beingDragged());
    // The holder's game closes the round before the end of the drag is heard.
    item->DisableDragging();
    // Deactivate(*slot) has already ended the drag, so this call finds none to send home. If it
    // started a glide, the glide's end would switch on the picture that the holder turned off.
    item->Deactivate(true);
    Release(kItem + Vec2{600, 0});
    world.Seconds(1);
    EXPECT_FALSE(item->gliding());
    EXPECT_FALSE(itemImage().enabled());
    EXPECT_EQ(item->gameObject().parent(), &slot->gameObject());
}

TEST_F(DraggableTest, AlignGhostTakesTheItemsPlaceAndTheGivenRectanglesSize) {
    item->transform().localPosition = {-100, 50, 0};
    item->AlignGhost();
    // The canvas centre (960, 540) plus (-100, 50). Aligning also renews the original position,
    // which is where a later glide ends.
    EXPECT_EQ(GhostAt(), (Vec2{860, 590}));
    EXPECT_EQ(item->originalPosition().xy(), (Vec2{860, 590}));
    EXPECT_EQ(ghost->transform().size, (Vec2{60, 60})) << "without a rectangle the ghost keeps its size";
    item->AlignGhost(slot);
    EXPECT_EQ(ghost->transform().size, (Vec2{150, 90}));
}

TEST(Draggable, AnItemWithoutAGhostLogsAndCannotBeDragged) {
    TestWorld world;
    auto& canvas = ui_scene::MakeCanvas(world, "Canvas");
    auto& lonely = ui_scene::MakeBox(canvas.gameObject(), "Lonely", {0, 0});
    LogCapture log;
    auto& item = lonely.AddComponent<Draggable>();
    item.Initialize();
    // Aligning without a ghost must be harmless, and the single log line expected below covers
    // both calls.
    item.AlignGhost(&lonely.transform());
    EXPECT_EQ(log.Count("ERROR: Ghost not found for Draggable Lonely"), 1u);
    ui_scene::Drag(world, {960, 540}, {1300, 540});
    EXPECT_FALSE(item.beingDragged());
    EXPECT_FALSE(item.gliding());
    // With no ghost to show in its place, hiding the picture would make the item vanish under the
    // finger.
    EXPECT_TRUE(lonely.GetComponent<engine::Image>()->enabled());
}

}  // namespace
