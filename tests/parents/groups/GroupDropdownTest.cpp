// The reduced drop-down of the player groups against the full one: the same operations on a
// small screen with either of them, and what each leaves in the preferences (in memory and on the
// disk), the entries, the caption, the add panel and the log.

#include "content/Layout.h"
#include "content/launcher/LauncherWidgets.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "parents/groups/GDD.h"
#include "parents/groups/GroupList.h"
#include "parents/groups/groupDropdown.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <string>
#include <vector>

namespace launcher_tests {
namespace {

using testing_support::TestWorld;

// A canvas with the drop-down, its caption, and the add panel with its text field, wired the
// way a layout wires them before anything wakes.
struct GroupsScreen {
    // Points into objects of the TestWorld that Build was given, as do the other pointers here, so
    // a screen must not be used after its world. The base type lets one struct hold either
    // drop-down.
    parents::GroupDropdownBase* groups = nullptr;
    // Wraps the call on the concrete type, so that the cases can press the button without knowing
    // which drop-down they run with.
    std::function<void()> addGroup;  // the add panel's OK button
    std::function<void()> cancel;    // its cancel button
    engine::Dropdown* dropdown = nullptr;
    engine::InputField* field = nullptr;
    engine::GameObject* panel = nullptr;

    // Lays out the screen for one drop-down type and returns handles to its parts. All references
    // are set inside the build callback, before the first frame runs.
    template <typename Groups>
    static GroupsScreen Build(TestWorld& world) {
        GroupsScreen screen;
        world->Build([&](engine::Engine& engine, engine::GameObject*) -> engine::GameObject& {
            auto& canvas = engine.CreateObject("Canvas");
            canvas.SetTag("Canvas");
            canvas.AddComponent<engine::Canvas>();
            auto& selection = content::Place(engine, canvas, "GroupSelection", {0, 300}, {600, 100});
            selection.AddComponent<engine::Image>();
            screen.dropdown = &selection.AddComponent<engine::Dropdown>();
            screen.dropdown->captionText = &content::launcher::Label(engine, selection, "Caption", {0, 0}, {560, 90}, 44);
            auto& groups = selection.AddComponent<Groups>();
            // The local name is itself a reference, so the lambda binds to the component and stays
            // usable after this function has returned.
            screen.addGroup = [&groups] { groups.addGroup(); };
            screen.cancel = [&groups] { groups.cancel(); };
            groups.groupSelection = screen.dropdown;
            auto popup = content::launcher::MakePopup(engine, canvas, "GroupInput", {1100, 560});
            // Hidden from the start, so a panel found showing later was opened by the drop-down.
            popup.layer.SetActive(false);
            screen.panel = &popup.layer;
            auto field = content::launcher::MakeTextField(engine, popup.panel, "GroupInputField", {0, 30}, {900, 110}, 48);
            groups.groupInputField = &field.field;
            groups.groupInput = &field.text;
            // The two types name their panel member differently. The branch not taken is dropped
            // for each type; with a plain if, neither type would compile.
            if constexpr (std::is_same_v<Groups, parents::GDD>) groups.groupInputContainer = &popup.layer;
            else groups.groupInputCanvas = &popup.layer;
            screen.field = &field.field;
            screen.groups = &groups;
            return canvas;
        });
        world.Frame();
        return screen;
    }

