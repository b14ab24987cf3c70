/*
 * Calls the factory registered under a name and returns its entity, or null for an unknown name.
 */
#include "platform/kind_registry.hpp"

#include "platform/entity.hpp"

namespace quenbalo {

std::unique_ptr<Entity> KindRegistry::make(std::string_view name) const {
    const auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    return it->second();
}

}  // namespace quenbalo
