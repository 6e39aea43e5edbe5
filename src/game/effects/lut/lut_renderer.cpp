/*
 * Each frame rewrites one texture entry in a copy of the renderer's overrides, which preserves the
 * other entries.
 */
#include "game/effects/lut/lut_renderer.h"

#include "engine/graphics/mesh_renderer.h"

namespace Drovi::LUT {

void LUTRenderer::OnFrame() {
    if (!_renderer || !Asset) return;
    _block = _renderer->properties;
    _block.SetTexture(_property, Asset->LUT);
    _renderer->properties = _block;
}

} // namespace Drovi::LUT
