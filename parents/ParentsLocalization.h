#pragma once
// The texts of a parents' screen, set once when the component is created, from the section of
// its game (ParentsButtons::game). The labels are found by object name among the screen's
// active objects: "AboutGameText", "QuarnText", "LikeTheAppText", "About", "Quarn" and, on the
// letters game's screen, "PhonicTextON" and "PhonicTextOFF". The about-us text ("Quarn") then
// starts hidden.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace parents {

class ParentsButtons;

class ParentsLocalization : public engine::Component {
public:
    engine::Ref<engine::Text> aboutGame;
    engine::Ref<engine::Text> aboutUs;
    engine::Ref<engine::Text> likeTheApp;
    engine::Ref<engine::Text> agContent;
    engine::Ref<engine::Text> auContent;
    engine::Ref<engine::Text> phonicON;
    engine::Ref<engine::Text> phonicOFF;
    engine::Ref<ParentsButtons> _buttonsScript;

    void Localize();

    void Awake() override { Localize(); }
};

}  // namespace parents
