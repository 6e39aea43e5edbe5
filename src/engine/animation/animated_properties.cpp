/*
 * Keeps one process-wide table from property names to their accessors.
 */
#include "engine/animation/animated_properties.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, AnimatedProperties::Accessor, std::less<>>& Table() {
    // Built on first use, so registration during static initialisation works too.
    static std::map<std::string, AnimatedProperties::Accessor, std::less<>> table;
    return table;
}
} // namespace

void AnimatedProperties::Register(std::string name, Accessor accessor) {
    // Replacing assigns in place, keeping pointers from Find valid.
    Table().insert_or_assign(std::move(name), std::move(accessor));
}

const AnimatedProperties::Accessor* AnimatedProperties::Find(std::string_view name) {
    const auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

} // namespace engine
