/*
 * Keeps a component's life-cycle flags and calls its hooks in the right order. SetEnabled and the
 * scene code go through Hooks, whose life-cycle members test and set a flag before calling the
 * hook, so a repeated or re-entrant call does nothing. OnDisable is paired with an earlier
 * OnEnable, while creation, first-frame and destruction hooks run at most once. Routines and
 * delayed calls go to the application's Scheduler with the component as their owner.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
// Counts enablings, not components: one enabled, disabled and enabled again before its first frame
// adds 2. Application::FirstFrames therefore only asks whether it is above zero.
int pendingFirstFrames = 0;
}

int& PendingFirstFrames() { return pendingFirstFrames; }

Transform& Component::GetTransform() const { return _owner->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return _enabled && _owner && _owner->ActiveInHierarchy() && _created; }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    SceneObject::StructureChanged();
    // While a scene is being built only the flag changes; LoadNow activates the finished tree
    // afterwards.
    if (!_owner || SceneManager::BuildDepth() > 0 || !_owner->ActiveInHierarchy()) return;
    if (enabled) {
        if (!_created) Hooks::Create(*this);
        // Both conditions are tested again because OnCreate may have disabled the component or
        // deactivated its object.
        if (_enabled && _owner->ActiveInHierarchy()) Hooks::Enable(*this);
    } else {
        Hooks::Disable(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The empty handle also covers a component being destroyed, so its OnDestroy cannot start a
    // routine that would outlive it.
    if (!_owner || !_owner->ActiveInHierarchy() || _destroying) return {};
    return Application::Get().GetScheduler().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllRoutines() {
    // Uses Current rather than Get, which would throw, so a component can still be destroyed when
    // no application is running.
    if (Application* app = Application::Current()) app->GetScheduler().StopAll(this);
}

void Component::Invoke(std::string name, float delay, std::function<void()> action) {
    Application::Get().GetScheduler().Invoke(this, std::move(name), delay, std::move(action));
}

void Component::InvokeRepeating(std::string name, float delay, float interval, std::function<void()> action) {
    Application::Get().GetScheduler().Invoke(this, std::move(name), delay, std::move(action), interval);
}

void Component::CancelInvoke(std::string_view name) {
    if (Application* app = Application::Current()) app->GetScheduler().CancelInvoke(this, name);
}

void Component::CancelInvoke() { CancelInvoke({}); }

bool Component::IsInvoking(std::string_view name) const {
    const Application* app = Application::Current();
    return app && const_cast<Application*>(app)->GetScheduler().IsInvoking(this, name);
}

const Time& Component::GetTime() { return Application::Get().GetTime(); }

void Hooks::LogException(const std::exception& e) { Log::Exception(e.what(), Log::Stack()); }

void Hooks::Guard(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogException(e);
    }
}

// Makes the call in place without building a std::function, unlike Guard. It catches what derives
// from std::exception, so hooks should throw only such types.
#define CM_GUARDED(call)                                                                                               \
    try {                                                                                                              \
        call;                                                                                                          \
    } catch (const std::exception& e) {                                                                                \
        LogException(e);                                                                                               \
    }

void Hooks::Create(Component& c) {
    if (c._created) return;
    // Set before the hook, so an OnCreate that throws still counts as created and is not tried
    // again.
    c._created = true;
    SceneObject::StructureChanged();
    CM_GUARDED(c.OnCreate())
}

void Hooks::Enable(Component& c) {
    if (c._enabledCalled || !c._created) return;
    c._enabledCalled = true;
    if (!c._started) ++pendingFirstFrames;
    CM_GUARDED(c.OnEnable())
}

void Hooks::Disable(Component& c) {
    // A component that never heard OnEnable, such as one disabled inside its own OnCreate, does
    // not hear OnDisable either.
    if (!c._enabledCalled) return;
    c._enabledCalled = false;
    CM_GUARDED(c.OnDisable())
}

void Hooks::FirstFrame(Component& c) {
    if (c._started) return;
    c._started = true;
    CM_GUARDED(c.OnFirstFrame())
}

void Hooks::FixedFrame(Component& c) { CM_GUARDED(c.OnFixedFrame()) }
void Hooks::Frame(Component& c) { CM_GUARDED(c.OnFrame()) }
void Hooks::LateFrame(Component& c) { CM_GUARDED(c.OnLateFrame()) }
void Hooks::Focus(Component& c, bool hasFocus) { CM_GUARDED(c.OnFocus(hasFocus)) }
void Hooks::TriggerEnter(Component& c, Collider& other) { CM_GUARDED(c.OnTriggerEnter(other)) }
void Hooks::TriggerExit(Component& c, Collider& other) { CM_GUARDED(c.OnTriggerExit(other)) }
void Hooks::ParentChanged(Component& c) { CM_GUARDED(c.OnParentChanged()) }

// Does not call OnDisable itself; a caller that wants the pair completed calls Disable first, as
// DestroyMarked does.
void Hooks::Destroy(Component& c) {
    // Once only: an object destroyed both itself and with its parent is passed over twice.
    if (c._destroying) return;
    c._destroying = true;
    SceneObject::StructureChanged();
    c.StopAllRoutines();
    c.CancelInvoke();
    // A component whose object was never activated has had no OnCreate, so it gets no OnDestroy.
    if (!c._created) return;
    CM_GUARDED(c.OnDestroy())
}

#undef CM_GUARDED

} // namespace engine
