#pragma once

#include "engine/core/ref.h"
#include "engine/scene/template.h"
#include "game/framework/utils/entity.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Drovi::Utils {

/// The pool of one template: it hands out the first ready element and makes a new one when none
/// is ready, without an upper bound. Ready elements wait, inactive, under the pool's container.
class Pool {
public:
    /// A component whose object belongs to a pool.
    class Poolable : public Entities::Entity {
    public:
        /// How many objects the pool keeps ready at level start.
        [[nodiscard]] virtual int GetPoolStartElementsCount() const { return 0; }
        /// Activates the object and runs `OnTakeFromPool`.
        void TakenFromPool();
        /// Deactivates the object and runs `OnReturnedToPool`.
        void ReturnToPool();
        void SetPool(Pool* pool) { _pool = pool; }
        [[nodiscard]] Pool* GetPool() const { return _pool; }

    protected:
        virtual void OnTakeFromPool() {}
        /// Hands the object back to the pool that made it.
        virtual void OnReturnedToPool();

    private:
        Pool* _pool = nullptr;
    };

    /// The recipe of the template and the exact type of its root component.
    Pool(std::string typeName, std::shared_ptr<const engine::Recipe> reference);
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    void InstantiateStartElements(int count);
    /// Takes the first ready element (making one if none is ready), runs `setUp` on it while it
    /// is still inactive, then activates it.
    engine::Ref<Poolable> TakeElement(const std::function<void(Poolable&)>& setUp = nullptr);
    /// Returns every taken element.
    void ClearPool();
    /// Returns every taken element, then destroys every element.
    void DestroyPool();
    [[nodiscard]] bool ContainsElement(const Poolable& element) const;
    void SetContainerParent(engine::SceneObject& parent);
    [[nodiscard]] const std::vector<engine::Ref<Poolable>>& GetPooledElements() const { return _pooledElements; }
    [[nodiscard]] const std::vector<engine::Ref<Poolable>>& GetReadyElements() const { return _readyElements; }
    [[nodiscard]] std::size_t Count() const { return _allElements.size(); }
    /// The template's start count, at least 1.
    [[nodiscard]] int PreloadCount();
    [[nodiscard]] engine::SceneObject* Container() const { return _container.Get(); }

    /// Takes a returned element back (does nothing for one already ready or gone).
    void Release(Poolable& element);

private:
    Poolable& CreateElement();

    std::string _typeName;
    std::shared_ptr<const engine::Recipe> _reference;
    engine::Ref<engine::SceneObject> _container;
    std::vector<engine::Ref<Poolable>> _allElements;
    std::vector<engine::Ref<Poolable>> _readyElements;
    std::vector<engine::Ref<Poolable>> _pooledElements;
    int _startCount = -1;
};

} // namespace Drovi::Utils

namespace Drovi::Entities {

/// A pooled component that subscribes when taken and unsubscribes when returned.
class Element : public Utils::Pool::Poolable {
protected:
    void OnTakeFromPool() override { Subscribe(); }
    void OnReturnedToPool() override {
        Unsubscribe();
        Poolable::OnReturnedToPool();
    }
};

} // namespace Drovi::Entities
