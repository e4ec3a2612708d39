#pragma once
// One tile of the launcher: the app's name and either its play button (installed) or its
// install button (not installed). A tile whose app is not offered in the current language
// ("AVAILABLE_" + id is not exactly "YES") hides itself. The tile follows installs and removals:
// it checks again every 0.2 s (the first time 1 s after start), whenever the parents' area is
// locked or unlocked, and when the app comes back from a pause.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace parents {

class buttonVisibility : public engine::Component {
public:
    static constexpr double kFirstCheck = 1.0;
    static constexpr double kCheckInterval = 0.2;

    engine::Ref<engine::Button> Play;
    engine::Ref<engine::Button> Install;
    engine::Ref<engine::Text> gameLabel;
    std::string gameId;
    static inline engine::Ref<buttonVisibility> Instance;
    bool _gameInstalled = false;
    bool _parentUnLocked = true;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void SetButtonVisibility();
    const std::string& getGameID() const { return gameId; }

protected:
    bool checkLocaleAvailability() const;
    void setGameLabel();
    virtual bool GameIsInstalled();
    bool PackageHasIntent(const std::string& id);
    void UpdateInterval();

private:
    engine::Routine CheckEveryInterval();
};

}  // namespace parents
