#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace engine {
class VirtualCamera;
}
class ButtonsPanelUI;

/// The tester's camera switcher: a button per camera on the HUD's camera panel; the camera of
/// the pressed button goes live.
class ButtonsController final : public engine::Component {
public:
    static constexpr int LIVE_PRIORITY = 100;
    static constexpr int IDLE_PRIORITY = 10;

    std::vector<engine::Ref<engine::VirtualCamera>> _cams;
    /// One label per camera.
    std::vector<std::string> _camNames;

    /// Makes camera `index` live.
    void Select(int index);

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    engine::Ref<ButtonsPanelUI> _panel;
};
