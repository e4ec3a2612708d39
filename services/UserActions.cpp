/*
 * Sends one user action to two event services. LogUserAction finds the action's row through
 * EventsOf, logs the app event if the row names one, and then logs the Firebase event, with or
 * without a parameter. The names live only in the constant table, so a new action needs an
 * enumerator and a row together.
 */
#include "services/UserActions.h"

#include "services/FacebookHandler.h"
#include "services/FirebaseHandler.h"

#include <algorithm>
#include <array>
#include <string>

namespace services {
namespace {

struct Row {
    UserAction action;
    UserActionEvents events;
};

// Rows are matched by their action, so their order is free. An empty appEvent, as for
// NewsletterSubscription, leaves Firebase as the only receiver.
constexpr std::array kTable{
    Row{UserAction::GroupChanged, {"Group changed", "", "Group_changed", "", false}},
    Row{UserAction::GroupAdded, {"Group added", "", "Group_added", "", false}},
    Row{UserAction::GroupDeleted, {"Group deleted", "", "Group_deleted", "", false}},
    Row{UserAction::NewsletterSubscription, {"", "", "Newsletter_subscription", "", false}},
    Row{UserAction::AppRaterClosed, {"AppRaterClosed", "", "AppRater_Closed", "", false}},
    Row{UserAction::AppRaterYesPressed, {"AppRaterYesPressed", "", "AppRater_Yes_Pressed", "", false}},
    Row{UserAction::AppRaterEmailSent, {"AppRaterEmailSent", "", "AppRater_Email_Sent", "", false}},
    Row{UserAction::GameLaunched, {"Game launched", "GameID", "Game_launched", "GameID", true}},
    Row{UserAction::GameInstalled, {"Game installed", "GameID", "Game_installed", "GameID", true}},
    Row{UserAction::DynamicAdPress, {"", "", "DynamicAdPress", "AdvertisedGame", false}},
};

}  // namespace

const UserActionEvents& EventsOf(UserAction action) {
    // The search result is dereferenced without a test for the end, so each enumerator must have a
    // row.
    return std::find_if(kTable.begin(), kTable.end(), [action](const Row& row) { return row.action == action; })->events;
}

void LogUserAction(UserAction action, std::string_view appId) {
    const auto& events = EventsOf(action);
    if (!events.appEvent.empty()) {
        EventParameters parameters;
        if (!events.appEventParameter.empty()) parameters.emplace_back(events.appEventParameter, appId);
        FacebookHandler::LogAppEventToFB(std::string(events.appEvent), 1, parameters);
    }
    if (events.firebaseParameter.empty()) {
        FirebaseHandler::LogCustomEvent(events.firebaseEvent);
        return;
    }
    std::string value(appId);
    // Only this copy is changed: "com.example.letters" goes out here as "com_example_letters",
    // while the app event has already taken the id with its dots.
    if (events.underscoresForDots) std::replace(value.begin(), value.end(), '.', '_');
    FirebaseHandler::LogCustomEvent(events.firebaseEvent, events.firebaseParameter, value);
}

}  // namespace services
