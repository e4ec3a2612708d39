#pragma once
// The launcher screen's back key (Escape, the Android back key), handled once per press for
// the whole screen:
//   a popup is shown   the topmost one closes (its own close operation); GameData.isPopup clears
//   none, isPopup set  isPopup clears and the app stays
//   neither            the press is left to the platform: the back key leaves the app at the
//                      end of the frame (EventSystem::backKeyLeavesApp, which this screen keeps on)
// A press that closed or cleared something is used up (UseBackKey), so the app stays and no
// component that polls the key acts on it a second time; the witnesses hear of it instead (the
// rate prompt records it). A press left to the platform every poller sees itself.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Event.h"

#include <functional>
#include <vector>

namespace parents {

class BackKeyDispatcher : public engine::Component {
public:
    // A popup the back key closes while it is shown.
    void AddPopup(engine::GameObject& popup, std::function<void()> close);
    // Told of every press this dispatcher uses up, after the popups.
    void AddWitness(std::function<void()> heard);

    void Awake() override;
    void OnDestroy() override;

private:
    struct Popup {
        engine::Ref<engine::GameObject> object;
        std::function<void()> close;
    };
    void OnBackKey();
    Popup* TopmostShown();

    std::vector<Popup> popups_;
    std::vector<std::function<void()>> witnesses_;
    engine::ListenerId listener_;
};

}  // namespace parents
