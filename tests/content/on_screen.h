#pragma once

#include "engine/core/format.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

#include <glm/common.hpp>

#include <string>

/// Where things of the world show on the screen of the main camera.
namespace on_screen {

/// A rectangle of screen pixels from the lower left; `behind` when a part of it lies behind the eye.
struct ScreenBox {
    engine::Vec2 min{1e9f}, max{-1e9f};
    bool behind = false;

    [[nodiscard]] bool Inside(engine::Vec2 size) const {
        return !behind && min.x >= 0 && min.y >= 0 && max.x <= size.x && max.y <= size.y;
    }
    [[nodiscard]] bool Overlaps(const ScreenBox& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    [[nodiscard]] bool Holds(engine::Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    [[nodiscard]] engine::Vec2 Centre() const { return (min + max) / 2.0f; }
    [[nodiscard]] std::string Text() const {
        return engine::Format("{0:F0},{1:F0} to {2:F0},{3:F0}", min.x, min.y, max.x, max.y) +
               (behind ? " (behind)" : "");
    }
};

/// Where the corners of boxes show.
template <class Corners> ScreenBox OfCorners(Corners&& corners) {
    const engine::Camera& eye = *engine::Camera::Main();
    ScreenBox box;
    corners([&](engine::Vec3 corner) {
        const engine::Vec3 s = eye.WorldToScreenPoint(corner);
        box.behind = box.behind || s.z <= 0;
        box.min = glm::min(box.min, engine::Vec2(s));
        box.max = glm::max(box.max, engine::Vec2(s));
    });
    return box;
}

/// The eight corners of a box, each through `m`.
template <class Visit> void Corners(engine::Vec3 lo, engine::Vec3 hi, const engine::Mat4& m, Visit&& visit) {
    for (int i = 0; i < 8; ++i)
        visit(engine::Vec3(m * engine::Vec4((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z, 1)));
}

/// Where a world box shows.
inline ScreenBox Of(engine::Vec3 lo, engine::Vec3 hi) {
    return OfCorners([&](auto&& visit) { Corners(lo, hi, engine::Mat4(1), visit); });
}

/// Where the drawn parts of an object show: each mesh's own box as it is turned and placed.
inline ScreenBox Drawn(const engine::SceneObject& object) {
    return OfCorners([&](auto&& visit) {
        for (const auto& r : object.GetAllInChildren<engine::MeshRenderer>(false)) {
            if (!r->mesh) continue;
            const engine::Bounds b = r->mesh->GetBounds();
            Corners(b.min, b.max, r->GetTransform().LocalToWorld(), visit);
        }
    });
}

/// Where the drawn parts of an object show, to the pixel: every vertex of each mesh as it is turned
/// and placed, so that a part seen at a slant is not widened by the corners of its box.
inline ScreenBox Silhouette(const engine::SceneObject& object) {
    return OfCorners([&](auto&& visit) {
        for (const auto& r : object.GetAllInChildren<engine::MeshRenderer>(false)) {
            if (!r->mesh) continue;
            const engine::Mat4 m = r->GetTransform().LocalToWorld();
            for (const engine::Vertex& v : r->mesh->vertices)
                visit(engine::Vec3(m * engine::Vec4(v.position, 1)));
        }
    });
}

/// Where a collider shows.
inline ScreenBox Solid(const engine::Collider& collider) {
    const engine::Aabb b = collider.WorldBounds();
    return Of(b.min, b.max);
}

} // namespace on_screen
