#pragma once

#include "engine/core/ref.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class SceneObject;
} // namespace engine

/// Renders a held object into a square texture with a camera of its own, for showing a 3D object
/// on a screen. The texture has the authored colour format and a depth buffer of 16 bits or more.
class RenderBox final : public engine::Component {
public:
    static constexpr int DEPTH_BITS = 16;

    engine::Ref<engine::Camera> _camera;
    /// The object under which shown objects are placed.
    engine::Ref<engine::SceneObject> _point;
    int _textureSize = 256; ///< Pixels per side.
    engine::RenderTexture::Format _textureFormat{};

    [[nodiscard]] bool Active() const { return _active; }
    void SetActive(bool active) { _active = active; }
    [[nodiscard]] const engine::RenderTexturePtr& Texture() const { return _texture; }

    /// Places the object under the point, keeping its local position.
    void SetObject(engine::SceneObject& object);
    /// Destroys every object under the point (at the end of the frame).
    void Clear();

protected:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    bool _active = true;
    engine::RenderTexturePtr _texture;
};
