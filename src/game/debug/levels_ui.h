#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "game/screens/base_ui.h"

namespace engine {
class Button;
class Scene;
} // namespace engine

/// The debug panel's level picker: one numbered button per level; a press stores the level before
/// it and starts the next one, so the button labelled k starts level k (in the configured order).
class LevelsUI final : public BaseUI {
public:
    /// The buttons follow the configured level order; otherwise one button per level scene.
    bool _configLevels = true;
    /// The first child of its parent; copies of it are the buttons.
    engine::Ref<engine::Button> _originalButton;
    /// Never raised.
    engine::CallbackList<int> OnLevelSelected;

    /// Makes the buttons anew.
    void Build();
    /// What pressing the button at `index` does.
    void Select(int index);

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void SceneLoaded(engine::Scene& scene);
};
