#pragma once

#include <string>
#include <typeindex>

namespace engine {

/// The readable, namespace-qualified name of a type, as its source spells it.
std::string TypeName(std::type_index type);

} // namespace engine
