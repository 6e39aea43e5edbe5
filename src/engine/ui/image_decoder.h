#pragma once

#include "engine/graphics/texture.h"

#include <string>
#include <string_view>

namespace engine {

/// Turns image files into textures; the platform provides it as a device. Textures come back with
/// rows bottom-up (v = 0 is the bottom row) and straight alpha. A file that cannot be read or
/// decoded gives null and a logged error.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    /// Renders an SVG at a pixel size; a size of 0 on one side keeps the picture's aspect, and 0 on
    /// both uses the picture's own size. Text, use, clip paths and filters are not drawn, and
    /// gradient stops need percentages.
    virtual TexturePtr LoadSvg(const std::string& path, int width, int height) = 0;
    virtual TexturePtr LoadSvgData(std::string_view svg, int width, int height) = 0;
    virtual TexturePtr LoadPng(const std::string& path) = 0;
};

} // namespace engine
