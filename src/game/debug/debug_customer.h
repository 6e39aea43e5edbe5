#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace engine {
class NavMeshAgent;
}

/// A tester's aid: a press on the screen sends a walking agent to the point it shows.
class DebugCustomer final : public engine::Component {
public:
    /// Layers the tap ray hits.
    std::uint32_t _layerMask = 0xFFFFFFFFu;
    engine::Ref<engine::NavMeshAgent> _navmeshAgent;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void Pressed(engine::Vec2 point);
    bool _subscribed = false;
};
