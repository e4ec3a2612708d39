#pragma once
// A notice for the grown-up when a button's link has no address: every outside address is a
// setting, empty by default, so with default settings the progress page, the store page or the
// feedback mail cannot open. Instead of nothing visible happening, the screen says so and names
// the setting ("NO_ADDRESS_SET", "{0}" the setting's key). The notice is this component's object,
// drawn over the screen and hidden until told; it hides after kShownSeconds or when tapped.
//
//   ui::AddressNotice::Tell(engine, "statisticsUrl");   // the screen's notice, if it has one

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string_view>

namespace engine {
class Engine;
class Text;
}  // namespace engine

namespace ui {

class AddressNotice : public engine::Component {
public:
    static constexpr double kShownSeconds = 6;

    engine::Ref<engine::Text> _text;

    // Shows the notice of the current screen (a hidden one too) for the setting; false when the
    // screen has none.
    static bool Tell(engine::Engine& engine, std::string_view setting);

    void Show(std::string_view setting);
    void Hide();

    void Update() override;

private:
    double shownAt_ = 0;
};

}  // namespace ui
