#pragma once
// Where the group label takes its text from: the current group ("selected_group").

#include "engine/scene/Component.h"

#include <string>

namespace parents {

class sharedPrefs : public engine::Component {
public:
    std::string getString() const;
};

}  // namespace parents
