#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <functional>
#include <string>

namespace engine {

class SceneObject;
class Transform;
class Collider;
class Application;
struct Time;

/// A piece of behaviour or data on a scene object. The engine calls its hooks: at creation, when
/// enabled and disabled, on its first frame, each fixed step, each frame, late in each frame, on a
/// focus change, on trigger contact and at destruction. A hook that throws is logged and skipped.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    [[nodiscard]] SceneObject& Owner() const { return *_owner; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] bool Enabled() const { return _enabled; }
    /// Turns the component on or off; an active object's component hears OnEnable or OnDisable.
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const;
    [[nodiscard]] bool Created() const { return _created; }

    template <class T> Ref<T> Get() const;
    template <class T> Ref<T> GetInChildren(bool includeInactive = false) const;
    template <class T> Ref<T> GetInParent() const;

    /// Starts a routine owned by this component and runs it to its first wait. On an inactive
    /// object it does nothing. Deactivating or destroying the object ends the routine.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    /// Calls `action` after `delay` scaled seconds; cancelled by name.
    void Invoke(std::string name, float delay, std::function<void()> action);
    void InvokeRepeating(std::string name, float delay, float interval, std::function<void()> action);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    [[nodiscard]] bool IsInvoking(std::string_view name) const;

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFixedFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// Called on a component after its object's transform parent changed.
    virtual void OnParentChanged() {}

    [[nodiscard]] static const Time& GetTime();

private:
    friend class SceneObject;
    friend class Hooks;

    SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _enabledCalled = false; ///< OnEnable ran and OnDisable has not yet.
    bool _destroying = false;
};

/// The engine's only way into a component's hooks. Each call catches and logs an exception.
class Hooks {
public:
    static void Create(Component& c);
    static void Enable(Component& c);
    static void Disable(Component& c);
    static void FirstFrame(Component& c);
    static void FixedFrame(Component& c);
    static void Frame(Component& c);
    static void LateFrame(Component& c);
    static void Destroy(Component& c);
    static void Focus(Component& c, bool hasFocus);
    static void TriggerEnter(Component& c, Collider& other);
    static void TriggerExit(Component& c, Collider& other);
    static void ParentChanged(Component& c);
    static bool Started(const Component& c) { return c._started; }
    static bool Destroying(const Component& c) { return c._destroying; }
    static bool EnabledCalled(const Component& c) { return c._enabledCalled; }
    /// Runs `f`, logging an exception instead of letting it through.
    static void Guard(const std::function<void()>& f);
    static void LogException(const std::exception& e);
};

} // namespace engine
