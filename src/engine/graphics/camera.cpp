/*
 * Converts points between world, viewport (0..1) and screen pixels, builds the camera's matrices
 * and frustum planes, and tests bounds against those planes. World to viewport goes through the
 * two matrices and viewport to screen through PixelRect; the way back undoes each step, and z
 * stays the distance in front of the camera throughout. Render draws nothing itself: it queues the
 * camera in one static list, which the graphics module works through and empties in its drawing
 * step.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/graphics_module.h"
#include "engine/graphics/render_registry.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

float Plane::SignedDistance(Vec3 p) const { return glm::dot(normal, p) + distance; }

void Camera::OnEnable() { RenderRegistry<Camera>::Add(this); }
void Camera::OnDisable() { RenderRegistry<Camera>::Remove(this); }

Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* c : RenderRegistry<Camera>::Enabled()) {
        if (!c->IsActiveAndEnabled()) continue;
        // A tagged camera wins at once, even one that draws into a texture; only the fallback
        // below leaves texture cameras out.
        if (c->Owner().CompareTag("MainCamera")) return c;
        if (!c->targetTexture && (!best || c->depth < best->depth)) best = c;
    }
    return best;
}

Vec2 Camera::TargetSize() const {
    if (targetTexture) return {static_cast<float>(targetTexture->Width()), static_cast<float>(targetTexture->Height())};
    return GraphicsModule::CurrentScreenSize();
}

Rect Camera::PixelRect() const {
    const Vec2 size = TargetSize();
    // A viewportRect of (0, 0.5, 1, 0.5) on a 1080 x 2340 target gives (0, 1170, 1080, 1170), the
    // upper half.
    return {viewportRect.x * size.x, viewportRect.y * size.y, viewportRect.width * size.x,
            viewportRect.height * size.y};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Mat4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // Only position and rotation go in, so scaling the object does not stretch the view.
    // ViewportToWorldPoint leaves scale out too and must stay in step with this.
    const Mat4 cameraToWorld = glm::translate(Mat4(1), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(cameraToWorld);
}

Mat4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize;
        // A half height of 5 at aspect 0.5 gives a half width of 2.5: a view 5 metres wide and 10
        // high.
        const float w = h * Aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 viewPoint = WorldToCameraMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * viewPoint;
    // In perspective, w is 0 in the plane of the camera; the tiny value keeps the division
    // defined. Points behind the camera have negative w, so their x and y come out mirrored and
    // only a negative z tells them apart.
    const float w = std::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, viewPoint.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    const Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    const Rect r = PixelRect();
    // A viewport without width or height gives 0 on that axis instead of dividing by zero.
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const float nx = viewport.x * 2 - 1;
    const float ny = viewport.y * 2 - 1;
    Vec3 local;
    if (orthographic) {
        local = {nx * orthographicSize * Aspect(), ny * orthographicSize, viewport.z};
    } else {
        // Half the view's height at distance 1, which grows in step with z. With a field of view
        // of 90 degrees it is 1, so at z = 2 the top edge lies 2 metres above the axis.
        const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
        local = {nx * halfHeight * Aspect() * viewport.z, ny * halfHeight * viewport.z, viewport.z};
    }
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    // Rays start on the near plane, not at the eye. In perspective nearClip must be above 0, or
    // this point would equal the eye and the direction could not be normalized.
    const Vec3 nearPoint = ViewportToWorldPoint(Vec3(viewport, nearClip));
    if (orthographic) return {nearPoint, GetTransform().Forward()};
    const Vec3 eye = GetTransform().Position();
    return {nearPoint, glm::normalize(nearPoint - eye)};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay(Vec2(ScreenToViewportPoint(Vec3(screen, 0))));
}

std::array<Plane, 6> Camera::FrustumPlanes() const {
    // Rows of the view-projection matrix give the planes (clip-space -w <= x, y, z <= w).
    const Mat4 m = ProjectionMatrix() * WorldToCameraMatrix();
    // glm indexes matrices as m[column][row], so each row is gathered across the four columns.
    const Vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const Vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const Vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // A point is inside on the left when x >= -w, that is (r3 + r0) · p >= 0, and on the right
    // when (r3 - r0) · p >= 0; the y and z pairs follow the same pattern.
    const Vec4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        const Vec3 n(raw[i]);
        const float len = glm::length(n);
        // Dividing by the normal's length turns SignedDistance into metres, which BoundsInPlanes
        // needs to compare it with the size of a box.
        planes[static_cast<std::size_t>(i)] = {n / len, raw[i].w / len};
    }
    return planes;
}

bool Camera::IsVisible(Vec3 worldPoint) const {
    for (const Plane& p : FrustumPlanes()) {
        if (p.SignedDistance(worldPoint) < 0) return false;
    }
    return true;
}

bool Camera::IsVisible(const Bounds& worldBounds) const { return BoundsInPlanes(worldBounds, FrustumPlanes()); }

std::vector<Camera*>& Camera::RenderRequests() {
    static std::vector<Camera*> requests;
    return requests;
}

void Camera::Render() {
    if (!targetTexture) return;
    auto& requests = RenderRequests();
    // A camera asked several times before the drawing step is queued, and so drawn, once.
    if (std::find(requests.begin(), requests.end(), this) == requests.end()) requests.push_back(this);
}

// The request list holds plain pointers, so a destroyed camera has to leave it before the next
// drawing step. Disabling a camera keeps its request.
void Camera::OnDestroy() {
    auto& requests = RenderRequests();
    requests.erase(std::remove(requests.begin(), requests.end(), this), requests.end());
}

Bounds TransformBounds(const Bounds& local, const Mat4& model) {
    const Vec3 center = Vec3(model * Vec4(local.Center(), 1));
    const Vec3 half = local.Size() * 0.5f;
    // Each world axis sums the absolute share of the three local half sizes. A cube with half size
    // 0.5 turned 45 degrees about y gets about 0.71 in x and z, so the result encloses the turned
    // box but can be larger than its contents.
    Vec3 extent(0);
    for (int axis = 0; axis < 3; ++axis)
        extent += glm::abs(Vec3(model[axis])) * half[axis];
    return {center - extent, center + extent};
}

bool BoundsInPlanes(const Bounds& bounds, const std::array<Plane, 6>& planes) {
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    for (const Plane& p : planes) {
        // How far the box extends from its centre along the normal. It is rejected only when even
        // its innermost corner is behind the plane; a box outside near a frustum edge can still
        // pass.
        const float reach = glm::dot(glm::abs(p.normal), half);
        if (p.SignedDistance(center) < -reach) return false;
    }
    return true;
}

} // namespace engine
