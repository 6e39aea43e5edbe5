#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/sprite.h"
#include "game/floor/i_tapable.h"
#include "game/player/blocking_screens.h"
#include "game/screens/base_ui.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class Button;
class Graphic;
class Image;
class Text;
} // namespace engine

/// The day's summary: shoppers, the share of happy shoppers and the takings, the first two marked
/// up or down against the previous summary. Its button starts the next day.
class DayEndUI final : public BaseUI, public IMovementBlockingScreen, public ITapBlockingScreen {
public:
    engine::Ref<engine::Text> _dayEndText;
    engine::Ref<engine::Text> _customersAmount;
    engine::Ref<engine::Image> _customersAmountArrow;
    engine::Ref<engine::Text> _joyLevel;
    engine::Ref<engine::Image> _joyLevelArrow;
    engine::Ref<engine::Text> _revenue;
    engine::Ref<engine::Button> _nextLevelButton;
    /// Index 0: lower than the previous summary; index 1: not lower.
    std::array<engine::Color, 2> counterColors{engine::Color::Hex("#C93B32"), engine::Color::Hex("#2F8A32")};
    std::array<std::optional<engine::Sprite>, 2> arrows;
    /// The pills behind the arrows, tinted by the same index.
    std::array<engine::Color, 2> pillColors{engine::Color::Hex("#FFDFD6"), engine::Color::Hex("#DDF5CC")};
    engine::Ref<engine::Graphic> _customersPill, _joyPill;

    /// Fills the summary; `payedCustomers` is not shown. Compares with the previous summary's
    /// figures and keeps these for the next one, in memory and in the saved record.
    void GenerateResult(int customersAmount, int payedCustomers, int enjoyedCustomersPercent, float revenue);

    [[nodiscard]] int LastCustomersCount() const { return lastCustomersCount; }
    [[nodiscard]] int LastEnjoyedCustomersPercent() const { return lastEnjoyedCustomersPercent; }
    /// The takings as shown: two decimals, no currency sign.
    [[nodiscard]] static std::string RevenueText(float revenue);

protected:
    void OnFirstFrame() override;
    void OnFocus(bool hasFocus) override;

private:
    void LoadSaved();
    void SaveFigures();
    void NextDay();
    void Mark(bool up, const engine::Ref<engine::Text>& text, const engine::Ref<engine::Image>& arrow,
              const engine::Ref<engine::Graphic>& pill) const;

    int lastCustomersCount = 0;
    int lastEnjoyedCustomersPercent = 0;
    bool _savedLoaded = false;
};
