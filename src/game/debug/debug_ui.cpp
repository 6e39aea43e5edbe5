/*
 * Connects the testers' buttons, the log and scene loading to the panel, once, when it is created
 * in debug mode. Log messages become copies of a template line in a bounded queue, and a tap on
 * one opens it in the detail view. The saved flags live in the GameStorage record, which the
 * switches change and then save. Button colours are not tracked: RefreshColors reads them back
 * from the panels and the record, so it has to run after a change.
 */
#include "game/debug/debug_ui.h"

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/debug/debug_ui_label.h"
#include "game/framework/services/services.h"
#include "game/framework/storage/storages.h"
#include "game/framework/utils/debug.h"
#include "game/framework/utils/extension_methods.h"
#include "game/screens/ui_controller.h"
#include "game/screens/update_ui.h"

#include <algorithm>
#include <charconv>

using Drovi::Storages::Storages;

namespace {
// Returns a reference, so assigning through it changes the loaded record; Storages::Save must
// follow for the change to be kept.
GameStorage::GameStorageData& Saved() { return Storages::Get<GameStorage>().Data; }

void Paint(const engine::Ref<engine::Button>& button, bool active, engine::Color on, engine::Color off) {
    if (button) ExtensionMethods::SetColor(*button, active ? on : off);
}

// An unset panel counts as hidden, which lets RefreshColors ask without checking first.
bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->ActiveSelf(); }
} // namespace

void DebugUI::OnCreate() {
    if (!Debug::Enabled()) return;
    Wire();
}

void DebugUI::Wire() {
    // OnEnable, OnFirstFrame and OnDestroy test this flag, so outside debug mode they do nothing
    // and no listener is removed that was never added.
    _wired = true;
    // Shown and hidden at once, so that the overlay is created and hears the log while hidden.
    if (_fpsUI) {
        _fpsUI->SetActive(true);
        _fpsUI->SetActive(false);
    }
    if (LabelObject) LabelObject->Owner().SetActive(false);

    // OnDestroy does not take the log callbacks back, so they hold a Ref and test it on each
    // message: once the panel is gone they do nothing.
    engine::Ref<DebugUI> self(this);
    Debug::LogHandler::Install([self](const std::string& text) {
        if (self) self->AddLine(text, self->_errorColor);
    });
    // Takes a pointer to the colour member instead of a colour, so a message gets the colour the
    // member holds when it arrives.
    auto line = [self](engine::Color DebugUI::*color) {
        return [self, color](const std::string& text) {
            if (self) self->AddLine(text, (*self).*color);
        };
    };
    Debug::Subscribe(Debug::OnLog, line(&DebugUI::_logColor));
    Debug::Subscribe(Debug::OnError, line(&DebugUI::_errorColor));
    Debug::Subscribe(Debug::OnWarning, line(&DebugUI::_warningColor));
    Debug::Subscribe(Debug::OnException, line(&DebugUI::_errorColor));

    // A layout may leave buttons out: an unset one is passed over here.
    auto bind = [](const engine::Ref<engine::Button>& button, std::function<void()> action) {
        if (button) button->onClick += std::move(action);
    };
    bind(_logButton, [this] { Toggle(_logUI); });
    bind(_configLevelsButton, [this] { Toggle(_configLevelsUI); });
    bind(_fpsButton, [this] { Toggle(_fpsUI); });
    bind(_hideInfoButton, [this] { ToggleHideInfo(); });
    bind(_enableFingerButton, [this] { ToggleFinger(); });
    bind(_targetFpsButton, [this] { ApplyTargetFps(); });
    bind(_addCoinsButton, [this] { AddCoins(); });
    bind(_updatePopup, [this] { ShowUpdatePopup(); });
    bind(_clearStorageButton, [this] { ClearStorage(); });
    if (_detailDebugUI) {
        if (auto close = _detailDebugUI->Get<engine::Button>()) {
            close->onClick += [this] {
                if (_detailDebugUI) _detailDebugUI->SetActive(false);
            };
        }
    }

    // The version line stays visible while the panel is hidden.
    if (_versionParent) {
        if (engine::SceneObject* parent = Owner().Parent())
            _versionParent->GetTransform().SetParent(&parent->GetTransform(), false);
    }
    engine::Application::Get().Scenes().sceneLoaded.Add({this, &DebugUI::SceneLoaded});
}

