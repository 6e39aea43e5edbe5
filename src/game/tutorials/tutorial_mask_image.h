#pragma once

#include "engine/ui/graphic.h"

/// The focus overlay's full-screen dimmer: a plain rectangle drawn with the mask shader, which
/// leaves a round hole where the global mask properties put it.
class TutorialMaskImage final : public engine::Graphic {
public:
    [[nodiscard]] engine::Shader2D GetShader() const override { return engine::Shader2D::Mask; }
};
