/*
 * Keeps one builder per path: registering a path again replaces its builder, and an unknown path
 * gives null.
 */
#include "engine/scene/Templates.h"

namespace engine {

void Templates::Register(std::string path, TemplateBuilder builder) {
    builders_.insert_or_assign(std::move(path), std::move(builder));
}

const TemplateBuilder* Templates::Find(std::string_view path) const {
    const auto it = builders_.find(path);
    return it == builders_.end() ? nullptr : &it->second;
}

}  // namespace engine
