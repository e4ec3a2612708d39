#pragma once
// The launcher screen's back key (Escape, the Android back key), handled once per press for
// the whole screen:
//   a popup is shown   the topmost one closes (its own close operation); GameData.isPopup clears
//   none, isPopup set  isPopup clears and the app stays
//   neither            the app quits
// Then every witness hears of the press (the rate prompt records it). The press is used up, so
// no component that polls the key acts on it a second time.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <functional>
#include <vector>

namespace parents {

class BackKeyDispatcher : public engine::Component {
public:
    // A popup the back key closes while it is shown.
    void AddPopup(engine::GameObject& popup, std::function<void()> close);
    // Told of every press, after the popups.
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
