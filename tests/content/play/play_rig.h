#pragma once

#include "content/scenes/game_start.h"
#include "engine/storage/preferences.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/services/scene_service.h"
#include "support/bot.h"
#include "support/memory_files.h"
#include "support/rig.h"

namespace play_testing {

/// The whole game as the program starts it, on an in-memory data folder, with a bot to play it.
/// A new start on the same files is a new application, as a player quitting and coming back.
class PlayRig : public testing_support::Rig {
protected:
    PlayRig()
        : files(std::make_shared<testing_support::MemoryFiles>()) {
        Use(files);
    }

    void Use(const std::shared_ptr<testing_support::MemoryFiles>& store) {
        app.SetDevice<engine::FileStore>(store);
        app.SetDevice<engine::Preferences>(std::make_shared<engine::Preferences>(store));
    }

    /// Starts the game and runs it until the shop is playable.
    void StartInTheShop() {
        content::StartGame(app);
        ASSERT_TRUE(RunUntil([] { return InTheShop(); }, 8));
        StepSeconds(0.5f);
    }

    [[nodiscard]] static bool InTheShop() {
        const auto* scenes = dynamic_cast<const SceneService*>(SceneService::Instance);
        return scenes && !scenes->Loading() && scenes->CurrentBuildIndex() == EngineConstants::START_LEVEL_INDEX;
    }
    [[nodiscard]] engine::Scene& Level() { return *app.Scenes().GetByBuildIndex(EngineConstants::START_LEVEL_INDEX); }
    template <class T> T& Find(std::string_view path) {
        engine::SceneObject* object = Level().Find(path);
        if (!object) throw std::runtime_error("no " + std::string(path));
        return *object->Get<T>();
    }

    std::shared_ptr<testing_support::MemoryFiles> files;
    testing_support::Bot bot{input, [this] { Step(); }, {1080, 2340}};
};

} // namespace play_testing
