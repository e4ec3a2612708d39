// The player groups on the launcher screen, worked with the pointer: adding, refusing bad names,
// selecting, removing behind the confirmation, and what the preferences store keeps.

#include "tests/parents/launcher/LauncherWorld.h"

#include "parents/groups/GDD.h"
#include "parents/groups/GroupList.h"
#include "parents/groups/showGroupText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace launcher_tests {
namespace {

// Works the full group drop-down on a whole launcher screen, using LauncherWorld for taps, typing,
// preferences and the captured log. A test starts from a fresh launcher or from stored groups
// written before the screen comes up, acts through the helpers, and then compares the entries, the
// caption, the visible buttons and the stored text. Entry 0 is the add entry, so the first group
// has index 1, and -1 means nothing is picked. Where a test must know what was saved and not just
// set, it opens a second Preferences on the same file.
std::vector<std::string> Entries(LauncherWorld& w) {
    return w.Find("GroupSelection")->GetComponent<engine::Dropdown>()->options;
}

int Selected(LauncherWorld& w) { return w.Find("GroupSelection")->GetComponent<engine::Dropdown>()->value(); }

// Goes through the panel as a user would and checks neither success nor refusal, so callers can
// use it for bad names too; a refused name leaves the panel open. The ASSERT ends only this
// helper, not the calling test, which goes on to its own checks.
void AddGroup(LauncherWorld& w, const std::string& name) {
    w.Pick("GroupSelection", "Add a group");
    ASSERT_TRUE(w.Shown("GroupInputContainer"));
    w.Type("GroupInputField", name);
    w.Tap("GroupInputContainer/Panel/AddButton");
}

// The setup lambda keeps its own copies of both texts, so it does not depend on the parameters'
// lifetime. The launcher is built directly in the caller's variable, with no move in between.
LauncherWorld WithStored(std::string stored, std::string selected = {}) {
    return LauncherWorld([stored, selected](LauncherWorld& w) {
        w.prefs().SetString("stored_groups", stored);
        w.prefs().SetString("selected_group", selected);
    });
}

// Removes the selected group through the remove button and the confirmation; the removal gate
// in front of it is answered by calling what its right answer calls.
void RemoveSelected(LauncherWorld& w) {
    // The button shows only while a group is selected, so the caller must have stored a selection
    // that names a stored group.
    w.Tap("GroupDeleteButton");
    ASSERT_TRUE(w.Shown("GroupDeletionConfirmation"));
    w.Find("GroupSelection")->GetComponent<parents::GDD>()->RemoveGroup();
    w.world.Frame();
}

TEST(Groups, AFreshLauncherAsksWhoIsPlayingAndOffersOnlyTheAddEntry) {
    LauncherWorld w;
    EXPECT_EQ(Entries(w), (std::vector<std::string>{"Add a group"}));
    EXPECT_EQ(Selected(w), -1);
    EXPECT_EQ(w.TextOf("GroupSelection/Caption"), "Who is playing?");
    EXPECT_FALSE(w.Shown("GroupDeleteButton"));
    EXPECT_TRUE(w.Shown("EmailInputPopupButton"));
}

TEST(Groups, AddingStoresSelectsAndSwapsTheNewsletterButtonForTheRemoveButton) {
    LauncherWorld w;
    // The blanks around the name are typed on purpose: the entry and the caption below must come
    // out as plain "Bears".
    AddGroup(w, "  Bears ");
    EXPECT_FALSE(w.Shown("GroupInputContainer"));
    EXPECT_EQ(Entries(w), (std::vector<std::string>{"Add a group", "Bears"}));
    EXPECT_EQ(w.TextOf("GroupSelection/Caption"), "Bears");
    EXPECT_TRUE(w.Shown("GroupDeleteButton"));
    EXPECT_FALSE(w.Shown("EmailInputPopupButton"));
    AddGroup(w, "Owls");
    EXPECT_EQ(w.prefs().GetString("stored_groups"), "Bears;Owls");
    EXPECT_EQ(w.prefs().GetString("selected_group"), "Owls");
    EXPECT_TRUE(w.log.Contains(" --_-__   QUARN : Adding group called Owls"));
    EXPECT_EQ(w.log.Count("App event: {\"name\":\"Group added\""), 2u);
    EXPECT_EQ(w.LogCount("Analytics event: {\"name\":\"Group_added\"", 2), 2u);
    EXPECT_EQ(w.LogCount("Analytics event: {\"name\":\"Group_changed\"", 4), 4u);  // the add entry, then each new group
    // Written at once: a store read from the disk now sees both.
    engine::Preferences disk(w.prefs().file());
    EXPECT_EQ(disk.GetString("stored_groups"), "Bears;Owls");
    EXPECT_EQ(disk.GetString("selected_group"), "Owls");
}

TEST(Groups, BadNamesAreRefusedWithTheirNoticeAndChangeNothing) {
    struct Case {
        std::string typed;
        const char* notice;  // the notice shown, or none
    };
    // Each row is typed into a launcher that already holds "Bears". The reserved names are
    // compared after trimming and without regard to case, so " who is PLAYING? " still collides
    // with the caption's question. Blank names are turned down without any notice.
    const Case cases[] = {
        {"bears", "DuplicateNotice"},   // differs only in letter case
        {"BEARS", "DuplicateNotice"},
        {"Owls;Cats", "SeparatorNotice"},
        {std::string(parents::GDD::kLongestName + 1, 'x'), "TooLongNotice"},
        {"Add a group", "ReservedNotice"},  // the list's own entry
        {" who is PLAYING? ", "ReservedNotice"},  // the caption's question, in any letter case
        {"   ", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto w = WithStored("Bears");
        AddGroup(w, c.typed);
        if (c.notice) {
            EXPECT_TRUE(w.Shown("GroupNameErrorPopup"));
            EXPECT_TRUE(w.Shown(std::string("GroupNameErrorPopup/Panel/") + c.notice));
            // Goes through all four notices and expects exactly the named one to show, so a notice
            // that comes up alongside it fails as well.
            for (const char* notice : {"SeparatorNotice", "DuplicateNotice", "TooLongNotice", "ReservedNotice"})
                EXPECT_EQ(w.Shown(std::string("GroupNameErrorPopup/Panel/") + notice), std::string(c.notice) == notice) << notice;
        } else {
            EXPECT_FALSE(w.Shown("GroupNameErrorPopup"));
        }
        EXPECT_EQ(w.prefs().GetString("stored_groups"), "Bears");
        // The add entry and "Bears", nothing more.
        EXPECT_EQ(Entries(w).size(), 2u);
    }
}

TEST(Groups, TheSeparatorNoticeShowsTheCharacterInQuotesWrittenOnlyOnce) {
    LauncherWorld w;
    AddGroup(w, "a;b");
    EXPECT_EQ(w.TextOf("SeparatorNotice/Character"), "\";\"");
    w.Tap("GroupNameErrorPopup/Panel/GotItButton");
    EXPECT_FALSE(w.Shown("GroupNameErrorPopup"));
    // Marks the text so that a second write would be noticed. The field still holds "a;b", so
    // pressing Add again is refused for the same reason, and the mark must survive the notice's
    // return.
    w.Find("SeparatorNotice/Character")->GetComponent<engine::Text>()->text = "changed";
    w.Tap("GroupInputContainer/Panel/AddButton");
    EXPECT_TRUE(w.Shown("SeparatorNotice"));
    EXPECT_EQ(w.TextOf("SeparatorNotice/Character"), "changed");
}

TEST(Groups, TheDuplicateCheckReadsTheStoredTextNotTheEntries) {
    LauncherWorld w;
    AddGroup(w, "Bears");
    // Now the entries list Bears while the store says Owls. Adding "Owls" is refused although no
    // entry has that name, and adding "Bears" works although an entry does, which gives
    // "Owls;Bears".
    w.prefs().SetString("stored_groups", "Owls");  // changed behind the drop-down's back
    AddGroup(w, "Owls");
    EXPECT_TRUE(w.Shown("DuplicateNotice"));
    w.Tap("GroupNameErrorPopup/Panel/GotItButton");
    // The panel stays open with the refused name; the name is typed anew.
    w.Find("GroupInputField")->GetComponent<engine::InputField>()->SetText("");
    w.Type("GroupInputField", "Bears");
    w.Tap("GroupInputContainer/Panel/AddButton");
    EXPECT_FALSE(w.Shown("GroupNameErrorPopup"));
    EXPECT_EQ(w.prefs().GetString("stored_groups"), "Owls;Bears");
}

TEST(Groups, ANameLongerThanTheLimitIsRefusedWithTheLimitNotCut) {
    LauncherWorld w;
    AddGroup(w, std::string(40, 'x'));
    EXPECT_TRUE(w.Shown("TooLongNotice"));
    EXPECT_EQ(w.TextOf("TooLongNotice/Text"), "A group name can have at most 24 letters.");
    EXPECT_EQ(w.prefs().GetString("stored_groups"), "");
    // The whole name stays in the field to be shortened; one of the longest length is taken.
    EXPECT_EQ(w.Find("GroupInputField")->GetComponent<engine::InputField>()->text(), std::string(40, 'x'));
    w.Tap("GroupNameErrorPopup/Panel/GotItButton");
    w.Find("GroupInputField")->GetComponent<engine::InputField>()->SetText("");
    // Four of the letters take two bytes each in UTF-8, which makes 28 bytes. A limit that counted
    // bytes would refuse this name; one that counts characters takes it at exactly 24.
    const std::string longest = "Ääkköset ja pitkä nimi 2";  // 24 characters, more bytes
    w.Type("GroupInputField", longest);
    w.Tap("GroupInputContainer/Panel/AddButton");
    EXPECT_EQ(w.prefs().GetString("stored_groups"), longest);
}

TEST(Groups, CancelClearsTheSelectionAndHidesThePanel) {
    auto w = WithStored("Bears;Owls", "Owls");
    w.Pick("GroupSelection", "Add a group");
    // Counted after the add entry was picked, so whatever that pick logs is left out and only the
    // cancel can raise the number.
    const auto changes = w.log.Count("App event: {\"name\":\"Group changed\"");
    w.Tap("GroupInputContainer/Panel/CancelButton");
    EXPECT_EQ(w.log.Count("App event: {\"name\":\"Group changed\""), changes) << "clearing the selection is no change of group";
    EXPECT_FALSE(w.Shown("GroupInputContainer"));
    EXPECT_EQ(Selected(w), -1);
    EXPECT_EQ(w.TextOf("GroupSelection/Caption"), "Who is playing?");
    EXPECT_EQ(w.prefs().GetString("selected_group"), "");
    EXPECT_FALSE(w.Shown("GroupDeleteButton"));
    EXPECT_TRUE(w.Shown("EmailInputPopupButton"));
}

// The removal table: what is stored before, which entry is selected, what is stored after,
// what is selected then, and the lines logged.
TEST(Groups, RemovalTable) {
    struct Case {
        std::string stored;
        std::string selected;
        std::string storedAfter;
        std::string selectedAfter;
        // Lines that must appear somewhere in the log; neither their order nor other lines matter.
        std::vector<std::string> lines;
    };
    // The selection moves to the first group left, not to a neighbour: taking Cats, index 3, out
    // of "Bears;Owls;Cats" selects Bears, and taking Bears out selects Owls. An empty
    // selectedAfter means that the row does not check the selection.
    const Case cases[] = {
        {"Bears", "Bears", "", "",
         {"Quarn GDD: Currently selected member index is 1", "Quarn GDD: Group Bears should be now removed from the list",
          "Quarn GDD: NewGroupList is ", "Quarn GDD: selected_group is empty"}},
        {"Bears;Owls;Cats", "Bears", "Owls;Cats", "Owls",
         {"Quarn GDD: NewGroupList is Owls;Cats", "Quarn GDD: current selection is Owls."}},
        {"Bears;Owls;Cats", "Cats", "Bears;Owls", "Bears",
         {"Quarn GDD: Currently selected member index is 3", "Quarn GDD: current selection is Bears."}},
        // An empty part at the front disappears when the list is joined again.
        {";Bears;Owls", "Owls", "Bears", "", {"Quarn GDD: NewGroupList is Bears"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored + " without " + c.selected);
        auto w = WithStored(c.stored, c.selected);
        RemoveSelected(w);
        EXPECT_FALSE(w.Shown("GroupDeletionConfirmation"));
        EXPECT_EQ(w.prefs().GetString("stored_groups"), c.storedAfter);
        // Opened right after the removal, with no save asked for by the test, so the removal
        // itself must have written the file.
        engine::Preferences disk(w.prefs().file());
        EXPECT_EQ(disk.GetString("stored_groups"), c.storedAfter);
        for (const auto& line : c.lines) EXPECT_TRUE(w.log.Contains(line)) << line;
        EXPECT_EQ(w.LogCount("Analytics event: {\"name\":\"Group_deleted\"", 1), 1u);
        EXPECT_EQ(w.log.Count("App event: {\"name\":\"Group deleted\""), 1u);
        // The first row's empty selection is covered by its expected log line and by the next
        // test.
        if (!c.selectedAfter.empty()) {
            EXPECT_EQ(w.prefs().GetString("selected_group"), c.selectedAfter);
            EXPECT_EQ(w.TextOf("GroupSelection/Caption"), c.selectedAfter);
        }
    }
}

TEST(Groups, RemovingTheOnlyGroupBringsTheNewsletterButtonBack) {
    // The same removal as the table's first row, looked at from the screen: the two buttons trade
    // places again, and the selection is stored as empty.
    auto w = WithStored("Bears", "Bears");
    EXPECT_TRUE(w.Shown("GroupDeleteButton"));
    RemoveSelected(w);
    EXPECT_EQ(Entries(w), (std::vector<std::string>{"Add a group"}));
    EXPECT_EQ(w.prefs().GetString("selected_group"), "");
    EXPECT_FALSE(w.Shown("GroupDeleteButton"));
    EXPECT_TRUE(w.Shown("EmailInputPopupButton"));
}

TEST(Groups, TheNewsletterButtonStaysAwayOnceSubscribed) {
    auto w = LauncherWorld([](LauncherWorld& world) {
        world.prefs().SetString("stored_groups", "Bears");
        world.prefs().SetString("selected_group", "Bears");
        // The only difference from the test before. WithStored sets just the two group values, so
        // the setup is written out here.
        world.prefs().SetInt("NewsletterSubscription", 1);
    });
    RemoveSelected(w);
    EXPECT_FALSE(w.Shown("GroupDeleteButton"));
    EXPECT_FALSE(w.Shown("EmailInputPopupButton"));
}

TEST(Groups, RemovalMatchesNamesExactlyAndNeedsAStoredSelection) {
    // A stored name that differs in letter case from the selected entry stays.
    auto w = WithStored("Bears;bears", "bears");
    // The add panel would refuse this pair as duplicates, but a stored list may hold it. Comparing
    // without case here would take out both names, or the wrong one.
    RemoveSelected(w);
    EXPECT_EQ(w.prefs().GetString("stored_groups"), "Bears");

    auto nothing = WithStored("Bears");
    // Called directly because without a selection there is no remove button to tap. It has to
    // report that and leave both the store and the entries alone.
    nothing.Find("GroupSelection")->GetComponent<parents::GDD>()->RemoveGroup();
    EXPECT_TRUE(nothing.log.Contains("Quarn GDD: No group to delete!"));
    EXPECT_EQ(nothing.prefs().GetString("stored_groups"), "Bears");
    EXPECT_EQ(Entries(nothing).size(), 2u);
}

TEST(Groups, AnEmptyStoredPartIsAnEmptyEntry) {
    // The empty part keeps its place, so an entry's index is still its position among the stored
    // parts plus one: Owls is the third part and entry 3.
    auto w = WithStored("Bears;;Owls");
    EXPECT_EQ(Entries(w), (std::vector<std::string>{"Add a group", "Bears", "", "Owls"}));
}

TEST(Groups, TheSelectionSurvivesARestartWhileItNamesAStoredGroup) {
    LauncherWorld w;
    AddGroup(w, "Bears");
    AddGroup(w, "Owls");
    // Owls is selected by its own add, so this pick makes the selection differ from the last group
    // added. Index 1 after the restart can then only come from the stored choice.
    w.Pick("GroupSelection", "Bears");
    w.Restart();
    EXPECT_EQ(Selected(w), 1);
    EXPECT_EQ(w.TextOf("GroupSelection/Caption"), "Bears");
    EXPECT_TRUE(w.Shown("GroupDeleteButton"));

    // A selection that names no stored group is cleared.
    w.Restart([](LauncherWorld& world) { world.prefs().SetString("selected_group", "Cats"); });
    // "Cats" was written to the store just before this start, so both the index and the stored
    // value must have been reset while the launcher came up.
    EXPECT_EQ(Selected(w), -1);
    EXPECT_EQ(w.prefs().GetString("selected_group"), "");
}

TEST(Groups, AnAddIsOnTheDiskBeforeAnythingElseRuns) {
    LauncherWorld w;
    AddGroup(w, "Bears");
    // The process ends without quitting: nothing more is written.
    w.world.Restart();
    // Read through the new world's path, after the old one is gone. Had the add only changed
    // memory, both values would be missing here.
    engine::Preferences disk(w.world->preferences().file());
    EXPECT_EQ(disk.GetString("stored_groups"), "Bears");
    EXPECT_EQ(disk.GetString("selected_group"), "Bears");
}

TEST(Groups, TheGroupLabelShowsTheCurrentGroupAfterAResume) {
    LauncherWorld w;
    auto& object = w.world->CreateObject("GroupLabel", w.Find("Canvas"));
    auto& prefs = object.AddComponent<parents::sharedPrefs>();
    auto& label = object.AddComponent<engine::Text>();
    // The label lies on the launcher's canvas, and as a raycast target it could catch the taps
    // that AddGroup makes on the widgets there.
    label.raycastTarget = false;
    auto& shower = object.AddComponent<parents::showGroupText>();
    // Both references are set before the first frame, after which the label already has to show
    // its placeholder for no group.
    shower._sharedPrefs = &prefs;
    shower.groupText = &label;
    w.world.Frame();
    EXPECT_EQ(label.text, "???");
    AddGroup(w, "Bears");
    // The pair plays the app going to the background and coming back. The label is read only after
    // the second call, so the test demands the new name after a resume and no earlier.
    w.world->SendPause(true);
    w.world->SendPause(false);
    EXPECT_EQ(label.text, "Bears");
}

TEST(GroupList, SplitsEveryPartAndJoinsWithoutLeadingEmptyParts) {
    // An empty text gives no parts at all, not one empty part; otherwise a fresh launcher would
    // list a nameless group.
    EXPECT_TRUE(parents::SplitGroups("", ';').empty());
    // A separator at the end opens one more, empty part, so three separators give four parts.
    EXPECT_EQ(parents::SplitGroups("a;;b;", ';'), (std::vector<std::string>{"a", "", "b", ""}));
    // Only the empty parts before the first name are dropped, so splitting and joining does not
    // always give the same text back: ";Bears" becomes "Bears", while "a;;b" stays as it is.
    EXPECT_EQ(parents::JoinGroups({"", "", "a", "", "b"}, ';'), "a;;b");
    // Tabs and line ends count as blanks at either end; the blank inside the name stays.
    EXPECT_EQ(parents::TrimBlanks(" \t a b \n"), "a b");
}

}  // namespace
}  // namespace launcher_tests
