/*
 * Advances the enabled components pass by pass, once per Animate call. A component joins the list
 * of its pass when enabled and leaves it when disabled, through a registry that the system owns
 * and the components hold weakly. A standard exception from one component is logged and the walk
 * goes on.
 */
#include "engine/animation/animation_system.h"

#include "engine/core/time.h"

#include <algorithm>

namespace engine {

/// The enabled components by pass. Removal leaves a hole that is swept after the walk, so that
/// enabling and disabling during the walk is safe.
struct Animated::Registry {
    std::vector<Animated*> items[static_cast<int>(AnimationPass::Count)];
    bool walking = false;
    bool holes = false;
};

void Animated::OnEnable() {
    auto* app = Application::Current();
    auto* system = app ? app->Module<AnimationSystem>() : nullptr;
    if (!system) return;
    // Held weakly so that OnDisable can still run after the system is gone: lock then gives null
    // and there is no list to leave.
    _registry = system->_registry;
    auto& list = system->_registry->items[static_cast<int>(_pass)];
    list.push_back(this);
}

void Animated::OnDisable() {
    auto registry = _registry.lock();
    _registry.reset();
    if (!registry) return;
    auto& list = registry->items[static_cast<int>(_pass)];
    const auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    if (registry->walking) {
        *it = nullptr;
        registry->holes = true;
    } else {
        list.erase(it);
    }
}

AnimationSystem::AnimationSystem()
    : _registry(std::make_shared<Animated::Registry>()) {
    for (auto& list : _registry->items)
        list.reserve(256);
}

void AnimationSystem::Animate() {
    const Time& time = Application::Get().GetTime();
    _registry->walking = true;
    for (auto& list : _registry->items) {
        // Components enabled during the walk start next frame.
        const std::size_t count = list.size();
        // Uses an index, not an iterator: an Advance that enables a component can grow this list
        // and move its storage.
        for (std::size_t i = 0; i < count; ++i) {
            Animated* a = list[i];
            if (!a || !a->IsActiveAndEnabled()) continue;
            try {
                a->Advance(a->unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
            } catch (const std::exception& e) {
                Hooks::LogException(e);
            }
        }
    }
    _registry->walking = false;
    if (_registry->holes) {
        for (auto& list : _registry->items)
            std::erase(list, nullptr);
        _registry->holes = false;
    }
}

// During a walk this also counts the holes not yet swept.
std::size_t AnimationSystem::Count() const {
    std::size_t n = 0;
    for (const auto& list : _registry->items)
        n += list.size();
    return n;
}

} // namespace engine
