/*
 * Fills a panel with numbered level buttons copied from one template button, and turns a press
 * into a stored level followed by a level load. The panel is built on its first frame and hides
 * itself when a scene is loaded. _configLevels decides both how many buttons there are and how an
 * index becomes the stored level, so Build and Select rely on it keeping one value between them.
 */
#include "game/debug/levels_ui.h"

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/services/services.h"
#include "game/framework/storage/storages.h"

using Drovi::Storages::Storages;

void LevelsUI::OnFirstFrame() {
    Build();
    engine::Application::Get().Scenes().sceneLoaded.Add({this, &LevelsUI::SceneLoaded});
}

void LevelsUI::OnDestroy() {
    if (engine::Application* app = engine::Application::Current())
        app->Scenes().sceneLoaded.Remove({this, &LevelsUI::SceneLoaded});
}

void LevelsUI::SceneLoaded(engine::Scene& /*scene*/) { Owner().SetActive(false); }

void LevelsUI::Build() {
    if (!_originalButton) return;
    engine::SceneObject& original = _originalButton->Owner();
    engine::SceneObject* parent = original.Parent();
    if (!parent) return;
    // Everything beside the template goes, so a repeated call does not stack a new set of buttons
    // on the old one.
    for (const auto& child : parent->Children()) {
        if (child.get() != &original) engine::Destroy(*child);
    }
    int count = 0;
    if (_configLevels) {
        if (ILevelsService* levels = Services::Levels())
            count = static_cast<int>(levels->LevelsData().OrderOfLevels.size());
    } else {
        count = engine::Application::Get().Scenes().SceneCountInBuild() - EngineConstants::START_LEVEL_INDEX;
    }
    original.SetActive(true);
    for (int n = 0; n < count; ++n) {
        engine::SceneObject& copy = engine::Copy(original, &parent->GetTransform());
        const std::string name = std::to_string(n + 1);
        copy.SetName(name);
        if (auto text = copy.GetInChildren<engine::Text>(true)) text->SetText(name);
        copy.SetActive(true);
        if (auto button = copy.Get<engine::Button>()) button->onClick += [this, n] { Select(n); };
    }
    original.SetActive(false);
}

void LevelsUI::Select(int index) {
    int level = index;
    if (!_configLevels) {
        const ILevelsService* levels = Services::Levels();
        const auto& order = levels ? levels->LevelsData().OrderOfLevels : std::vector<int>();
        // One is taken off the configured entry, so an entry of 4 stores 3. An index past the end
        // of the order, or an entry of 0, gives -1 and the index itself is stored.
        const int configured = index < static_cast<int>(order.size()) ? order[static_cast<std::size_t>(index)] - 1 : -1;
        level = configured < 0 ? index : configured;
    }
    Storages::Get<GameStorage>().Data.Level = level;
    Storages::Save<GameStorage>();
    if (IGameService* game = Services::Game()) game->LoadNextLevel();
}
