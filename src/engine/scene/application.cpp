/*
 * Drives the run one frame at a time and holds what lasts for the whole run. Frame advances the
 * clock, then calls modules and component hooks in a fixed order; the component passes use
 * ActiveComponents, a cached walk of the scenes. Focus changes and close requests are only
 * recorded on arrival and take effect at set points inside Frame. The constructor claims the one
 * process-wide slot, and the destructor runs the registered resets before giving it up.
 */
#include "engine/scene/application.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

#include <chrono>
#include <stdexcept>

namespace engine {

int& PendingFirstFrames();

namespace {
Application* current = nullptr;

// A function-local static is built on first use, so AtEnd also works from static initialisers in
// other source files.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

Application::Application(ApplicationSettings settings)
    : _settings(std::move(settings)) {
    if (current) throw std::logic_error("only one application can run at a time");
    current = this;
    Random::Seed(_settings.seed);
    _realtime = SteadySeconds;
    _startRealtime = _realtime();
    _walk.reserve(4096);
    // Called at the start of an unload, while the scene's objects still exist, so modules can let
    // go of them.
    _scenes.sceneUnloaded += [this](Scene& scene) {
        for (auto& m : _modules)
            m->SceneUnloading(scene);
    };
}

Application::~Application() {
    // Scenes go first, because their OnDisable and OnDestroy hooks may still need Get, the modules
    // and the devices.
    _scenes.UnloadAll();
    _scenes.DestroyMarked();
    auto& resets = Resets();
    while (!resets.empty()) {
        // Taken off the list before it runs, so a reset may register another, which then runs
        // next.
        auto reset = std::move(resets.back());
        resets.pop_back();
        reset();
    }
    _modules.clear();
    _devices.clear();
    PendingFirstFrames() = 0;
    current = nullptr;
}

Application& Application::Get() {
    if (!current) throw std::logic_error("no application is running");
    return *current;
}

Application* Application::Current() { return current; }

void Application::AtEnd(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

// Keeps only the latest change: focus lost and regained between two deliveries leaves 1, equal to
// the current focus, and no hook is called.
void Application::SetFocus(bool hasFocus) { _pendingFocus = hasFocus ? 1 : 0; }

void Application::RequestClose() {
    _closeRequested = true;
    if (_focus) SetFocus(false);
}

const std::vector<Component*>& Application::ActiveComponents() {
    // The walk of the whole hierarchy is repeated only after something that can change its result.
    const std::uint64_t revision = SceneObject::StructureRevision();
    if (_walkValid && revision == _walkRevision) return _walk;
    _walk.clear();
    _scenes.CollectActive(_walk);
    _walkRevision = revision;
    _walkValid = true;
    return _walk;
}

void Application::DeliverFocus() {
    if (_pendingFocus < 0) return;
    const bool focus = _pendingFocus == 1;
    // Cleared before the hooks run, so a SetFocus call made by one of them waits for the next
    // frame.
    _pendingFocus = -1;
    if (focus == _focus) return;
    _focus = focus;
    // Only components that have had their first frame hear it: one loaded this frame has not yet
    // restored what it would save, and saving it then would write over the saved state.
    for (Component* c : ActiveComponents()) {
        if (c->IsActiveAndEnabled() && Hooks::Started(*c)) Hooks::Focus(*c, focus);
    }
}

void Application::FirstFrames() {
    int& pending = PendingFirstFrames();
    if (pending <= 0) return;
    // Zeroed before the hooks run, so the count raised by components they enable survives to the
    // next frame.
    pending = 0;
    for (Component* c : ActiveComponents()) {
        if (!Hooks::Started(*c) && Hooks::EnabledCalled(*c) && c->IsActiveAndEnabled()) Hooks::FirstFrame(*c);
    }
}

void Application::Frame(float realSeconds) {
    if (_settings.fixedFrameTime > 0) realSeconds = _settings.fixedFrameTime;
    _time.frameCount += 1;
    _time.unscaledDeltaTime = std::min(std::max(realSeconds, 0.0f), _time.maximumDeltaTime);
    _time.deltaTime = _time.unscaledDeltaTime * _time.timeScale;
    _time.unscaledTime += _time.unscaledDeltaTime;
    _time.time += _time.deltaTime;
    _time.realtimeSinceStartup = _settings.fixedFrameTime > 0 ? _time.unscaledTime : _realtime() - _startRealtime;

    // 1. Loads, focus, input.
    _scenes.FinishLoads(_time.frameCount);
    DeliverFocus();
    for (auto& m : _modules)
        m->DeliverInput();

    // 2. First frames.
    FirstFrames();

    // 3. Fixed steps.
    _fixedAccumulator += _time.deltaTime;
    int steps = 0;
    // With a step of 0.02 s and 0.05 s gathered, two steps run and about 0.01 s carries over to
    // the next frame.
    while (_fixedAccumulator >= _time.fixedDeltaTime && _time.fixedDeltaTime > 0 && steps < 8) {
        _fixedAccumulator -= _time.fixedDeltaTime;
        ++steps;
        _time.inFixedStep = true;
        _time.fixedTime += _time.fixedDeltaTime;
        for (auto& m : _modules)
            m->FixedStep(_time.fixedDeltaTime);
        for (Component* c : ActiveComponents()) {
            if (c->IsActiveAndEnabled()) Hooks::FixedFrame(*c);
        }
        _time.inFixedStep = false;
    }
    // The rest is dropped at the limit: 1 s gathered at 0.02 s a step simulates 0.16 s and
    // discards 0.84 s, so one slow frame does not burden the next ones.
    if (steps == 8) _fixedAccumulator = 0;

    // 4. Frame hooks, then agents.
    for (Component* c : ActiveComponents()) {
        // Tested again although the list holds active components, because an earlier hook in this
        // pass may have disabled this one.
        if (c->IsActiveAndEnabled()) Hooks::Frame(*c);
    }
    for (auto& m : _modules)
        m->AfterFrame();

    // 5. Routines and delayed calls.
    _scheduler.Resume();

    // 6. Animation, late frame, layout, drawing.
    for (auto& m : _modules)
        m->Animate();
    for (Component* c : ActiveComponents()) {
        if (c->IsActiveAndEnabled()) Hooks::LateFrame(*c);
    }
    for (auto& m : _modules)
        m->Layout();
    for (auto& m : _modules)
        m->Draw();

    // 7. End of frame.
    _scheduler.ResumeEndOfFrame();
    _scenes.FinishUnloads();
    _scenes.DestroyMarked();

    // A close request made mid-frame with focus still held passes this test one frame later, once
    // DeliverFocus has told the components.
    if (_closeRequested && !_focus) _quitRequested = true;
}

} // namespace engine
