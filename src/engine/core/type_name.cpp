/*
 * Turns a type's runtime name into readable text with the C++ ABI demangler, and falls back to the
 * raw name when demangling fails.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <cxxabi.h>

namespace engine {

std::string TypeName(std::type_index type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    std::free(name); // NOLINT(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory): the demangler's buffer
    return result;
}

} // namespace engine
