#pragma once

#include "engine/scene/component.h"
#include "game/framework/services/levels_service.h"
#include "game/publisher/remote_config.h"

#include <functional>

namespace Drovi::Remote {

/// The remote configuration as read at start.
class IRemoteService {
public:
    virtual ~IRemoteService() = default;
    [[nodiscard]] virtual const RemoteConfigData& Data() const = 0;
    [[nodiscard]] virtual const ::LevelsData& LevelsData() const = 0;
    [[nodiscard]] virtual const ::EventsData& EventsData() const = 0;
    [[nodiscard]] virtual bool Inited() const = 0;
    std::function<void()> OnFetchRemoteConfigs;
};

/// Reads the three remote texts once, on the frame after its first frame, falls back to the
/// local defaults for each that is empty or broken, and then reports itself initialised.
class RemoteService final : public engine::Component, public IRemoteService {
public:
    static inline IRemoteService* Instance = nullptr;

    [[nodiscard]] const RemoteConfigData& Data() const override;
    [[nodiscard]] const ::LevelsData& LevelsData() const override { return _remoteLevelsData; }
    [[nodiscard]] const ::EventsData& EventsData() const override { return _remoteEventsData; }
    [[nodiscard]] bool Inited() const override { return _inited; }

protected:
    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void OnFirstFrame() override { StartRoutine(Fetch()); }

private:
    engine::Routine Fetch();
    RemoteConfigData TryLoadRemoteConfig();
    ::LevelsData TryLoadRemoteLevelsData();
    ::EventsData TryLoadRemoteEventsData();

    bool _inited = false;
    ::LevelsData _remoteLevelsData;
    ::EventsData _remoteEventsData;
};

} // namespace Drovi::Remote
