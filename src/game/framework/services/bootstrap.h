#pragma once

#include "game/framework/services/game_events_listener.h"

/// Whether the splash has been shown and the remote configuration is ready.
class IBootstrap {
public:
    virtual ~IBootstrap() = default;
    [[nodiscard]] virtual bool SplashScreenShown() const = 0;
};

/// The first scene's component: it shows the splash, waits for the remote configuration and then
/// loads the first level. When it is missing, the level scene was started by itself.
class Bootstrap final : public GameEventsListener, public IBootstrap {
public:
    /// Set when the component is created, never cleared.
    static inline IBootstrap* Instance = nullptr;

    [[nodiscard]] bool SplashScreenShown() const override { return _splashScreenShown; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    engine::Routine ShowSplash();
    bool _splashScreenShown = false;
};

/// Brings in the services, screens and environment scenes right after the first scene has
/// loaded, and runs the static managers' start.
class RuntimeInit {
public:
    /// Arranges for `Init` to run once, after the application's first scene load.
    static void Install();
    static void Init();
};
