/*
 * Plays taps, drags and wheel turns on a dropdown and checks its value, its caption, the indexes
 * it reports and the place of its open list. Each test makes a world and then a DropdownScene that
 * refers to it, so the world must outlive the scene. An open list is an object named "Dropdown
 * List" whose rows carry the names of their entries; tests find a row by name and tap where it
 * stands. Rows scrolled out of view have no object, so a failed lookup is a result too. Input
 * takes effect when a frame runs, so a frame lies between an event and the check of its outcome.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/engine/UiScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Dropdown;
using engine::GameObject;
using engine::Vec2;
using testing_support::TestWorld;

namespace {

// A canvas with one dropdown of three entries, 400 by 90, its centre y canvas pixels above the
// canvas centre. The listener captures this, so the scene must not be copied or moved once built.
struct DropdownScene {
    DropdownScene(TestWorld& w, float y = 0) : world(w), canvas(ui_scene::MakeCanvas(w, "canvas")) {
        auto& object = ui_scene::MakeBox(canvas.gameObject(), "groups", {0, y}, {400, 90});
        auto& captionObject = object.AddChild("caption");
        auto& caption = captionObject.AddComponent<engine::Text>();
        // The text takes no pointer hits, so a tap on the box meets the box itself.
        caption.raycastTarget = false;
        dropdown = &object.AddComponent<Dropdown>();
        dropdown->captionText = &caption;
        dropdown->options = {"ADD_GROUP", "Bears", "Owls"};
        // options is a plain field and assigning it updates nothing by itself; this call brings
        // the caption and the value in line with the new entries.
        dropdown->RefreshShownValue();
        dropdown->onValueChanged.AddListener([this](int index) { changes.push_back(index); });
        world.Frame();
    }
    // Taps the topmost object of that name, where it is on the screen.
    void TapOn(const std::string& name) {
        // A failed ASSERT leaves only this helper, and the calling test goes on. A wrong name
        // therefore shows up here first and then in the checks that follow the tap.
        auto* target = canvas.gameObject().FindDeep(name);
        ASSERT_NE(target, nullptr) << name;
        ui_scene::Tap(world, canvas.WorldToScreen(target->transform().position().xy()));
    }
    std::string caption() const { return dropdown->captionText->text; }

    TestWorld& world;
    engine::Canvas& canvas;
    Dropdown* dropdown = nullptr;
    // The indexes passed to onValueChanged, in order. SetValueWithoutNotify adds nothing here.
    std::vector<int> changes;
};

TEST(Dropdown, ShowsTheSelectedEntryInTheCaption) {
    TestWorld world;
    DropdownScene scene(world);
    EXPECT_EQ(scene.dropdown->value(), 0);
    EXPECT_EQ(scene.caption(), "ADD_GROUP");
    scene.dropdown->SetValue(2);
    EXPECT_EQ(scene.caption(), "Owls");
    scene.dropdown->SetValue(9);  // past the end: the last entry
    EXPECT_EQ(scene.dropdown->value(), 2);
    scene.dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(scene.caption(), "Bears");
    // Three calls, one report: SetValue(2) is heard, SetValue(9) ends at the 2 already selected,
    // and SetValueWithoutNotify(1) is silent.
    EXPECT_EQ(scene.changes, (std::vector<int>{2}));
}

TEST(Dropdown, PickingAnEntryOfTheOpenedListSelectsItAndRunsTheHandlerOnce) {
    TestWorld world;
    DropdownScene scene(world);
    scene.TapOn("groups");
    ASSERT_TRUE(scene.dropdown->expanded());
    scene.TapOn("Owls");
    EXPECT_FALSE(scene.dropdown->expanded());
    EXPECT_EQ(scene.dropdown->value(), 2);
    EXPECT_EQ(scene.caption(), "Owls");
    EXPECT_EQ(scene.changes, (std::vector<int>{2}));
    EXPECT_EQ(scene.canvas.gameObject().FindDeep("Dropdown List"), nullptr);  // gone at the end of that frame

    // The entry already selected changes nothing.
    scene.TapOn("groups");
    scene.TapOn("Owls");
    EXPECT_EQ(scene.changes, (std::vector<int>{2}));
}

TEST(Dropdown, PressBesideTheOpenListClosesIt) {
    TestWorld world;
    DropdownScene scene(world);
    scene.TapOn("groups");
    ASSERT_TRUE(scene.dropdown->expanded());
    // The dropdown covers x from 760 to 1160 on the screen, so x = 100 is well clear of it and of
    // its list.
    ui_scene::Tap(world, {100, 1000});
    EXPECT_FALSE(scene.dropdown->expanded());
    EXPECT_TRUE(scene.changes.empty());
}

TEST(Dropdown, ListNearTheBottomOpensAboveAndStaysOnTheScreen) {
    TestWorld world;
    DropdownScene scene(world, -480);  // 60 canvas pixels above the bottom edge
    scene.TapOn("groups");
    auto* list = scene.canvas.gameObject().FindDeep("Dropdown List");
    ASSERT_NE(list, nullptr);
    // Positions are centres and y grows upward, so the lower edge is the centre less half the
    // height. The dropdown's own centre is at 540 - 480 = 60, and a list that opened downward
    // would end below that.
    const float bottom = list->transform().position().y - list->transform().size.y / 2;
    EXPECT_GT(bottom, 60.f);
    scene.TapOn("ADD_GROUP");
    EXPECT_EQ(scene.dropdown->value(), 0);
}

// Fifteen entries of 90 pixels do not fit the 1080 of the screen.
std::vector<std::string> ManyEntries() {
    // "ADD_GROUP" takes index 0, so the number in a name is also its index: "Group 13" is entry
    // 13.
    std::vector<std::string> entries{"ADD_GROUP"};
    for (int i = 1; i <= 14; ++i) entries.push_back("Group " + std::to_string(i));
    return entries;
}

TEST(Dropdown, AListLongerThanTheScreenStaysOnItAndScrollsByDragAndWheel) {
    for (const float y : {440.f, 0.f, -480.f}) {  // near the top, in the middle, near the bottom
        SCOPED_TRACE(y);
        TestWorld world;
        DropdownScene scene(world, y);
        scene.dropdown->options = ManyEntries();
        scene.dropdown->RefreshShownValue();
        scene.TapOn("groups");
        auto* list = scene.canvas.gameObject().FindDeep("Dropdown List");
        ASSERT_NE(list, nullptr);
        const auto& box = list->transform();
        EXPECT_GE(box.position().y - box.size.y / 2, 0.f);
        EXPECT_LE(box.position().y + box.size.y / 2, scene.canvas.canvasSize().y);
        // The number of rows depends on the room at each position, so the checks below work from
        // this value and not from a fixed one.
        const int shown = scene.dropdown->rowsShown();
        EXPECT_GE(shown, 4);
        EXPECT_LT(shown, 15);
        EXPECT_EQ(scene.dropdown->firstShown(), 0);
        EXPECT_NE(list->FindDeep("ADD_GROUP"), nullptr);
        EXPECT_EQ(list->FindDeep("Group 14"), nullptr);
        EXPECT_NE(list->FindDeep("Scroll Bar"), nullptr);
        const Vec2 middle = scene.canvas.WorldToScreen(box.position().xy());

        // The wheel: a row per notch, towards the user shows later entries.
        world->events().Scroll(middle, {0, -2});
        // Two notches towards the user move the first row from 0 to 2, which takes "ADD_GROUP" out
        // of the list.
        world.Frame();
        EXPECT_EQ(scene.dropdown->firstShown(), 2);
        EXPECT_NE(list->FindDeep("Group 2"), nullptr);
        EXPECT_EQ(list->FindDeep("ADD_GROUP"), nullptr);
        world->events().Scroll(middle, {0, 1});
        world.Frame();
        EXPECT_EQ(scene.dropdown->firstShown(), 1);

        // A drag upward by three rows shows three later ones and picks nothing.
        const float pitch = scene.canvas.scaleFactor() * scene.dropdown->itemHeight;
        // Drag takes screen pixels, so the row height is multiplied by the canvas scale. At scale
        // 1 with rows of 90 the way is 3 * 90 + 2 = 272 pixels, and the first row goes from 1 to
        // 4.
        testing_support::Drag(world, middle, middle + Vec2{0, 3 * pitch + 2});
        EXPECT_EQ(scene.dropdown->firstShown(), 4);
        EXPECT_TRUE(scene.dropdown->expanded());
        EXPECT_TRUE(scene.changes.empty());

        // However far it goes, it stops at the last entry, which can be picked.
        world->events().Scroll(middle, {0, -40});
        world.Frame();
        // The last possible first row leaves the view full: with 10 rows shown, 40 notches end at
        // 15 - 10 = 5.
        EXPECT_EQ(scene.dropdown->firstShown(), 15 - shown);
        scene.TapOn("Group 14");
        EXPECT_EQ(scene.dropdown->value(), 14);
        EXPECT_EQ(scene.changes, (std::vector<int>{14}));
    }
}

TEST(Dropdown, TheSelectedEntryIsAmongTheRowsWhenTheListOpens) {
    TestWorld world;
    DropdownScene scene(world, 440);
    scene.dropdown->options = ManyEntries();
    scene.dropdown->SetValueWithoutNotify(13);
    scene.TapOn("groups");
    ASSERT_TRUE(scene.dropdown->expanded());
    // Entry 13 is in view when first <= 13 < first + rowsShown; a list starting at 5 with 10 rows
    // shows 5 to 14.
    const int first = scene.dropdown->firstShown();
    EXPECT_LE(first, 13);
    EXPECT_GT(first + scene.dropdown->rowsShown(), 13);
    auto* row = scene.canvas.gameObject().FindDeep("Group 13");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetComponent<engine::Image>()->color, scene.dropdown->look.selectedItemColor);
    // A short list has no scroll bar and shows every entry.
    scene.dropdown->Hide();
    scene.dropdown->options = {"ADD_GROUP", "Bears"};
    scene.dropdown->RefreshShownValue();
    // The hidden list is removed at the end of a frame. Without this one the lookup of "Scroll
    // Bar" below could still meet the old list's bar.
    world.Frame();
    scene.TapOn("groups");
    EXPECT_EQ(scene.dropdown->rowsShown(), 2);
    EXPECT_EQ(scene.canvas.gameObject().FindDeep("Scroll Bar"), nullptr);
}

TEST(Dropdown, ClearedDropdownSelectsNothingUntilTold) {
    TestWorld world;
    DropdownScene scene(world);
    scene.dropdown->ClearOptions();
    // -1 stands for no selection. Adding entries later keeps it, so the first entry is not
    // selected by itself.
    EXPECT_EQ(scene.dropdown->value(), -1);
    EXPECT_EQ(scene.caption(), "");
    scene.dropdown->AddOptions({"ADD_GROUP", "Bears"});
    EXPECT_EQ(scene.dropdown->value(), -1);
    scene.dropdown->SetValue(1);
    EXPECT_EQ(scene.caption(), "Bears");
    // Removing the selected (last) entry keeps the value within the entries.
    scene.dropdown->options.pop_back();
    // Index 1 is past the single entry left, so the refresh moves the value to 0 and the caption
    // with it.
    scene.dropdown->RefreshShownValue();
    EXPECT_EQ(scene.dropdown->value(), 0);
    EXPECT_EQ(scene.caption(), "ADD_GROUP");
}

TEST(Dropdown, NonInteractableDropdownDoesNotOpen) {
    TestWorld world;
    DropdownScene scene(world);
    scene.dropdown->interactable = false;
    scene.TapOn("groups");
    EXPECT_FALSE(scene.dropdown->expanded());
}

TEST(Dropdown, HandlerMayRebuildTheEntries) {
    TestWorld world;
    DropdownScene scene(world);
    // Runs after the scene's own listener, so 0 is in the journal before the nested SetValue
    // reports 3, the index of the fourth entry. That nested call enters this listener again, and
    // the test for 0 is what ends it there.
    scene.dropdown->onValueChanged.AddListener([&](int index) {
        if (index != 0) return;
        scene.dropdown->options.push_back("Foxes");
        scene.dropdown->SetValue(int(scene.dropdown->options.size()) - 1);
    });
    // Starts from another entry, because picking the one already selected would report nothing.
    scene.dropdown->SetValueWithoutNotify(1);
    scene.TapOn("groups");
    scene.TapOn("ADD_GROUP");
    EXPECT_EQ(scene.changes, (std::vector<int>{0, 3}));
    EXPECT_EQ(scene.caption(), "Foxes");
    world.Frames(2);
}

TEST(Dropdown, TheOpenListTakesItsLookAndKeepsItsRowsApartInsideIt) {
    TestWorld world;
    DropdownScene scene(world);
    engine::Sprite panel, row;
    // Both sprites get a border, and the images that use them are expected to be Sliced below.
    panel.border = {20, 20, 20, 20};
    row.border = {10, 10, 10, 10};
    const engine::Color listColour{0.9f, 0.9f, 0.8f, 1}, rowColour{1, 1, 1, 1}, picked{1, 0.8f, 0.3f, 1},
        ink{0.1f, 0.1f, 0.2f, 1};
    scene.dropdown->look = {&panel, listColour, &row, rowColour, picked, ink, 12};
    // Selecting "Bears" gives one row the picked colour while the others keep the row colour.
    scene.dropdown->SetValueWithoutNotify(1);
    scene.TapOn("groups");
    auto* list = scene.canvas.gameObject().FindDeep("Dropdown List");
    ASSERT_NE(list, nullptr);
    const auto* listImage = list->GetComponent<engine::Image>();
    EXPECT_EQ(listImage->sprite, &panel);
    EXPECT_EQ(listImage->type, engine::ImageType::Sliced);
    EXPECT_EQ(listImage->color, listColour);

    const auto& box = list->transform();
    const float listTop = box.position().y + box.size.y / 2, listBottom = box.position().y - box.size.y / 2;
    // The lower edge of whatever lies over the next row: the list's top at first, then the bottom
    // of each row passed.
    float above = listTop;
    for (const char* name : {"ADD_GROUP", "Bears", "Owls"}) {
        SCOPED_TRACE(name);
        auto* item = list->FindDeep(name);
        ASSERT_NE(item, nullptr);
        const auto* image = item->GetComponent<engine::Image>();
        EXPECT_EQ(image->sprite, &row);
        EXPECT_EQ(image->type, engine::ImageType::Sliced);
        EXPECT_EQ(image->color, std::string(name) == "Bears" ? picked : rowColour);
        EXPECT_EQ(item->FindDeep("Label")->GetComponent<engine::Text>()->color, ink);
        const auto& at = item->transform();
        const float top = at.position().y + at.size.y / 2;
        EXPECT_NEAR(above - top, 12.f, 0.01f);  // the padding above each row, the list's edge or the row before
        // The same padding left and right: 2 * 12 = 24 less than the list's width.
        EXPECT_NEAR(at.size.x, box.size.x - 24, 0.01f);
        above = at.position().y - at.size.y / 2;
    }
    // The gap under the last row. Three rows thus have four gaps, 48 pixels of padding in all.
    EXPECT_NEAR(above - listBottom, 12.f, 0.01f);
    scene.TapOn("Owls");
    EXPECT_EQ(scene.changes, (std::vector<int>{2}));
}

}  // namespace
