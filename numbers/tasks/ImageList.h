#pragma once
// An ordered group of pictures prepared in a layout (the count task's groups of 3 to 9 food
// pictures); the images are also the group's children, in the same order.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

#include <vector>

namespace numbers {

class ImageList : public engine::Component {
public:
    // --- Layout configuration
    std::vector<engine::Ref<engine::Image>> images;

    const std::vector<engine::Ref<engine::Image>>& Images() const { return images; }
};

}  // namespace numbers
