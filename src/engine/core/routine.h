#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Time;
class Scheduler;
struct RoutineTask;

// Waits. Each one suspends at least once, even when its condition already holds.
struct WaitNextFrame {};
struct WaitFrames {
    int count = 1;
};
struct WaitSeconds {
    float seconds = 0; ///< Scaled game seconds.
};
struct WaitRealSeconds {
    float seconds = 0; ///< Unscaled seconds.
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};
struct WaitEndOfFrame {};
class RoutineHandle;
/// Waits until another routine (on any owner) has finished or was stopped.
struct WaitRoutine {
    std::uint64_t id = 0;
};

inline WaitNextFrame NextFrame() { return {}; }
inline WaitFrames Frames(int count) { return {count}; }
inline WaitSeconds Seconds(float seconds) { return {seconds}; }
inline WaitRealSeconds RealSeconds(float seconds) { return {seconds}; }
inline WaitUntil Until(std::function<bool()> condition) { return {std::move(condition)}; }
inline WaitWhile While(std::function<bool()> condition) { return {std::move(condition)}; }
inline WaitEndOfFrame EndOfFrame() { return {}; }

/// A timed routine: a C++20 coroutine that the scheduler resumes frame by frame.
/// It does nothing until started on an owner; `co_await` another `Routine` runs it nested.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        /// Records the wait on the task; a nested routine starts only once this one has suspended.
        struct WaitAwaiter {
            RoutineTask* task;
            std::unique_ptr<Routine> child;
            bool await_ready() const noexcept { return false; }
            bool await_suspend(Handle) noexcept;
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(WaitNextFrame wait);
        WaitAwaiter await_transform(WaitFrames wait);
        WaitAwaiter await_transform(WaitSeconds wait);
        WaitAwaiter await_transform(WaitRealSeconds wait);
        WaitAwaiter await_transform(WaitUntil wait);
        WaitAwaiter await_transform(WaitWhile wait);
        WaitAwaiter await_transform(WaitEndOfFrame wait);
        WaitAwaiter await_transform(WaitRoutine wait);
        WaitAwaiter await_transform(Routine child);
    };

    Routine(Routine&& other) noexcept
        : _handle(other._handle) {
        other._handle = {};
    }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Gives up ownership of the coroutine (the scheduler takes it).
    Handle Release() {
        auto h = _handle;
        _handle = {};
        return h;
    }
    [[nodiscard]] bool Valid() const { return static_cast<bool>(_handle); }

private:
    explicit Routine(Handle handle)
        : _handle(handle) {}
    Handle _handle;
};

/// A started routine as seen from outside: it can be asked whether it still runs and stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(Scheduler* scheduler, std::uint64_t id)
        : _scheduler(scheduler)
        , _id(id) {}
    [[nodiscard]] bool Running() const;
    void Stop() const;
    [[nodiscard]] std::uint64_t Id() const { return _id; }
    explicit operator bool() const { return Running(); }
    bool operator==(const RoutineHandle&) const = default;

private:
    Scheduler* _scheduler = nullptr;
    std::uint64_t _id = 0;
};

/// Waits until the routine of `handle` has finished or was stopped.
inline WaitRoutine Completion(const RoutineHandle& handle);

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    Frames,
    Seconds,
    RealSeconds,
    Until,
    While,
    EndOfFrame,
    Child,
    Routine,
    Done
};

/// One running routine or delayed call, owned by the scheduler.
struct RoutineTask {
    Routine::Handle handle;
    Scheduler* scheduler = nullptr;
    const void* owner = nullptr;
    std::uint64_t id = 0;
    std::string name; ///< Set for delayed calls, which are cancelled by name.
    RoutineTask* parent = nullptr;
    RoutineTask* child = nullptr;
    WaitKind kind = WaitKind::None;
    std::int64_t frame = 0;    ///< Frame (or end-of-frame pass) in which the wait began.
    std::uint64_t awaited = 0; ///< The routine waited for, with `WaitKind::Routine`.
    int frames = 0;
    double until = 0;
    std::function<bool()> condition;
    std::function<void()> action; ///< A delayed call's function.
    float repeat = -1;            ///< A repeating call's interval; negative for once.
    bool running = false;
    bool stopRequested = false;
};

/// Runs the routines and delayed calls of one application. Routines resume in the order they
/// were started, oldest first; a routine's owner going away ends it and the routines it waits on.
class Scheduler {
public:
    explicit Scheduler(const Time& time)
        : _time(time) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// Starts a routine and runs it to its first wait.
    RoutineHandle Start(const void* owner, Routine routine);
    /// Calls `action` after `delay` scaled seconds, then every `repeat` seconds if that is not negative.
    RoutineHandle Invoke(const void* owner, std::string name, float delay, std::function<void()> action,
                         float repeat = -1);
    void CancelInvoke(const void* owner, std::string_view name);
    [[nodiscard]] bool IsInvoking(const void* owner, std::string_view name) const;

    void Stop(std::uint64_t id);
    void StopAll(const void* owner);
    [[nodiscard]] bool Running(std::uint64_t id) const;
    [[nodiscard]] std::size_t Count(const void* owner) const;
    [[nodiscard]] std::size_t Count() const;

    /// The frame's resume pass: every wait that has come due resumes, oldest routine first.
    void Resume();
    /// The end-of-frame pass.
    void ResumeEndOfFrame();

    /// Called by the promise when a routine awaits something.
    void Await(RoutineTask& task, WaitKind kind);
    /// Starts a nested routine; false when it finished without waiting, so the parent goes on.
    bool AwaitChild(RoutineTask& task, Routine child);
    void AwaitRoutine(RoutineTask& task, std::uint64_t id);
    RoutineTask* Current() const { return _current; }

private:
    RoutineTask* Find(std::uint64_t id) const;
    void Run(RoutineTask& task);
    void Finish(RoutineTask& task);
    void Destroy(RoutineTask& task, bool releaseWaiters = true);
    bool Due(const RoutineTask& task) const;
    void Compact();
    void ReleaseWaiters(std::uint64_t id, bool resumeNow);

    const Time& _time;
    std::vector<std::unique_ptr<RoutineTask>> _tasks;
    std::uint64_t _nextId = 1;
    std::int64_t _endOfFramePass = 0;
    RoutineTask* _current = nullptr;
    bool _dirty = false;
};

} // namespace engine

namespace engine {
inline WaitRoutine Completion(const RoutineHandle& handle) { return {handle.Id()}; }
} // namespace engine
