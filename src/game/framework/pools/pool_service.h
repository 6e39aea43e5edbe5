/*
 * Offers pooled objects by type through an interface and the service that implements it. The
 * template overloads turn T into its type index and forward to the virtual functions, so an
 * implementation supplies only the index versions. PoolService repeats the interface's names with
 * using declarations, since its overrides would otherwise hide the templates.
 */
#pragma once

#include "game/framework/pools/pool.h"
#include "game/framework/services/game_events_listener.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

/// Pools of the templates in "Poolable/", one per template type.
class IPoolService {
public:
    virtual ~IPoolService() = default;
    [[nodiscard]] virtual float PoolsLoadProgress() const = 0;
    virtual void UpdatePools(bool loadAsync) = 0;
    virtual engine::Ref<Drovi::Utils::Pool::Poolable>
    TakeElement(std::type_index type, const std::function<void(Drovi::Utils::Pool::Poolable&)>& setUp) = 0;
    virtual void FillPool(std::type_index type, int count) = 0;
    virtual void ClearPool(std::type_index type) = 0;
    virtual Drovi::Utils::Pool& GetPool(std::type_index type) = 0;

    // T must be the component type its pool is registered under: the lookup compares type indexes
    // exactly, and the cast to T inside is unchecked.
    template <class T> engine::Ref<T> TakeElement(const std::function<void(T&)>& setUp = nullptr) {
        // The wrapper is never empty, so a null setUp is caught inside it. Capturing by reference
        // works because the pool runs the wrapper before TakeElement returns.
        const auto element = TakeElement(typeid(T), [&](Drovi::Utils::Pool::Poolable& p) {
            if (setUp) setUp(static_cast<T&>(p));
        });
        return element.template As<T>();
    }
    template <class T> void FillPool(int count) { FillPool(typeid(T), count); }
    template <class T> void ClearPool() { ClearPool(typeid(T)); }
    // The emptied pool stays registered and makes new elements on the next take.
    template <class T> void DestroyPool() { GetPool(typeid(T)).DestroyPool(); }
    template <class T> Drovi::Utils::Pool& GetPool() { return GetPool(typeid(T)); }
};

/// One pool per template type, created from "Poolable/", topped up at every level start and
/// emptied back into its container at every level end. Pooled objects are never destroyed.
class PoolService final : public GameEventsListener, public IPoolService {
public:
    // Set in OnCreate, so it is null before the service exists and again after the current one is
    // destroyed.
    static inline IPoolService* Instance = nullptr;
    static constexpr std::string_view PATH = "Poolable/";

    using IPoolService::ClearPool;
    using IPoolService::FillPool;
    using IPoolService::GetPool;
    using IPoolService::TakeElement;

    // Advances only during the gradual fill; UpdatePools(false) leaves it unchanged.
    [[nodiscard]] float PoolsLoadProgress() const override { return _poolsLoadProgress; }
    void UpdatePools(bool loadAsync) override;
    engine::Ref<Drovi::Utils::Pool::Poolable>
    TakeElement(std::type_index type, const std::function<void(Drovi::Utils::Pool::Poolable&)>& setUp) override;
    void FillPool(std::type_index type, int count) override;
    void ClearPool(std::type_index type) override;
    Drovi::Utils::Pool& GetPool(std::type_index type) override;
    // Throws when the recipe is null or the type already has a pool; GetPool is the call that
    // reuses one.
    Drovi::Utils::Pool& CreatePool(std::type_index type, const std::string& typeName,
                                   std::shared_ptr<const engine::Recipe> reference);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    // Fills synchronously, so the start counts are met when this returns.
    void GameInitEvent() override { UpdatePools(false); }
    void GameDeInitEvent() override;

private:
    engine::Routine FillGradually();

    // Owning pointers keep each Pool at a fixed address, which the elements' back pointers and the
    // references from GetPool rely on.
    std::vector<std::pair<std::type_index, std::unique_ptr<Drovi::Utils::Pool>>> _pools; ///< In creation order.
    engine::Ref<engine::SceneObject> _poolsContainer;
    float _poolsLoadProgress = 0;
};
