/*
 * Runs the settings panel: it wires the buttons, shows the version and handles closing. The back
 * area and the close button both lead to Close, which gives its haptic tap at once and leaves the
 * rest to a routine. That routine calls OnClose before it deactivates the panel.
 */
#include "game/screens/settings_ui.h"

#include "engine/core/format.h"
#include "engine/core/web_browser.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/text.h"
#include "game/feedback/feedback_service.h"
#include "game/framework/configs/config.h"
#include "game/framework/configs/game_config.h"
#include "game/framework/events/services_events.h"
#include "game/framework/utils/debug.h"

void SettingsUI::OnCreate() {
    ServicesEvents::OnInit.Subscribe(this, &SettingsUI::LevelInit);
    if (_backTrigger) _backTrigger->onPointerDown.Add({this, &SettingsUI::BackPressed});
    if (_closeButton) _closeButton->onClick.Add({this, &SettingsUI::ClosePressed});
    if (_followUsButton) _followUsButton->onClick.Add({this, &SettingsUI::FollowUsPressed});
}

// The event outlives the panel, so a subscription left behind would call a destroyed object.
void SettingsUI::OnDestroy() { ServicesEvents::OnInit.Unsubscribe(this, &SettingsUI::LevelInit); }

void SettingsUI::LevelInit() {
    if (WithdrawConcentButton) WithdrawConcentButton->Owner().SetActive(true);
}

void SettingsUI::OnEnable() {
    // This runs whenever the panel becomes active, so Open needs no tap of its own.
    SoftHaptic();
    if (_versionText) _versionText->SetText(engine::Format("v{0}", engine::Application::Get().Version()));
}

void SettingsUI::Open() { Owner().SetActive(true); }

void SettingsUI::Close() {
    StartRoutine(CloseRoutine());
    SoftHaptic();
}

void SettingsUI::SoftHaptic() {
    if (IFeedbackService* feedback = FeedbackService::Instance) feedback->Haptic(FeedbackHapticTypes::Soft);
}

void SettingsUI::FollowUsPressed() {
    // The configuration takes only web addresses, and the browser refuses anything else again.
    const auto* config = Drovi::Configs::Configs::Get<GameConfig>();
    // Current can give null, and without an application there is no browser to ask.
    engine::Application* app = engine::Application::Current();
    engine::WebBrowser* browser = app ? app->Device<engine::WebBrowser>() : nullptr;
    if (!config || config->FollowUsUrl().empty() || !browser) {
        Debug::LogWarning("Follow us: no page or no browser to open it in");
        return;
    }
    browser->Open(config->FollowUsUrl());
}

engine::Routine SettingsUI::CloseRoutine() {
    // Waiting a frame keeps the panel from being deactivated inside the handler of the click that
    // closes it.
    co_await engine::NextFrame();
    if (OnClose) OnClose();
    SetActive(false);
}
