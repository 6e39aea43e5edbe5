/*
 * Stores named four-float values in a flat list that is searched from the front. Setting
 * overwrites a matching entry in place, so a name occurs at most once and the first match is the
 * only one.
 */
#include "engine/graphics/shader_globals.h"

namespace engine {

void ShaderGlobals::SetVector(std::string_view name, Vec4 value) {
    for (Entry& e : _values) {
        if (e.name == name) {
            e.value = value;
            return;
        }
    }
    _values.push_back({std::string(name), value});
}

Vec4 ShaderGlobals::GetVector(std::string_view name, Vec4 fallback) const {
    for (const Entry& e : _values) {
        if (e.name == name) return e.value;
    }
    return fallback;
}

bool ShaderGlobals::Has(std::string_view name) const {
    for (const Entry& e : _values) {
        if (e.name == name) return true;
    }
    return false;
}

} // namespace engine
