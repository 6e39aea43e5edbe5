#pragma once

#include "engine/ui/image_decoder.h"

namespace platform {

/// Decodes SVG and PNG files with the SDL image library.
class SdlImageDecoder final : public engine::ImageDecoder {
public:
    engine::TexturePtr LoadSvg(const std::string& path, int width, int height) override;
    engine::TexturePtr LoadSvgData(std::string_view svg, int width, int height) override;
    engine::TexturePtr LoadPng(const std::string& path) override;
};

} // namespace platform
