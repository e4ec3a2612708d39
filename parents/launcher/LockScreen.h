#pragma once
// The lock of the launcher screen's grown-up controls (player groups, newsletter). The screen
// starts locked: the controls are hidden and untouchable, and the unlock button opens the unlock
// gate (CalculatorPopUp), whose right answer unlocks the parents' area. The lock button locks it
// again. The component follows GameData's flag every frame, whoever changes it.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <string_view>

namespace parents {

class LockScreen : public engine::Component {
public:
    engine::Ref<engine::Button> lockButton;
    engine::Ref<engine::Button> unlockButton;
    // The grown-up controls the lock hides.
    engine::Ref<engine::CanvasGroup> _parentsArea;
    static inline engine::Ref<LockScreen> Instance;

    void Awake() override;
    void Update() override { Show(); }
    void Lock();

private:
    void Show();
};

}  // namespace parents
