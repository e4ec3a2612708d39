#pragma once
// What a child would see as a broken screen, found from the object tree: a control (a button a
// finger can reach, or a shown text) that reaches past the screen's edge, two controls that
// overlap, or a text lying on a button it does not belong to. Used by the screen-shape tests
// and the screen tour (app --tour), at every stop.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// One line per fault, naming the objects by their paths; empty when the screen is whole.
std::vector<std::string> LayoutFaults(engine::Engine& engine);

}  // namespace app
