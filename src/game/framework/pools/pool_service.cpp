/*
 * Keeps one pool per template type and routes requests by type to it. GetPool creates a missing
 * pool on first request, while UpdatePools creates those of all templates under PATH and then
 * fills them, at once or over several frames. Pools sit under a shared container, placed in the
 * services scene when that scene is found. GameDeInitEvent returns all taken elements but keeps
 * the pools for the next level.
 */
#include "game/framework/pools/pool_service.h"

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/utils/resources.h"

#include <stdexcept>

using Drovi::Utils::Pool;

void PoolService::OnCreate() {
    GameEventsListener::OnCreate();
    Instance = this;
}

void PoolService::OnDestroy() {
    // The test keeps a late destruction of an older service from clearing the pointer to a newer
    // one.
    if (Instance == this) Instance = nullptr;
    GameEventsListener::OnDestroy();
}

Pool& PoolService::CreatePool(std::type_index type, const std::string& typeName,
                              std::shared_ptr<const engine::Recipe> reference) {
    if (!reference) throw std::invalid_argument("Poolable null");
    for (const auto& [existing, pool] : _pools) {
        if (existing == type) throw std::logic_error("a pool for " + typeName + " exists already");
    }
    engine::SceneManager& scenes = engine::Application::Get().Scenes();
    engine::Scene* services = scenes.GetByBuildIndex(EngineConstants::SERVICES_LEVEL_INDEX);
    // Made with the first pool, and again if the object has since been destroyed.
    if (!_poolsContainer) {
        engine::SceneObject& container = engine::SceneObject::Create("PoolsContainer");
        if (services) scenes.MoveToScene(container, *services);
        _poolsContainer = &container;
    }
    auto pool = std::make_unique<Pool>(typeName, std::move(reference));
    // The move comes before SetContainerParent, because only a container still without a parent
    // passes this test.
    if (engine::SceneObject* own = pool->Container(); own && services && !own->Parent())
        scenes.MoveToScene(*own, *services);
    pool->SetContainerParent(*_poolsContainer);
    // The pool lives on the heap, so this reference stays valid after the pointer moves into the
    // vector and when the vector grows.
    Pool& ref = *pool;
    _pools.emplace_back(type, std::move(pool));
    return ref;
}

Pool& PoolService::GetPool(std::type_index type) {
    for (const auto& [existing, pool] : _pools) {
        if (existing == type) return *pool;
    }
    const Resources::Entry* entry = Resources::FindTemplate(PATH, type);
    if (!entry) throw std::invalid_argument("Poolable null");
    return CreatePool(type, entry->typeName, entry->recipe);
}

void PoolService::UpdatePools(bool loadAsync) {
    for (const Resources::Entry* entry : Resources::LoadAll(PATH)) {
        // CreatePool throws on a null recipe, so one such entry would stop the whole update.
        if (!entry->recipe) continue;
        bool known = false;
        for (const auto& [existing, pool] : _pools)
            known = known || existing == entry->type;
        if (!known) CreatePool(entry->type, entry->typeName, entry->recipe);
    }
    if (loadAsync) {
        // Returns with the pools created but perhaps not yet filled; TakeElement still works
        // meanwhile, as a pool makes an element when none is ready.
        StartRoutine(FillGradually());
        return;
    }
    // The 1 is only a floor, as each pool raises it to its template's own count.
    for (const auto& [type, pool] : _pools)
        pool->InstantiateStartElements(1);
}

engine::Routine PoolService::FillGradually() {
    const std::size_t total = _pools.size();
    std::size_t step = 0;
    // Indexing and rereading the size matter here: a GetPool call during a suspended frame can
    // append a pool and move the vector's storage, which would invalidate iterators.
    for (std::size_t i = 0; i < _pools.size(); ++i) {
        Pool& pool = *_pools[i].second;
        pool.InstantiateStartElements(1);
        ++step;
        _poolsLoadProgress = total == 0 ? 1.0f : static_cast<float>(step) / static_cast<float>(total);
        // Large pools end the frame and small ones share it: counts of 3, 4 and 20 are filled
        // together before the wait.
        if (pool.PreloadCount() > 10) co_await engine::NextFrame();
    }
}

engine::Ref<Pool::Poolable> PoolService::TakeElement(std::type_index type,
                                                     const std::function<void(Pool::Poolable&)>& setUp) {
    return GetPool(type).TakeElement(setUp);
}

void PoolService::FillPool(std::type_index type, int count) { GetPool(type).InstantiateStartElements(count); }

void PoolService::ClearPool(std::type_index type) { GetPool(type).ClearPool(); }

void PoolService::GameDeInitEvent() {
    for (const auto& [type, pool] : _pools)
        pool->ClearPool();
}
