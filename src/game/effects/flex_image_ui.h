#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"

#include <cstdint>
#include <vector>

class FlexImageHelperUI;

/// An image drawn as a grid of quads whose corners its helper moves, so that the picture
/// wobbles like jelly when it moves. It draws whatever grid it was last handed.
class FlexImageUI final : public engine::Image {
public:
    [[nodiscard]] FlexImageHelperUI* Helper() const { return _helper.Get(); }
    /// Takes a copy of the grid (world points, triangles, texture coordinates 0..1) and redraws.
    /// The copy reuses its storage, so a grid of the same size costs no allocation.
    void SetData(const std::vector<engine::Vec3>& points, const std::vector<std::uint32_t>& triangles,
                 const std::vector<engine::Vec2>& uv);

protected:
    void OnCreate() override;
    void OnPopulateMesh(engine::UiMesh& mesh, engine::Vec4 color) override;

private:
    engine::Ref<FlexImageHelperUI> _helper;
    std::vector<engine::Vec3> _currentPoints;
    std::vector<std::uint32_t> _currentTriangles;
    std::vector<engine::Vec2> _uv;
    engine::Vec4 _spriteUv{0, 0, 1, 1}; ///< The sprite's inner texture rectangle: x min, y min, x max, y max.
    engine::Vec2 _vertUv{0};
};
