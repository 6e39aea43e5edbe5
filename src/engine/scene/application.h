#pragma once

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

/// An engine service that takes part in the frame: physics, walking, animation, UI, drawing.
/// Each hook is one point of the frame order; see `Application::Frame`.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    /// Step 1: input reaches its receivers.
    virtual void DeliverInput() {}
    /// Step 3: one fixed step.
    virtual void FixedStep(float /*dt*/) {}
    /// Step 4, after every OnFrame: agents move.
    virtual void AfterFrame() {}
    /// Step 6, before OnLateFrame.
    virtual void Animate() {}
    /// Step 6, after OnLateFrame.
    virtual void Layout() {}
    /// Step 6, last.
    virtual void Draw() {}
    /// A scene is about to be unloaded.
    virtual void SceneUnloading(Scene& /*scene*/) {}
};

struct ApplicationSettings {
    std::string version = "1.0.0";
    std::uint64_t seed = 1;
    /// Each frame lasts exactly this long instead of the measured time (tests and tools).
    float fixedFrameTime = 0;
};

/// The running game: time, scenes, routines, engine modules and devices, driven one frame at a
/// time. There is one at a time; everything run-wide registered with `AtEnd` is reset when it ends.
///
/// One frame:
/// 1. scene loads finish; focus changes and touches are delivered;
/// 2. OnFirstFrame of new components; 3. fixed steps (physics, triggers, OnFixedFrame);
/// 4. OnFrame, then agents move; 5. routines and delayed calls resume, oldest first;
/// 6. animation, OnLateFrame, layout, drawing; 7. end-of-frame routines, unloads, destruction.
class Application {
public:
    explicit Application(ApplicationSettings settings = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// The running application; throws when there is none.
    static Application& Get();
    static Application* Current();

    [[nodiscard]] Time& GetTime() { return _time; }
    [[nodiscard]] Scheduler& GetScheduler() { return _scheduler; }
    [[nodiscard]] SceneManager& Scenes() { return _scenes; }
    [[nodiscard]] const ApplicationSettings& Settings() const { return _settings; }
    [[nodiscard]] const std::string& Version() const { return _settings.version; }

    /// Adds an engine module; modules run in the order added.
    template <class T, class... A> T& AddModule(A&&... args) {
        auto module = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *module;
        _moduleIndex[typeid(T)] = module.get();
        _modules.push_back(std::move(module));
        return ref;
    }
    template <class T> T* Module() const {
        const auto it = _moduleIndex.find(typeid(T));
        return it == _moduleIndex.end() ? nullptr : static_cast<T*>(it->second);
    }

    /// Devices: one object per interface type, owned here (renderer, mixer, files...).
    template <class T> void SetDevice(std::shared_ptr<T> device) { _devices[typeid(T)] = std::move(device); }
    template <class T> T* Device() const {
        const auto it = _devices.find(typeid(T));
        return it == _devices.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    /// Runs one frame that lasted `realSeconds` (ignored with a fixed frame time).
    void Frame(float realSeconds);
    /// The wall-clock time source; tests replace it to stay deterministic.
    void SetRealtimeSource(std::function<double()> source) { _realtime = std::move(source); }
    [[nodiscard]] double Realtime() const { return _realtime(); }

    /// A focus change, delivered at the start of the next frame.
    void SetFocus(bool hasFocus);
    [[nodiscard]] bool HasFocus() const { return _focus; }
    /// The game asks to quit: the loop ends after this frame, with no focus change.
    void Quit() { _quitRequested = true; }
    /// The window closed or a signal arrived: focus is lost in the next frame, then the loop ends.
    void RequestClose();
    [[nodiscard]] bool QuitRequested() const { return _quitRequested; }

    /// Registers a reset for run-wide state; all run when the application ends, newest first.
    static void AtEnd(std::function<void()> reset);

    /// Every active component, in hierarchy order (the list is reused between calls).
    const std::vector<Component*>& ActiveComponents();

private:
    void DeliverFocus();
    void FirstFrames();

    ApplicationSettings _settings;
    Time _time;
    Scheduler _scheduler{_time};
    SceneManager _scenes;
    std::vector<std::unique_ptr<EngineModule>> _modules;
    std::unordered_map<std::type_index, EngineModule*> _moduleIndex;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _devices;
    std::vector<Component*> _walk;
    std::uint64_t _walkRevision = 0; ///< `SceneObject::StructureRevision` when `_walk` was made.
    bool _walkValid = false;
    std::function<double()> _realtime;
    double _startRealtime = 0;
    float _fixedAccumulator = 0;
    int _pendingFocus = -1;
    bool _focus = true;
    bool _closeRequested = false;
    bool _quitRequested = false;
};

} // namespace engine
