#pragma once

#include "engine/core/ref.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"
#include "game/effects/lut/lut_assets.h"

#include <memory>
#include <string>

namespace engine {
class MeshRenderer;
}

namespace Drovi::LUT {

/// Hands a look-up texture to a renderer's material every frame, through the renderer's own
/// property overrides so that the shared material stays as it is.
class LUTRenderer final : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> _renderer;
    /// The material's texture property that receives the table.
    std::string _property = "_LUT";
    std::shared_ptr<const LUTAsset> Asset;

protected:
    void OnFrame() override;

private:
    engine::PropertyBlock _block;
};

} // namespace Drovi::LUT
