#pragma once

#include "engine/core/math.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/render_device.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

#include <array>
#include <vector>

namespace engine {

/// A plane by its unit normal and distance: points p on it satisfy normal · p + distance = 0.
struct Plane {
    Vec3 normal{0, 1, 0};
    float distance = 0;
    [[nodiscard]] float SignedDistance(Vec3 p) const;
};

/// Looks at the scene from its object's transform and draws what its culling mask lets through,
/// into the screen or into a render texture. Screen points are pixels from the lower left of the
/// screen (or of the target texture), with z the distance in metres in front of the camera.
class Camera final : public Component {
public:
    float fieldOfView = 70; ///< Vertical, degrees.
    float nearClip = 0.15f; ///< Metres.
    float farClip = 100;    ///< Metres.
    bool orthographic = false;
    float orthographicSize = 5;    ///< Half the view's height in metres, when orthographic.
    Rect viewportRect{0, 0, 1, 1}; ///< Part of the target drawn into, 0..1.
    ClearMode clearMode = ClearMode::Sky;
    Color backgroundColor = Color::Rgb(0.19f, 0.3f, 0.47f);
    std::uint32_t cullingMask = Layers::All;
    float depth = 0;                ///< Cameras draw in increasing depth.
    RenderTexturePtr targetTexture; ///< Draws here instead of the screen when set.

    /// The enabled camera tagged "MainCamera", else the enabled screen camera of least depth; null when none.
    static Camera* Main();

    /// Size in pixels of what the camera draws into: its texture, or the screen.
    [[nodiscard]] Vec2 TargetSize() const;
    /// The viewport in pixels of the target.
    [[nodiscard]] Rect PixelRect() const;
    [[nodiscard]] float Aspect() const;

    [[nodiscard]] Mat4 WorldToCameraMatrix() const;
    [[nodiscard]] Mat4 ProjectionMatrix() const;

    [[nodiscard]] Vec3 WorldToScreenPoint(Vec3 world) const;
    /// `screen.z` is the distance in front of the camera.
    [[nodiscard]] Vec3 ScreenToWorldPoint(Vec3 screen) const;
    [[nodiscard]] Ray ScreenPointToRay(Vec2 screen) const;
    [[nodiscard]] Vec3 WorldToViewportPoint(Vec3 world) const;
    [[nodiscard]] Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    [[nodiscard]] Ray ViewportPointToRay(Vec2 viewport) const;
    [[nodiscard]] Vec3 ScreenToViewportPoint(Vec3 screen) const;
    [[nodiscard]] Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    /// Left, right, bottom, top, near, far; normals point into the view.
    [[nodiscard]] std::array<Plane, 6> FrustumPlanes() const;
    [[nodiscard]] bool IsVisible(Vec3 worldPoint) const;
    /// Whether world-space bounds touch the view.
    [[nodiscard]] bool IsVisible(const Bounds& worldBounds) const;

    /// Draws the camera once into its target texture in this frame's drawing step, whether or not
    /// it is enabled; without a target it does nothing.
    void Render();
    /// Cameras asked to `Render` since the last drawing step, in the order asked.
    static std::vector<Camera*>& RenderRequests();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

/// World bounds of local bounds placed by `model`.
Bounds TransformBounds(const Bounds& local, const Mat4& model);
/// Whether bounds lie at least partly on the inner side of every plane.
bool BoundsInPlanes(const Bounds& bounds, const std::array<Plane, 6>& planes);

} // namespace engine
