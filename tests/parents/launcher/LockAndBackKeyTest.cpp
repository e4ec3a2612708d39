// The launcher screen's lock, its gates and its back key: the grown-up controls stay locked
// until the unlock gate is answered, a removal goes through its gate, and one press of the back
// key does one thing.

#include "tests/parents/launcher/LauncherWorld.h"

#include "engine/ui/CanvasGroup.h"
#include "services/rating/RateMyApp.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace launcher_tests {
namespace {

LauncherWorld Locked() { return LauncherWorld({}, {}, false); }

bool ParentsAreaOpen(LauncherWorld& w) {
    auto* group = w.Find("ParentsArea")->GetComponent<engine::CanvasGroup>();
    return group->alpha > 0 && group->interactable && group->blocksRaycasts;
}

TEST(LockScreen, StartsLockedAndOnlyTheGateUnlocksIt) {
    auto w = Locked();
    EXPECT_FALSE(core::GameData::IsParentUnlocked());
    EXPECT_FALSE(ParentsAreaOpen(w));
    EXPECT_TRUE(w.Shown("UnlockButton"));
    EXPECT_FALSE(w.Shown("LockButton"));
    w.world.Seconds(1);
    EXPECT_FALSE(core::GameData::IsParentUnlocked());

    // A tap where the locked drop-down sits opens nothing.
    w.Tap("UnlockButton");
    ASSERT_TRUE(w.Shown("CalculatorPopUp"));
    EXPECT_TRUE(w.Shown("UnlockDarkener"));
    w.TapIn("CalculatorPopUp", "Close");
    EXPECT_FALSE(w.Shown("UnlockDarkener"));
    EXPECT_FALSE(core::GameData::IsParentUnlocked());

    w.Tap("UnlockButton");
    w.PassGate("CalculatorPopUp");
    EXPECT_TRUE(core::GameData::IsParentUnlocked());
    EXPECT_TRUE(ParentsAreaOpen(w));
    EXPECT_FALSE(w.Shown("UnlockDarkener"));
    EXPECT_TRUE(w.Shown("LockButton"));
    w.Tap("LockButton");
    EXPECT_FALSE(core::GameData::IsParentUnlocked());
    EXPECT_FALSE(ParentsAreaOpen(w));
}

TEST(LockScreen, LockedControlsTakeNoTouch) {
    auto w = Locked();
    testing_support::Tap(w.world, testing_support::ScreenOf(w.engine(), *w.Find("GroupSelection")));
    EXPECT_FALSE(w.Find("Dropdown List"));
}

// Every popup and gate lies over the lock button: its darkened layer takes the tap, so the
// button under it neither locks nor opens anything.
TEST(LockScreen, AnOpenPopupOrGateCoversTheLockButton) {
    struct Case {
        const char* popup;
        std::function<void(LauncherWorld&)> open;
    };
    const auto confirm = [](LauncherWorld& w) { w.Tap("GroupDeleteButton"); };
    const Case cases[] = {
        {"GroupInputContainer", [](LauncherWorld& w) { w.Pick("GroupSelection", "Add a group"); }},
        {"GroupDeletionConfirmation", confirm},
        {"GroupRemoveCalculator",
         [&](LauncherWorld& w) {
             confirm(w);
             w.Tap("GroupDeletionConfirmation/Panel/ConfirmButton");
         }},
        {"GroupNameErrorPopup",
         [](LauncherWorld& w) {
             w.Pick("GroupSelection", "Add a group");
             w.Type("GroupInputField", "a;b");
             w.Tap("GroupInputContainer/Panel/AddButton");
         }},
        {"AppRater",
         [](LauncherWorld& w) {
             w.engine().FindObjectOfType<services::RateMyApp>()->TogglePanel(true);
             w.world.Frame();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        LauncherWorld w([](LauncherWorld& world) {
            world.prefs().SetString("stored_groups", "Bears");
            world.prefs().SetString("selected_group", "Bears");
        });
        c.open(w);
        ASSERT_TRUE(w.Shown(c.popup));
        ASSERT_TRUE(w.Shown("LockButton"));
        w.Tap("LockButton");
        EXPECT_TRUE(core::GameData::IsParentUnlocked());
        EXPECT_TRUE(w.Shown(c.popup));
    }
    // The newsletter's gate and popup, where the remove button's place holds the newsletter button.
    LauncherWorld w;
    w.Tap("EmailInputPopupButton");
    ASSERT_TRUE(w.Shown("MailchimpCalculator"));
    w.Tap("LockButton");
    EXPECT_TRUE(core::GameData::IsParentUnlocked());
    w.PassGate("MailchimpCalculator");
    ASSERT_TRUE(w.Shown("EmailInputContainer"));
    w.Tap("LockButton");
    EXPECT_TRUE(core::GameData::IsParentUnlocked());
    EXPECT_TRUE(w.Shown("EmailInputContainer"));
}

// Locked, the unlock gate's darkener covers the unlock button: a second tap draws no new question.
TEST(LockScreen, TheOpenUnlockGateCoversTheUnlockButton) {
    auto w = Locked();
    w.Tap("UnlockButton");
    const std::string question = w.TextOf("CalculatorPopUp/Card/Face/Question");
    w.TapIn("CalculatorPopUp", "4");
    w.Tap("UnlockButton");
    EXPECT_EQ(w.TextOf("CalculatorPopUp/Card/Face/AnswerField/Answer"), "4");
    EXPECT_EQ(w.TextOf("CalculatorPopUp/Card/Face/Question"), question);
}

TEST(GroupRemoval, TheConfirmationOpensTheGateAndOnlyTheRightAnswerRemoves) {
    LauncherWorld w([](LauncherWorld& world) {
        world.prefs().SetString("stored_groups", "Bears;Owls");
        world.prefs().SetString("selected_group", "Owls");
    });
    w.Tap("GroupDeleteButton");
    EXPECT_EQ(w.TextOf("GroupDeletionConfirmation/Panel/GroupName"), "Owls");
    w.Tap("GroupDeletionConfirmation/Panel/ConfirmButton");
    ASSERT_TRUE(w.Shown("GroupRemoveCalculator"));
    w.BackKey();
    EXPECT_FALSE(w.Shown("GroupRemoveCalculator"));
    EXPECT_EQ(w.prefs().GetString("stored_groups"), "Bears;Owls");

    w.Tap("GroupDeletionConfirmation/Panel/ConfirmButton");
    w.PassGate("GroupRemoveCalculator");
    EXPECT_EQ(w.prefs().GetString("stored_groups"), "Bears");
    EXPECT_EQ(w.prefs().GetString("selected_group"), "Bears");
    EXPECT_FALSE(w.Shown("GroupDeletionConfirmation"));
}

TEST(BackKey, ClosesTheTopmostPopupFirstAndQuitsOnlyWhenNothingIsOpen) {
    LauncherWorld w([](LauncherWorld& world) {
        world.prefs().SetString("stored_groups", "Bears");
        world.prefs().SetString("selected_group", "Bears");
    });
    w.Tap("GroupDeleteButton");
    w.Tap("GroupDeletionConfirmation/Panel/ConfirmButton");
    ASSERT_TRUE(w.Shown("GroupRemoveCalculator"));
    w.BackKey();  // the gate, over the confirmation
    EXPECT_FALSE(w.Shown("GroupRemoveCalculator"));
    EXPECT_TRUE(w.Shown("GroupDeletionConfirmation"));
    EXPECT_FALSE(w.world->quitting());
    w.BackKey();  // the confirmation
    EXPECT_FALSE(w.Shown("GroupDeletionConfirmation"));
    EXPECT_FALSE(w.world->quitting());
    EXPECT_EQ(w.log.Count("The back key leaves the app"), 0u);
    w.BackKey();  // nothing open: the app quits
    EXPECT_TRUE(w.world->quitting());
    EXPECT_EQ(w.log.Count("The back key leaves the app"), 1u);
}

TEST(BackKey, APopupFlagLeftSetIsClearedBeforeTheAppQuits) {
    LauncherWorld w;
    core::GameData::SetIsPopup(true);
    w.BackKey();
    EXPECT_FALSE(w.world->quitting());
    EXPECT_FALSE(core::GameData::GetIsPopup());
    EXPECT_EQ(w.prefs().GetInt("AppRated"), 1);  // the rate prompt heard of the press
    w.prefs().SetInt("AppRated", 0);
    w.BackKey();
    EXPECT_TRUE(w.world->quitting());
    EXPECT_EQ(w.prefs().GetInt("AppRated"), 1);  // and of the one that ends the app, itself
}

}  // namespace
}  // namespace launcher_tests
