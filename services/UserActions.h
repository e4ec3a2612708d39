#pragma once
// The user actions that are counted, and the events each one logs: an app event (value 1,
// through FacebookHandler) and a Firebase event (through FirebaseHandler), by one table.
//
//   LogUserAction(UserAction::GroupAdded);
//   LogUserAction(UserAction::GameLaunched, "com.example.letters");  // GameID; dots become _ for Firebase

#include <string_view>

namespace services {

enum class UserAction {
    GroupChanged,
    GroupAdded,
    GroupDeleted,
    NewsletterSubscription,
    AppRaterClosed,
    AppRaterYesPressed,
    AppRaterEmailSent,
    GameLaunched,
    GameInstalled,
    DynamicAdPress,
};

struct UserActionEvents {
    std::string_view appEvent;           // empty: no app event
    std::string_view appEventParameter;  // empty: none
    std::string_view firebaseEvent;
    std::string_view firebaseParameter;  // empty: none
    bool underscoresForDots = false;     // the Firebase parameter's value has "_" for every "."
};

const UserActionEvents& EventsOf(UserAction action);

// `appId` is the value of the action's parameter, where it has one.
void LogUserAction(UserAction action, std::string_view appId = {});

}  // namespace services
