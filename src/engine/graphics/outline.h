#pragma once

#include "engine/core/math.h"
#include "engine/graphics/render_device.h"
#include "engine/scene/component.h"

namespace engine {

/// Highlights the object's meshes (and, with `includeChildren`, those below it) with a rim of
/// constant screen width. Switch it with `SetEnabled`.
class Outline final : public Component {
public:
    Color color = Color::Hex("#FFF04D");
    float width = 6; ///< Pixels.
    OutlineMode mode = OutlineMode::Visible;
    bool includeChildren = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
