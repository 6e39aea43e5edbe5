#pragma once

#include "engine/core/ref.h"
#include "game/floor/i_tapable.h"
#include "game/player/blocking_screens.h"
#include "game/screens/base_ui.h"

#include <vector>

namespace engine {
class Button;
class GridLayoutGroup;
class Text;
} // namespace engine
class RewardRow;
struct LevelUpData;

/// Lists what the completed level unlocked, with the level number. Its OK button closes it and
/// announces the closing.
class LevelUpUI final : public BaseUI, public ITapBlockingScreen {
public:
    engine::Ref<engine::Text> _level;
    /// The parent of the rows.
    engine::Ref<engine::GridLayoutGroup> _layout;
    /// The row template, kept hidden; each unlock gets a copy.
    engine::Ref<RewardRow> _element;
    engine::Ref<engine::Button> _okButton;

    /// Replaces the rows with the unlocks of a level-table entry and shows the level number.
    void GenerateReward(const LevelUpData& data, int level);
    [[nodiscard]] const std::vector<engine::Ref<RewardRow>>& Rows() const { return _listElements; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void OkPressed();

    std::vector<engine::Ref<RewardRow>> _listElements;
};
