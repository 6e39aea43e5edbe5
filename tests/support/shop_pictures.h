#pragma once

#include "content/scenes/game_start.h"
#include "engine/storage/file_store.h"
#include "engine/storage/preferences.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/services/scene_service.h"
#include "game/framework/services/systems_scope.h"
#include "support/gl_pictures.h"
#include "support/rig.h"

#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

/// The real game on the engine rig, drawn through GL at a phone's size (540x1170).
class ShopPictures : public GlPictures<Rig> {
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 1170;

    /// Starts the game on `files` on a screen of `size` pixels and runs it until the shop's systems
    /// are up. Call with ASSERT_NO_FATAL_FAILURE; the screens draw their pictures as the game
    /// starts, so GL is started first.
    void StartTheShop(std::shared_ptr<engine::FileStore> files, engine::Vec2 size = {Width, Height}) {
        app.SetDevice<engine::FileStore>(files);
        app.SetDevice<engine::Preferences>(std::make_shared<engine::Preferences>(files));
        ASSERT_NO_FATAL_FAILURE(StartGl());
        SetScreen(size);
        content::StartGame(app);
        ASSERT_TRUE(RunUntil(
            [] {
                return SceneService::Instance &&
                       SceneService::Instance->CurrentBuildIndex() == EngineConstants::START_LEVEL_INDEX &&
                       SystemLocator::SystemsScope::IsInitialied();
            },
            8));
    }
};

} // namespace testing_support
