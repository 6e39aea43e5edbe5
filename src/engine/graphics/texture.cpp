/*
 * Keeps the pixel buffer at exactly width times height times four bytes, with both sides at least
 * 1.
 */
#include "engine/graphics/texture.h"

#include <algorithm>

namespace engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : _width(std::max(width, 1))
    , _height(std::max(height, 1))
    , _pixels(std::move(rgba)) {
    // Short input is padded with zeros and long input cut: 2 by 2 holds 16 bytes.
    _pixels.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 0);
}

void Texture::Resize(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 0);
    MarkChanged();
}

} // namespace engine
