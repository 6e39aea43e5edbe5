#pragma once

#include "engine/scene/application.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AnimationSystem;

/// Which pass of the animation step a component runs in: timelines drive players, players pose
/// the objects, and constraints then follow the posed objects.
enum class AnimationPass : std::uint8_t { Timeline, Players, Constraints, Count };

/// Base of the components that the animation step advances while they are active and enabled.
/// They advance by the scaled frame time, or the unscaled one when `unscaledTime` is set.
class Animated : public Component {
public:
    bool unscaledTime = false;

    /// Moves on by `seconds` and poses the objects. The animation step calls it; tests and tools
    /// may call it directly.
    virtual void Advance(float seconds) = 0;

protected:
    explicit Animated(AnimationPass pass)
        : _pass(pass) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    struct Registry;
    AnimationPass _pass;
    std::weak_ptr<Registry> _registry;
};

/// The animation step of the frame (an engine module): advances every active `Animated`
/// component, pass by pass, in the order they were enabled. Components enabled while no such
/// module is installed do not animate.
class AnimationSystem final : public EngineModule {
public:
    AnimationSystem();
    void Animate() override;

    [[nodiscard]] std::size_t Count() const;

private:
    friend class Animated;
    std::shared_ptr<Animated::Registry> _registry;
};

} // namespace engine
