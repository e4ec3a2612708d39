#pragma once
// A label that shows the current group's name, or "???" while there is none; read at start and
// whenever the app comes back from a pause.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "parents/groups/sharedPrefs.h"

#include <string>

namespace parents {

class showGroupText : public engine::Component {
public:
    std::string group;
    engine::Ref<engine::Text> groupText;
    engine::Ref<sharedPrefs> _sharedPrefs;

    void Start() override { Show(); }
    void OnApplicationPause(bool paused) override {
        if (!paused) Show();
    }

private:
    void Show();
};

}  // namespace parents
