#include "game/screens/settings_ui.h"

#include "engine/core/format.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/text.h"
#include "game/framework/events/services_events.h"

void SettingsUI::OnCreate() {
    ServicesEvents::OnInit.Subscribe(this, &SettingsUI::LevelInit);
    if (_backTrigger) _backTrigger->onPointerDown.Add({this, &SettingsUI::BackPressed});
    if (_closeButton) _closeButton->onClick.Add({this, &SettingsUI::ClosePressed});
}

void SettingsUI::OnDestroy() { ServicesEvents::OnInit.Unsubscribe(this, &SettingsUI::LevelInit); }

void SettingsUI::LevelInit() {
    if (WithdrawConcentButton) WithdrawConcentButton->Owner().SetActive(true);
}

void SettingsUI::OnEnable() {
    if (_versionText) _versionText->SetText(engine::Format("v{0}", engine::Application::Get().Version()));
}

void SettingsUI::Open() { Owner().SetActive(true); }

void SettingsUI::Close() { StartRoutine(CloseRoutine()); }

engine::Routine SettingsUI::CloseRoutine() {
    co_await engine::NextFrame();
    if (OnClose) OnClose();
    SetActive(false);
}
