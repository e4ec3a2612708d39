#pragma once
// App-wide flags shared by the gates, the popups and the launcher. They live as long as the
// process, start false and are never stored.
//
//   gate or popup opens    GameData::SetIsPopup(true)     (the gate clears it again on closing)
//   lock screen / gate     GameData::SetIsParentUnlocked(true)
//   launcher start-up      GameData::ToggleAppRaterCheck(true)   -> the rate prompt decides once

namespace core {

class GameData {
public:
    static void SetIsPopup(bool popup) { isPopup = popup; }
    static bool GetIsPopup() { return isPopup; }

    static bool IsParentUnlocked() { return isParentUnlocked_; }
    static void SetIsParentUnlocked(bool unlocked) { isParentUnlocked_ = unlocked; }

    static bool CheckAppRater() { return checkAppRater_; }
    static void ToggleAppRaterCheck(bool enableCheck) { checkAppRater_ = enableCheck; }

    // Back to the state of a fresh process (tests that start several apps in one process).
    static void Reset() { isPopup = isParentUnlocked_ = checkAppRater_ = false; }

    static inline bool isPopup = false;

private:
    static inline bool isParentUnlocked_ = false;
    static inline bool checkAppRater_ = false;
};

}  // namespace core