void DebugUI::OnDestroy() {
    if (!_wired) return;
    // Uses the nullable Current() where other methods use Get(), so teardown with no current
    // application just skips the removal.
    if (engine::Application* app = engine::Application::Current())
        app->Scenes().sceneLoaded.Remove({this, &DebugUI::SceneLoaded});
}

// Each opening starts with the level picker, the console and the detail view closed. The
// frame-time overlay is left as the tester set it. The colours come last because they are read
// from the states set here.
void DebugUI::OnEnable() {
    if (!_wired) return;
    if (_configLevelsUI) _configLevelsUI->SetActive(false);
    if (_logUI) _logUI->SetActive(false);
    if (_detailDebugUI) _detailDebugUI->SetActive(false);
    if (_versionParent) _versionParent->Owner().SetActive(!Saved().HideInfo);
    RefreshColors();
}

void DebugUI::OnFirstFrame() {
    if (_wired) GetTransform().SetAsLastSibling();
}

void DebugUI::SetActive(bool active) {
    BaseUI::SetActive(active);
    if (_storageTotalText) _storageTotalText->SetText(engine::Format("{0}mb", Storages::StorageUtils::TotalSpace()));
    if (_storageAvaibleText)
        _storageAvaibleText->SetText(engine::Format("{0}mb", Storages::StorageUtils::AvailableSpace()));
    if (_targetFpsField) {
        // Filled in without notifying, so showing the current rate does not count as an edit.
        _targetFpsField->SetTextWithoutNotify(std::to_string(engine::Application::Get().GetTime().targetFrameRate));
        _targetFpsField->keyboardType = engine::InputField::KeyboardType::NumberPad;
        _targetFpsField->contentType = engine::InputField::ContentType::IntegerNumber;
        // Two characters are enough for 99, the highest rate ParseTargetFps returns.
        _targetFpsField->characterLimit = 2;
    }
}

// Version "1.2", scene "Shop" and level 3 give "config:(1.2); scene:(Shop); level: (3);".
std::string DebugUI::VersionText(const std::string& version, const std::string& scene, int level) {
    return engine::Format("config:({0}); scene:({1}); level: ({2});", version, scene, level);
}

void DebugUI::SceneLoaded(engine::Scene& scene) {
    if (!_versionText) return;
    // With no game service the line shows level 0.
    const int level = Services::Game() ? Services::Game()->Level() : 0;
    _versionText->SetText(VersionText(engine::Application::Get().Version(), scene.Name(), level));
}

void DebugUI::RefreshColors() {
    const engine::Color on = _activeButtonColor, off = _defaultButtonColor;
    Paint(_configLevelsButton, Shown(_configLevelsUI), on, off);
    Paint(_logButton, Shown(_logUI), on, off);
    Paint(_fpsButton, Shown(_fpsUI), on, off);
    // Lit while the version line is visible, that is, while HideInfo is off.
    Paint(_hideInfoButton, _versionParent && _versionParent->Owner().ActiveSelf(), on, off);
    Paint(_enableFingerButton, Saved().EnableFinger, on, off);
}

void DebugUI::Toggle(const engine::Ref<engine::SceneObject>& panel) {
    if (panel) panel->SetActive(!panel->ActiveSelf());
    RefreshColors();
}

void DebugUI::ToggleHideInfo() {
    Saved().HideInfo = !Saved().HideInfo;
    Storages::Save<GameStorage>();
    if (_versionParent) _versionParent->Owner().SetActive(!Saved().HideInfo);
    RefreshColors();
}

