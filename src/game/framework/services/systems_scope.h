#pragma once

#include <typeindex>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/framework/services/service_locator.h"

#include <memory>
#include <string_view>

namespace Core::Systems::SaveSystem {
class SaveSystem;
}
namespace Core::Factories {
class BoxContainerFactory;
}
class EconomicsSystem;
class WalletAdapter;

namespace SystemLocator {

/// Builds, registers and wires the game systems of the level scene, once per level-scene load,
/// when this component is created. The systems that are components are its children; the plain
/// ones (save facade, economy, box factory) are made here and live until the next level's scope
/// replaces them. When the level scene goes, its registry answers null for every system, so that
/// nothing reaches the old level's systems while the next one loads. Saves the record when the
/// application loses focus.
class SystemsScope final : public engine::Component {
public:
    /// The system registered under T in the current level's registry; null when it is not
    /// registered. Throws when no level has built a registry yet.
    template <class T> [[nodiscard]] static T* Get() {
        if (!_registry) throw std::logic_error("no level has built its systems yet");
        return _registry->locator.GetService<T>();
    }
    /// Like `Get`, but logs the failure instead of throwing when there is no registry yet.
    template <class T> static bool TryGet(T*& service) {
        try {
            service = Get<T>();
            return true;
        } catch (const std::exception& e) {
            LogFailure(typeid(T), e.what());
            service = nullptr;
            return false;
        }
    }
    /// Set when the first registry of the run has been built; never cleared.
    [[nodiscard]] static bool IsInitialied() { return _isInitialied; }
    /// Forgets the registry and the flag (when the application ends).
    static void Reset();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFocus(bool focused) override;

private:
    /// The registry of one level scene and the plain systems it owns.
    struct Registry {
        /// The scope that built it.
        engine::Ref<SystemsScope> owner;
        ServiceLocator locator;
        std::unique_ptr<Core::Systems::SaveSystem::SaveSystem> saveSystem;
        std::unique_ptr<EconomicsSystem> economics;
        std::unique_ptr<Core::Factories::BoxContainerFactory> boxFactory;
        std::unique_ptr<WalletAdapter> wallet;
        Registry();
        ~Registry();
    };

    static void LogFailure(std::type_index type, std::string_view message);

    static inline std::unique_ptr<Registry> _registry;
    static inline bool _isInitialied = false;
};

} // namespace SystemLocator
