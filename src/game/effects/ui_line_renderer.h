#pragma once

#include "engine/ui/graphic.h"

#include <glm/vec2.hpp>
#include <vector>

/// A thick polyline drawn as a UI graphic. Points are in grid units: the rect is divided into
/// `_gridSize` cells, and a point (x, y) lies x cells right of and y cells above the pivot.
/// Every segment has its own four vertices; consecutive pairs are joined, so the wedge between
/// two segments is filled too.
class UILineRenderer final : public engine::Graphic {
public:
    glm::ivec2 _gridSize{1, 1};
    std::vector<engine::Vec2> _points;
    float _thickness = 3; ///< Canvas units.

    /// Stores the points; the mesh is rebuilt the next time the graphic is (re-enabling does it).
    void SetPoints(std::vector<engine::Vec2> points) { _points = std::move(points); }
    /// The direction from one point to another on the screen, in degrees.
    [[nodiscard]] float GetAngle(engine::Vec2 from, engine::Vec2 to) const;

protected:
    void OnCreate() override { raycastTarget = false; }
    void OnPopulateMesh(engine::UiMesh& mesh, engine::Vec4 color) override;

private:
    void SideVertices(engine::UiMesh& mesh, engine::Vec2 point, float angle, engine::Vec4 color) const;

    float _width = 0, _height = 0;
    float _unitWidth = 0, _unitHeight = 0;
};
