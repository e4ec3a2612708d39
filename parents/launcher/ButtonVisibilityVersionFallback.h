#pragma once
// A tile for an app that exists under two package names (an older and a newer one): installed
// when either of them can be started.

#include "parents/launcher/buttonVisibility.h"

namespace parents {

class ButtonVisibilityVersionFallback : public buttonVisibility {
public:
    std::string fallbackID;
    static inline engine::Ref<ButtonVisibilityVersionFallback> Instance;

    void Awake() override {
        buttonVisibility::Awake();
        Instance = this;
    }

protected:
    bool GameIsInstalled() override { return PackageHasIntent(gameId) || PackageHasIntent(fallbackID); }
};

}  // namespace parents
