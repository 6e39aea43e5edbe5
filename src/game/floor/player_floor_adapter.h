#pragma once

#include "game/floor/i_player.h"

/// The player character as the shop floor sees it. With no player in the level it carries
/// nothing and refuses every move.
class PlayerFloorAdapter final : public IPlayer {
public:
    [[nodiscard]] engine::Transform& PlayerTransform() const override;
    [[nodiscard]] bool HasContainer() const override;
    [[nodiscard]] engine::Ref<BoxContainer> Container() const override;
    [[nodiscard]] bool CanTakeContainer() const override;
    [[nodiscard]] bool IsContainerMoving() const override;
    void TakeContainer(BoxContainer& box) override;
    void PlaceBackTo(engine::Transform& place, std::function<void()> done) override;
    void DropContainer(engine::Transform& target) override;
    void MoveAndRotateTo(engine::Vec3 position, engine::Vec3 lookDirection, float duration) override;
    void HoldBoxLow(engine::Component& unit, bool low) override;
};
