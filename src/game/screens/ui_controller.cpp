/*
 * Builds the screens from their templates and keeps them in a static list keyed by type, which
 * `Find` searches for the typed `Get`. `OnCreate` has to run before screens are asked for.
 */
#include "game/screens/ui_controller.h"

#include "engine/scene/scene_object.h"
#include "game/framework/utils/debug.h"
#include "game/screens/transition_controller.h"

namespace {
/// The registry outlives level loads; screens are kept in the order they were registered.
std::vector<std::pair<std::type_index, engine::Ref<BaseUI>>>& Screens() {
    static std::vector<std::pair<std::type_index, engine::Ref<BaseUI>>> screens;
    return screens;
}

std::string ShortName(const std::string& name) {
    // "game::ShopUI" becomes "ShopUI"; a name without a colon is kept whole.
    const std::size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}
} // namespace

void UIController::Reset() { Screens().clear(); }

void UIController::OnCreate() {
    Instance = this;
    auto& screens = Screens();
    for (const ScreenTemplate& tmpl : _uiScreens) {
        engine::SceneObject& object = engine::BuildTree(tmpl.name, tmpl.recipe, _container);
        const engine::Ref<BaseUI> screen = object.Get<BaseUI>();
        if (!screen) continue;
        screen->SetActive(false);
        Debug::Log("UI \"" + ShortName(tmpl.name) + "\" screen registered.");
        bool replaced = false;
        // A type already listed gets the new screen in its old place, so each type has one entry
        // and `Find` can stop at the first match.
        for (auto& [type, existing] : screens) {
            if (type == tmpl.type) {
                existing = screen;
                replaced = true;
            }
        }
        if (!replaced) screens.emplace_back(tmpl.type, screen);
    }
    _isInitialized = true;
}

void UIController::OnDestroy() {
    // Another controller may have taken over `Instance` by now; its pointer is left alone.
    if (Instance == this) Instance = nullptr;
}

BaseUI* UIController::Find(std::type_index type) const {
    for (const auto& [key, screen] : Screens()) {
        if (key == type) return screen.Get();
    }
    return nullptr;
}

void UIController::HideAll() {
    for (const auto& [type, screen] : Screens()) {
        // Screens whose `DeactivateOnInit` is false are switched on here, not hidden.
        if (screen) screen->SetActive(!screen->DeactivateOnInit());
    }
}

ITransitionController* UIController::Transition() const { return _transition.Get(); }
