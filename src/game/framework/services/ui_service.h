#pragma once

#include "game/framework/services/game_events_listener.h"

class IUIController;

/// Hands out the screen controller and hides every screen when a level initialises.
class UIService final : public GameEventsListener {
public:
    /// The screen controller, or nullptr before the screens scene has been created.
    static IUIController* Instance();

protected:
    void GameInitEvent() override;
};
