#pragma once

#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "game/effects/notification.h"
#include "game/framework/game_enums.h"
#include "game/player/player_hud.h"
#include "game/screens/base_ui.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Animation;
class Animator;
class Button;
class Image;
class RectTransform;
struct PointerEventData;
} // namespace engine
class TimeWidget;
class ButtonsPanelUI;

/// The HUD shown while a level is played: its buttons, the clock widget, and the places where the
/// sticks and the tutorials' widgets sit.
class GameUI final : public BaseUI, public IPlayerHud {
public:
    engine::Ref<engine::Button> SettingsButton;
    engine::Ref<engine::Button> SkipButton;
    engine::Ref<engine::Button> EndDayButton;
    engine::Ref<engine::Button> RestartButton;
    /// Opens and closes the shop.
    engine::Ref<engine::Button> ProductsButton;
    engine::Ref<engine::Button> ThrowBoxButton;
    engine::Ref<::TimeWidget> TimeWidget;
    /// Where the twin sticks, the task banner, the goal marker and the tutorial finger are placed.
    engine::Ref<engine::RectTransform> Joysticks;
    engine::Ref<engine::RectTransform> TaskWidget;
    engine::Ref<engine::RectTransform> GoalMarker;
    engine::Ref<engine::RectTransform> UIFinger;
    /// The movement tutorial's hint; its bool "isOpen" opens and closes it.
    engine::Ref<engine::Animator> FollowTheObjectivesAnimator;
    /// The movement tutorial's hints over the sticks, with the triggers "OpenRight" and
    /// "CloseRight", "OpenLeft" and "CloseLeft".
    engine::Ref<engine::Animator> RightTutorialAnimator;
    engine::Ref<engine::Animator> LeftTutorialAnimator;
    /// Seconds after which an opened hint closes itself; a tap on it closes it sooner.
    float followObjectivesSeconds = 4;
    /// The shoppers' popups over the floor, as authored: the picture of a price they find too high,
    /// the popup's template, how many may show at once and for how many seconds each.
    std::optional<engine::Sprite> badPrice;
    engine::Template<UI::Notifications::Notification> notificationTemplate;
    int visibleNotifications = 0;
    int notificationLifeTime = 0;
    /// The shop button's "new" badge, with the clips "NotifyNewShow" and "NotifyNewHide".
    engine::Ref<engine::Image> shopNewLabel;
    /// The moods that raise no popup.
    std::vector<EmotionStatus> excludedEmotionNotifications{EmotionStatus::Joy};
    /// The popups shown.
    std::vector<engine::Ref<UI::Notifications::Notification>> notifications;
    /// The testers' camera-switch buttons.
    engine::Ref<ButtonsPanelUI> ButtonsPanel;

    /// What the end-day button does (the working day sets it).
    std::function<void()> OnEndDay;
    /// What the products button does: opens the shop when it is closed and closes it when open.
    std::function<void()> OnToggleShop;
    /// Whether the throw button may show beside the caller's own reason: the product-buy tutorial
    /// has been shown and the player carries a box. Unset, only the caller's reason counts.
    std::function<bool()> ThrowAllowed;

    void SetThrowButtonActive(bool status) override;
    /// The sticks' holder on the HUD, or null when the HUD has none.
    [[nodiscard]] ::Joysticks* GetJoysticks() const override;
    void ShowNewLabel(bool show);
    void ShowFollowTheObjectives(bool show);
    [[nodiscard]] bool IsFollowObjectivesActive() const;
    /// A badge hiding is pending.
    [[nodiscard]] bool IsHidingNew() const { return isHidingNew; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EndDayPressed();
    void ProductsPressed();
    void ThrowPressed();
    void CloseFollowTheObjectives() { ShowFollowTheObjectives(false); }
    void HintTapped(engine::PointerEventData& /*event*/) { CloseFollowTheObjectives(); }

    bool isHidingNew = false;
};
