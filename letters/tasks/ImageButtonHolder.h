#pragma once
// An ordered set of picture buttons of a layout: a task gives option i to button i.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "letters/tasks/ImageButton.h"

#include <vector>

namespace letters {

class ImageButtonHolder : public engine::Component {
public:
    std::vector<engine::Ref<ImageButton>> imageButtons;  // layout configuration, in order

    const std::vector<engine::Ref<ImageButton>>& ImageButtons() const { return imageButtons; }
};

}  // namespace letters