    std::vector<std::string> entries() const { return dropdown->options; }
    std::string caption() const { return dropdown->captionText->text; }
    // Puts the name straight into the field and presses OK, without opening the panel; a case that
    // cares about the panel picks entry 0 first.
    void Add(const std::string& name) {
        field->SetText(name);
        addGroup();
    }
};

// What a drop-down left behind.
struct Outcome {
    std::string stored;        // "stored_groups" in memory
    std::string storedOnDisk;  // ... and in the file
    std::string selected;      // "selected_group" in memory
    std::string selectedOnDisk;
    // Index into the entries: 0 is the add entry, 1 the first stored group, and -1 means nothing
    // is picked.
    int value;
    bool panelShown;
    bool logged;  // the add's log line, or the selection's app event
};

TEST(GroupDropdown, DiffersFromTheFullDropDownOnlyAsListed) {
    struct Case {
        const char* name;
        std::string stored, selected;
        std::function<void(GroupsScreen&)> act;
        const char* logLine;
        Outcome full, reduced;
    };
    // Each row gives the stored list and selection before the start, the operation, and then the
    // outcome for GDD followed by the one for groupDropdown. In "a group added" both hold
    // "Bears;Owls" in memory with Owls at index 2, but the reduced one leaves "Bears" on the disk,
    // as it was saved before the start.
    const Case cases[] = {
        {"created with a selection no stored group names", "Bears", "Cats", [](GroupsScreen&) {}, "",
         {"Bears", "Bears", "", "", -1, false, false}, {"Bears", "Bears", "Cats", "Cats", -1, false, false}},
        {"a group picked", "Bears;Owls", "", [](GroupsScreen& s) { s.dropdown->SetValue(2); },
         "App event: {\"name\":\"Group changed\"",
         {"Bears;Owls", "Bears;Owls", "Owls", "Owls", 2, false, true},
         {"Bears;Owls", "Bears;Owls", "Owls", "", 2, false, false}},
        {"the add entry picked", "Bears", "", [](GroupsScreen& s) { s.dropdown->SetValue(0); }, "",
         {"Bears", "Bears", "", "", 0, true, false}, {"Bears", "Bears", "", "", 0, true, false}},
        {"a group added", "Bears", "",
         [](GroupsScreen& s) {
             // Opens the panel first, so that panelShown being false afterwards shows that a
             // successful add closes it. The blanks around the name must not reach the stored
             // list.
             s.dropdown->SetValue(0);
             s.Add("  Owls ");
         },
         " --_-__   QUARN : Adding group called Owls",
         {"Bears;Owls", "Bears;Owls", "Owls", "Owls", 2, false, true},
         {"Bears;Owls", "Bears", "Owls", "", 2, false, false}},
        {"a name that differs from a stored one in letter case", "Bears", "",
         [](GroupsScreen& s) {
             // The full drop-down treats this as a duplicate, so its panel stays open on entry 0.
             // The reduced one compares exactly and stores a second group at index 2.
             s.dropdown->SetValue(0);
             s.Add("bears");
         },
         "", {"Bears", "Bears", "", "", 0, true, false}, {"Bears;bears", "Bears", "bears", "", 2, false, false}},
        {"a name with the separator, refused by both", "Bears", "",
         [](GroupsScreen& s) {
             // Stored as typed, this name would read back as two groups.
             s.dropdown->SetValue(0);
             s.Add("Owls;Cats");
         },
         "", {"Bears", "Bears", "", "", 0, true, false}, {"Bears", "Bears", "", "", 0, true, false}},
        {"cancel", "Bears;Owls", "Owls", [](GroupsScreen& s) { s.cancel(); }, "",
         {"Bears;Owls", "Bears;Owls", "", "", -1, false, false},
         {"Bears;Owls", "Bears;Owls", "Owls", "Owls", -1, false, false}},
    };
    for (const auto& c : cases) {
        for (const bool reduced : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (reduced ? " (groupDropdown)" : " (GDD)"));
            // Created before the world, so lines logged while the drop-down starts up are captured
            // too.
            testing_support::LogCapture log;
            TestWorld world;
            world->preferences().SetString("stored_groups", c.stored);
            world->preferences().SetString("selected_group", c.selected);
            // Gives the file a known starting state. Without it, the rows that expect the old list
            // on the disk for the reduced drop-down would find nothing there.
            world->preferences().Save();
            auto screen = reduced ? GroupsScreen::Build<parents::groupDropdown>(world) : GroupsScreen::Build<parents::GDD>(world);
            c.act(screen);
            world.Frames(3);
            const Outcome& want = reduced ? c.reduced : c.full;
            auto& prefs = world->preferences();
            // A second store opened on the same file sees only what was really written, so it
            // tells a saved value from one that is still in memory.
            const engine::Preferences disk(prefs.file());
            EXPECT_EQ(prefs.GetString("stored_groups"), want.stored);
            EXPECT_EQ(disk.GetString("stored_groups"), want.storedOnDisk);
            EXPECT_EQ(prefs.GetString("selected_group"), want.selected);
            EXPECT_EQ(disk.GetString("selected_group"), want.selectedOnDisk);
            EXPECT_EQ(screen.dropdown->value(), want.value);
            EXPECT_EQ(screen.panel->activeSelf(), want.panelShown);
            // Rows with an empty log line skip this check, whatever their logged field says.
            if (*c.logLine) {
                EXPECT_EQ(log.Contains(c.logLine), want.logged) << c.logLine;
            }
            // The entries follow the stored list; the caption names the pick or asks who plays.
            std::vector<std::string> entries{"Add a group"};
            for (auto& group : parents::SplitGroups(want.stored, ';')) entries.push_back(group);
            EXPECT_EQ(screen.entries(), entries);
            // The sign is tested before the cast, because -1 turned into a size would index far
            // outside the list. For "Bears;Owls" and value 2 the caption must be "Owls".
            EXPECT_EQ(screen.caption(), want.value >= 0 ? entries[std::size_t(want.value)] : "Who is playing?");
        }
    }
}

// Only the full drop-down removes a group.
template <typename Groups>
concept RemovesGroups = requires(Groups& groups) { groups.RemoveGroup(); };
// Checked while compiling: the concept asks only whether the call is well formed, so giving the
// reduced drop-down a RemoveGroup would stop the build here.
static_assert(RemovesGroups<parents::GDD>);
static_assert(!RemovesGroups<parents::groupDropdown>);

TEST(GroupDropdown, CancelLeavesTheCaptionSizeAloneAndThereIsNoRemoval) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "groupDropdown" : "GDD");
        engine::EngineConfig config;
        // The language goes into the config before the world exists, so the drop-down starts in
        // Japanese.
        config.language = "JA";
        TestWorld world(config);
        world->preferences().SetString("stored_groups", "Bears");
        world->preferences().SetString("selected_group", "Bears");
        auto screen = reduced ? GroupsScreen::Build<parents::groupDropdown>(world) : GroupsScreen::Build<parents::GDD>(world);
        // The size Build gave the caption. It is checked before the cancel, so a later difference
        // can only come from cancelling.
        ASSERT_EQ(screen.dropdown->captionText->fontSize, 44);
        screen.cancel();
        // In Japanese the full drop-down's question is set smaller; the reduced one keeps the size.
        EXPECT_EQ(screen.dropdown->captionText->fontSize, reduced ? 44 : parents::GDD::kJapaneseCaptionSize);
        EXPECT_GE(screen.dropdown->captionText->fontSize, 40) << "readable";
    }
}

}  // namespace
}  // namespace launcher_tests
