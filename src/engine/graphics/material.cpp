/*
 * Keeps overrides in two lists searched linearly by name; setting a name again replaces its entry,
 * so each list holds a name at most once.
 */
#include "engine/graphics/material.h"

namespace engine {

void PropertyBlock::SetVector(std::string_view name, Vec4 value) {
    for (auto& [key, v] : _values) {
        if (key == name) {
            v = value;
            return;
        }
    }
    _values.emplace_back(std::string(name), value);
}

void PropertyBlock::SetTexture(std::string_view name, TexturePtr texture) {
    for (auto& [key, t] : _textures) {
        if (key == name) {
            t = std::move(texture);
            return;
        }
    }
    _textures.emplace_back(std::string(name), std::move(texture));
}

// The pointer leads into the vector's storage: adding another name or calling `Clear` can leave it
// dangling, so use it at once.
const Vec4* PropertyBlock::FindVector(std::string_view name) const {
    for (const auto& [key, v] : _values) {
        if (key == name) return &v;
    }
    return nullptr;
}

const Texture* PropertyBlock::FindTexture(std::string_view name) const {
    for (const auto& [key, t] : _textures) {
        if (key == name) return t.get();
    }
    return nullptr;
}

} // namespace engine
