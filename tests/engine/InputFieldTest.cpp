/*
 * Simulated taps, typing, backspaces and submits are sent to a text field, and its text, focus and
 * events are compared with what a user should get. Each test builds its own scene, a canvas with
 * the field and a second box, whose listeners write value changes and ended edits into two
 * journals. Typing goes through the event system and needs a tap on the field first, then a frame
 * before the result is checked. Calls made directly on the field, such as setting its text or
 * deactivating its object, are checked without a frame.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/UiScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::InputField;
using engine::Vec2;
using testing_support::TestWorld;

namespace {

// A box at canvas offset {0, 0} is hit here, so an offset is added as it stands: the box at {0,
// -300} is tapped at (960, 240).
constexpr Vec2 kCentre{960, 540};

// Owns its world, declared after the journals: the fields end their edit (and report it) when
// the engine goes.
struct FieldScene {
    // Both listeners capture this, so a scene must stay where it was built; a copied or moved one
    // would still report into the old object.
    FieldScene() {
        auto& canvas = ui_scene::MakeCanvas(world, "canvas");
        auto& object = ui_scene::MakeBox(canvas.gameObject(), "field", {0, 0}, {600, 100});
        text = &object.AddChild("text").AddComponent<engine::Text>();
        placeholder = &object.AddChild("placeholder").AddComponent<engine::Text>();
        placeholder->text = "GROUP_WRITE_HERE";
        field = &object.AddComponent<InputField>();
        field->textComponent = text;
        field->placeholder = placeholder;
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
        // The field is 100 high, so a box 300 away gives the focus test something to press outside
        // it.
        ui_scene::MakeBox(canvas.gameObject(), "elsewhere", {0, -300});
        world.Frame();
    }
    // Runs the frame itself, so a check right after the call sees what the typed text did.
    void Type(std::string typed) {
        world->events().TypeText(std::move(typed));
        world.Frame();
    }

    // Members are destroyed in reverse order. Moved below world, these vectors would already be
    // gone when the last onEndEdit pushes into them.
    std::vector<std::string> changes, ended;
    TestWorld world;
    InputField* field = nullptr;
    engine::Text* text = nullptr;
    engine::Text* placeholder = nullptr;
};

TEST(InputField, TapFocusesAndTypingEditsTheText) {
    FieldScene scene;
    auto& world = scene.world;
    EXPECT_TRUE(scene.placeholder->enabled());
    scene.Type("ignored");  // not focused yet
    EXPECT_EQ(scene.field->text(), "");

    ui_scene::Tap(world, kCentre);
    ASSERT_TRUE(scene.field->isFocused());
    EXPECT_EQ(world->events().selectedObject(), &scene.field->gameObject());
    scene.Type("Bä");
    // The line break is dropped: it neither enters the text nor ends the edit, as the empty ended
    // journal shows below.
    scene.Type("r\n");
    EXPECT_EQ(scene.field->text(), "Bär");
    EXPECT_EQ(scene.text->text, "Bär");
    EXPECT_FALSE(scene.placeholder->enabled());

    // Backspace removes whole characters, also the two bytes of "ä".
    world->events().Backspace();
    world->events().Backspace();
    world.Frame();
    EXPECT_EQ(scene.field->text(), "B");
    // One entry per edit and not per frame: the two backspaces share a frame, yet both "Bä" and
    // "B" are reported.
    EXPECT_EQ(scene.changes, (std::vector<std::string>{"Bä", "Bär", "Bä", "B"}));
    world->events().Backspace();
    world->events().Backspace();  // nothing left to remove
    world.Frame();
    EXPECT_EQ(scene.field->text(), "");
    EXPECT_TRUE(scene.placeholder->enabled());
    // Four changes from above plus the one to the empty text; the backspace on the empty field
    // reports nothing.
    EXPECT_EQ(scene.changes.size(), 5u);
    EXPECT_TRUE(scene.ended.empty());
}

TEST(InputField, TypingStopsAtTheCharacterLimitCountingCharactersNotBytes) {
    FieldScene scene;
    scene.field->characterLimit = 4;
    ui_scene::Tap(scene.world, kCentre);
    scene.Type("äö");
    // "äö" is two characters but four bytes, so counting bytes would leave no room here. Two
    // places remain: "xy" fits and "z" is cut.
    scene.Type("xyz");
    EXPECT_EQ(scene.field->text(), "äöxy");
    scene.Type("w");
    EXPECT_EQ(scene.field->text(), "äöxy");
    scene.field->SetText("longer than the limit");  // code may set any text
    EXPECT_EQ(scene.field->text(), "longer than the limit");
}

// What is typed becomes a stored name: stray bytes from the front end arrive as U+FFFD, each
// one character of the limit.
TEST(InputField, TypedStrayBytesBecomeReplacementCharacters) {
    FieldScene scene;
    scene.field->characterLimit = 5;
    ui_scene::Tap(scene.world, kCentre);
    scene.Type("B\xff\xc3");
    // "B", \xff and the cut-off \xc3 have used three of the five places. These four bytes would
    // give four replacement characters, but only two still fit.
    scene.Type("\xf5\x80\x80\x80");
    EXPECT_EQ(scene.field->text(), "B\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd");
    EXPECT_EQ(scene.changes.back(), scene.field->text());
}

TEST(InputField, SubmitEndsTheEdit) {
    FieldScene scene;
    auto& world = scene.world;
    ui_scene::Tap(world, kCentre);
    scene.Type("Owls");
    world->events().Submit();
    world.Frame();
    EXPECT_FALSE(scene.field->isFocused());
    EXPECT_EQ(world->events().selectedObject(), nullptr);
    EXPECT_EQ(scene.ended, (std::vector<std::string>{"Owls"}));
    // Nothing holds the focus after the submit, so this text goes nowhere.
    scene.Type("more");
    EXPECT_EQ(scene.field->text(), "Owls");
}

TEST(InputField, PressElsewhereOrDeactivationTakesTheFocus) {
    FieldScene scene;
    auto& world = scene.world;
    ui_scene::Tap(world, kCentre);
    ui_scene::Tap(world, kCentre + Vec2{0, -300});
    EXPECT_FALSE(scene.field->isFocused());
    // An edit that changed nothing still reports its end.
    EXPECT_EQ(scene.ended.size(), 1u);

    ui_scene::Tap(world, kCentre);
    ASSERT_TRUE(scene.field->isFocused());
    scene.field->gameObject().SetActive(false);
    // No frame runs between SetActive and this check, so the focus must go, and the end be
    // reported, during the call.
    EXPECT_FALSE(scene.field->isFocused());
    EXPECT_EQ(scene.ended.size(), 2u);
    EXPECT_EQ(world->events().selectedObject(), nullptr);
}

TEST(InputField, NonInteractableFieldTakesNoFocus) {
    FieldScene scene;
    auto& world = scene.world;
    scene.field->interactable = false;
    ui_scene::Tap(world, kCentre);
    EXPECT_FALSE(scene.field->isFocused());
    scene.Type("x");
    EXPECT_EQ(scene.field->text(), "");
}

TEST(InputField, SetTextShowsItAndNotifiesOnlyOnChange) {
    FieldScene scene;
    scene.field->SetText("Foxes");
    scene.field->SetText("Foxes");
    // Shows the empty text and brings the placeholder back, but adds no entry to the journal; the
    // second "Foxes" adds none either, as it changes nothing.
    scene.field->SetTextWithoutNotify("");
    EXPECT_EQ(scene.changes, (std::vector<std::string>{"Foxes"}));
    EXPECT_EQ(scene.text->text, "");
    EXPECT_TRUE(scene.placeholder->enabled());
}

}  // namespace