void DebugUI::ToggleFinger() {
    Saved().EnableFinger = !Saved().EnableFinger;
    // Saved before the restart, so the record already holds the new value when the game starts
    // over.
    Storages::Save<GameStorage>();
    RefreshColors();
    if (IGameService* game = Services::Game()) game->Restart();
}

// The parse must use up the whole text, so "30a" gives none, as do an empty field and a number too
// large for an int. Anything else is clamped: "5" and "-5" give 10, "120" gives 99.
std::optional<int> DebugUI::ParseTargetFps(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
    return std::clamp(value, 10, 99);
}

void DebugUI::ApplyTargetFps() {
    if (!_targetFpsField) return;
    const std::optional<int> fps = ParseTargetFps(_targetFpsField->GetText());
    if (!fps) return;
    // Writes the clamped number back, so the field shows the rate in force: typing 5 leaves 10.
    // Text that does not parse has returned above, with the rate unchanged.
    _targetFpsField->SetText(std::to_string(*fps));
    engine::Application::Get().GetTime().targetFrameRate = *fps;
}

void DebugUI::AddCoins() {
    if (IWalletService* wallet = Services::Wallet()) wallet->AddWalletCoins(ADD_COINS, CurrencySource::None);
}

void DebugUI::ShowUpdatePopup() {
    Owner().SetActive(false);
    if (IUIController* ui = Services::UI()) ui->Get<UpdateUI>().ShowUpdatePanel([] {});
}

void DebugUI::ClearStorage() {
    Storages::ClearStorages();
    // Nothing may write the record again on the way out, or the wipe would be undone.
    Storages::LockSaving();
    engine::Application::Get().Quit();
}

void DebugUI::AddLine(const std::string& message, engine::Color color) {
    if (!LabelObject) return;
    // Makes room before adding: at 65 lines one is dropped, leaving 64, and the new line brings
    // the count back to 65.
    while (static_cast<int>(_labels.size()) >= MAX_DEBUG_LABELS_COUNT) {
        // A line may be logged from any hook while the frame walks its components, the oldest
        // line's among them: it is hidden now and destroyed when the frame ends.
        if (_labels.front()) {
            engine::SceneObject& oldest = _labels.front()->Owner();
            oldest.SetActive(false);
            engine::Destroy(oldest);
        }
        // Popped even when the line's object is already gone; otherwise the loop would not end.
        _labels.pop_front();
    }
    engine::Transform* parent = LabelObject->GetTransform().Parent();
    engine::Ref<DebugUILabel> label = engine::Copy(*LabelObject, parent);
    label->Owner().SetActive(true);
    label->SetText(message, color, [this](const std::string& full) { ShowDetail(full); });
    _labels.push_back(label);
    if (_scrollView && label->Rect) {
        const engine::Vec2 position = _scrollView->AnchoredPosition();
        _scrollView->SetAnchoredPosition({position.x, position.y + 2 * label->Rect->SizeDelta().y});
    }
}

// The message arrives with its colour tag already on, from DebugUILabel::SetText. Scrolling goes
// back to the origin, so the place reached in an earlier message does not carry over.
void DebugUI::ShowDetail(const std::string& message) {
    if (!_detailDebugUI) return;
    _detailDebugUI->SetActive(true);
    if (auto text = _detailDebugUI->GetInChildren<engine::Text>(true)) text->SetText(message);
    if (_detailDebugScrollView) _detailDebugScrollView->SetAnchoredPosition({0, 0});
}

engine::Routine DebugUI::LoadLevel(int buildIndex) {
    ISceneService* scenes = Services::Scene();
    if (!scenes) co_return;
    auto load = scenes->LoadScene(buildIndex, true, false);
    co_await std::move(load);
    if (IInputService* input = Services::Input()) input->SetEnabled(true);
}
