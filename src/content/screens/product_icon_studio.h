#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace engine {
class RenderTexture;
}

namespace content {

/// Draws every grocery's picture once, from its model, and keeps the pictures as the icons that
/// the products' view configs name ("apple", "banana", ...). Each grocery stands on a stage far
/// below the shop with its own camera drawing it into a texture; each stage is taken down once its
/// picture has been drawn (with no renderer, the stages wait for one).
class ProductIconStudio final : public engine::Component {
public:
    /// Pixels of a picture's side.
    static constexpr int SIZE = 256;
    /// The layer the stage stands on, seen only by its cameras.
    static constexpr int LAYER = 30;

    [[nodiscard]] bool StageUp() const { return !_stage.empty(); }

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    struct Stage {
        engine::Ref<engine::SceneObject> object;
        std::shared_ptr<engine::RenderTexture> picture;
    };
    std::vector<Stage> _stage;
};

} // namespace content
