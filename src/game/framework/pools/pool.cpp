/*
 * Recycles objects built from one recipe by moving them between two lists: ready and taken, with a
 * third list holding every element made. CreateElement feeds the ready list, TakeElement moves an
 * element to the taken list, and ReturnToPool leads through OnReturnedToPool to Release, which
 * moves it back. An override of OnReturnedToPool must therefore call the base, or the element
 * stays listed as taken.
 */
#include "game/framework/pools/pool.h"

#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

namespace Drovi::Utils {

void Pool::Poolable::TakenFromPool() {
    Owner().SetActive(true);
    OnTakeFromPool();
}

void Pool::Poolable::ReturnToPool() {
    Owner().SetActive(false);
    OnReturnedToPool();
}

void Pool::Poolable::OnReturnedToPool() {
    // The membership test turns away elements the pool no longer lists, such as after DestroyPool
    // has emptied its lists.
    if (_pool && _pool->ContainsElement(*this)) _pool->Release(*this);
}

Pool::Pool(std::string typeName, std::shared_ptr<const engine::Recipe> reference)
    : _typeName(std::move(typeName))
    , _reference(std::move(reference)) {
    if (!_reference) throw std::invalid_argument("Poolable null");
    engine::SceneObject& container = engine::SceneObject::Create("pool." + _typeName);
    container.Add<Poolable>();
    _container = &container;
}

void Pool::SetContainerParent(engine::SceneObject& parent) {
    if (_container) _container->GetTransform().SetParent(&parent.GetTransform());
}

int Pool::PreloadCount() {
    // A negative count means the template has not been asked yet. Asking may create the first
    // element, which stays in the pool and counts towards the preload.
    if (_startCount < 0) {
        // The count is the template's to say: ask the first element made from it.
        const Poolable& sample = _allElements.empty() ? CreateElement() : *_allElements.front();
        _startCount = std::max(1, sample.GetPoolStartElementsCount());
    }
    return _startCount;
}

Pool::Poolable& Pool::CreateElement() {
    engine::SceneObject& object = engine::BuildTree(_typeName, _reference, nullptr);
    const engine::Ref<Poolable> element = object.Get<Poolable>();
    if (!element) throw std::logic_error("template " + _typeName + " has no pooled component on its root");
    _allElements.push_back(element);
    element->SetPool(this);
    // Release does not deactivate anything, so the new object is switched off before it joins the
    // ready list.
    object.SetActive(false);
    Release(*element);
    return *element;
}

void Pool::Release(Poolable& element) {
    const auto same = [&](const engine::Ref<Poolable>& r) { return r.Get() == &element; };
    // A second entry for the same element would let two takers receive one object. Without a
    // container there is nowhere to park it, so the call changes nothing.
    if (std::any_of(_readyElements.begin(), _readyElements.end(), same) || !_container) return;
    _readyElements.emplace_back(&element);
    std::erase_if(_pooledElements, same);
    element.GetTransform().SetParent(&_container->GetTransform(), false);
}

void Pool::InstantiateStartElements(int count) {
    // The larger number wins: count 1 with a template count of 5 gives 5, count 8 gives 8. Taken
    // elements count too, so 3 ready and 2 taken already satisfy 5.
    const int target = std::max(count, PreloadCount());
    while (static_cast<int>(_allElements.size()) < target)
        CreateElement();
}

engine::Ref<Pool::Poolable> Pool::TakeElement(const std::function<void(Poolable&)>& setUp) {
    // Elements destroyed while waiting are dropped first, so that the empty test below counts live
    // ones only.
    std::erase_if(_readyElements, [](const engine::Ref<Poolable>& r) { return !r; });
    if (_readyElements.empty()) CreateElement();
    engine::Ref<Poolable> element = _readyElements.front();
    _readyElements.erase(_readyElements.begin());
    _pooledElements.push_back(element);
    if (setUp) setUp(*element);
    element->TakenFromPool();
    return element;
}

void Pool::ClearPool() {
    // Each pass must shrink the list: a destroyed element or one whose return does not hand it
    // back is dropped instead of looping forever.
    while (!_pooledElements.empty()) {
        // This is a copy because Release erases the list entry during the return, which would
        // leave a reference dangling.
        const engine::Ref<Poolable> first = _pooledElements.front();
        const std::size_t before = _pooledElements.size();
        if (first) first->ReturnToPool();
        if (_pooledElements.size() == before && !_pooledElements.empty() && _pooledElements.front() == first) {
            _pooledElements.erase(_pooledElements.begin());
        }
    }
}

void Pool::DestroyPool() {
    // Returning first lets taken elements run their return hooks, such as unsubscribing, before
    // they are destroyed.
    ClearPool();
    for (const auto& element : _allElements) {
        if (element) engine::Destroy(element->Owner());
    }
    _allElements.clear();
    _readyElements.clear();
    _pooledElements.clear();
}

bool Pool::ContainsElement(const Poolable& element) const {
    return std::any_of(_allElements.begin(), _allElements.end(), [&](auto& r) { return r.Get() == &element; });
}

} // namespace Drovi::Utils
