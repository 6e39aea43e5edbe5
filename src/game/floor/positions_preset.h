#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/framework/game_enums.h"

#include <vector>

/// The places of one product on one shelf; their number is the shelf's capacity for it.
class PositionsPreset final : public engine::Component {
public:
    void Setup(::ProductType type, std::vector<engine::Ref<engine::SceneObject>> positions) {
        _productType = type;
        _positions = std::move(positions);
    }
    [[nodiscard]] ::ProductType ProductType() const { return _productType; }
    [[nodiscard]] const std::vector<engine::Ref<engine::SceneObject>>& Positions() const { return _positions; }

private:
    ::ProductType _productType = ::ProductType::NoType;
    std::vector<engine::Ref<engine::SceneObject>> _positions;
};
