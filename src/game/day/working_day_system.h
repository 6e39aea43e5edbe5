#pragma once

#include "engine/core/curve.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/component.h"
#include "game/floor/i_store_control.h"

#include <vector>

class CustomerSystem;
class SignBoard;
class GameConfig;
class ClockConfig;
class GameUI;
class TransitionUI;
namespace Core::Systems::SaveSystem {
class SaveSystem;
}

/// Runs one working day: restores it from the saved record, opens and closes the store, starts
/// the day clock at the first opening, watches for the closing hour and for the moment the day
/// can end, runs the end-of-day sequence, keeps the day's takings and moves the light and the
/// sky from morning to dusk.
class WorkingDaySystem final : public engine::Component, public IStoreControl {
public:
    /// The sky behind the glass, as its two gradient ends, at the opening hour and at closing.
    struct Skybox {
        engine::Color dayTop, dayBottom, duskTop, duskBottom;
    };

    Skybox skybox{engine::Color::Hex("#9ADBFF"), engine::Color::Hex("#FFF1D6"), engine::Color::Hex("#6E5BB8"),
                  engine::Color::Hex("#FFB27A")};
    /// The scene's light at the opening hour and at dusk; the curves below blend between them.
    engine::Lighting mainLight = engine::Lighting::Day();
    engine::Lighting areaLight = engine::Lighting::Dusk();
    /// The sun's colour over the day (0 opening, 1 closing), times the light's own: golden in the
    /// late afternoon, the dusk's own at closing.
    engine::Gradient mainLightGradientOverTime{
        {{engine::Color::White, 0}, {engine::Color::Hex("#FFE8C8"), 0.7f}, {engine::Color::White, 1}}, {}};
    /// 0 the day's sky, 1 the dusk's: the morning and midday stay bright, the evening comes after.
    engine::Curve skyboxTransitionOverTime = engine::Curve::EaseInOut(0.45f, 0, 1, 1);
    engine::Curve mainLightIntensityOverTime = engine::Curve::Constant(1);
    /// 0 the day's ambient light, 1 the dusk's.
    engine::Curve areaLightIntensityOverTime = engine::Curve::EaseInOut(0.45f, 0, 1, 1);
    /// The street seen through the glass, part of the sky behind the shop: it takes on the dusk
    /// with the sky. Set by the level; may be empty.
    std::vector<engine::Ref<engine::MeshRenderer>> street;
    /// The street's tint at dusk: multiplied in, it comes close to blending the street 42% of the
    /// way towards a deep violet (#6A4FA8).
    engine::Color streetDuskTint = engine::Color::Hex("#CFC0F2");
    /// Lights that come on as the day darkens (the lamps' glow, the street's lit windows): their
    /// tint's alpha follows the sky, 0 by day, 1 at dusk. Set by the level; may be empty.
    std::vector<engine::Ref<engine::MeshRenderer>> lights;

    /// Called by the systems scope; either may be null.
    void Construct(CustomerSystem* customerSystem, Core::Systems::SaveSystem::SaveSystem* saveSystem);
    void SetSignBoard(engine::Ref<::SignBoard> signBoard) { _signBoard = std::move(signBoard); }

    void Open() override;
    void Close() override;
    /// The HUD's end-day button: closes the store and ends the day.
    void OnDayEndButton();
    /// Starts the end-of-day sequence unless it is already running.
    void DayEnd();

    [[nodiscard]] ::SignBoard* SignBoard() const { return _signBoard.Get(); }
    [[nodiscard]] bool IsWorkingDayStarted() const { return _isWorkingDayStarted; }
    [[nodiscard]] bool IsWorkingDayEnded() const { return _isWorkingDayEnded; }
    [[nodiscard]] float EarnedForDay() const { return _earnedForDay; }
    [[nodiscard]] bool IsStoreOpen() const { return _isStoreOpen; }
    [[nodiscard]] int OpenMarketCount() const { return _openMarketCount; }
    [[nodiscard]] int CloseMarketCount() const { return _closeMarketCount; }
    [[nodiscard]] int CustomersAmount() const;
    [[nodiscard]] int PayedCustomers() const;
    /// Paid over spawned shoppers, 0 when none came.
    [[nodiscard]] float EnjoyedCustomers01() const;
    [[nodiscard]] int EnjoyedCustomersPercent() const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnFocus(bool hasFocus) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine Start();
    engine::Routine EverySecond();
    engine::Routine DayEndRoutine();
    void DoEverySecond();
    void CheckDayEnd();
    void OnCustomerPayed(float amount);
    void Save();
    void Unsubscribe();
    void UpdateLighting();

    engine::Ref<::SignBoard> _signBoard;
    const ClockConfig* _clockConfig = nullptr;
    CustomerSystem* _customerSystem = nullptr;
    Core::Systems::SaveSystem::SaveSystem* _saveSystem = nullptr;
    bool _isWorkingDayStarted = false;
    bool _isWorkingDayEnded = false;
    float _earnedForDay = 0;
    int _openMarketCount = 0;
    int _closeMarketCount = 0;
    bool _isStoreOpen = false;
    bool isEndingDay = false;
    bool _dayEnded = false; ///< The sequence has run: a day ends once.
    const GameConfig* gameConfig = nullptr;
    engine::Ref<GameUI> gameUI;
    engine::Ref<TransitionUI> transitionUI;
    engine::RoutineHandle _dayEndRoutine;
    bool _subscribed = false;
    /// The open store and the running clock have been read back from the saved record; until then
    /// a save keeps the record's own.
    bool _dayReadBack = false;
};
