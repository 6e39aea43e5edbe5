#pragma once

#include "engine/core/math.h"
#include "engine/graphics/texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Drovi::LUT {

/// One named entry of a look-up table's layout.
struct LUTTemplateElement {
    std::string Name;
    std::uint8_t Value = 0;
};

/// The layout of a look-up table: its named entries.
struct LUTTemplateAsset {
    std::vector<LUTTemplateElement> Elements;
};

/// One palette of a look-up table.
struct LUTColorAsset {
    std::vector<engine::Color> Values;
};

/// A colour look-up table: its layout, its palettes and the texture authored from them.
struct LUTAsset {
    std::shared_ptr<const LUTTemplateAsset> Template;
    std::vector<std::shared_ptr<const LUTColorAsset>> Colors;
    engine::TexturePtr LUT;
};

} // namespace Drovi::LUT
