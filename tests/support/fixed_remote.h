#pragma once

#include "game/publisher/remote_service.h"

namespace testing_support {

/// Remote texts as the publisher would deliver them, already read: a test sets the fields it needs.
class FixedRemote final : public Drovi::Remote::IRemoteService {
public:
    [[nodiscard]] const Drovi::Remote::RemoteConfigData& Data() const override { return data; }
    [[nodiscard]] const ::LevelsData& LevelsData() const override { return levels; }
    [[nodiscard]] const ::EventsData& EventsData() const override { return events; }
    [[nodiscard]] bool Inited() const override { return true; }
    Drovi::Remote::RemoteConfigData data;
    ::LevelsData levels;
    ::EventsData events;
};

} // namespace testing_support
