/*
 * Steps coroutines and delayed calls from one list of tasks. `Start` takes over a coroutine and
 * runs it to its first `co_await`, where `await_transform` writes the wait into the task; `Resume`
 * and `ResumeEndOfFrame` later hand the due tasks to `Run`. `Run` ends a completed task through
 * `Finish`, which resumes its parent and waiters at once, while stopping a suspended task goes
 * straight to `Destroy`, which leaves them for the next frame. Ended tasks stay listed as `Done`
 * until `Compact` removes them between runs.
 */
#include "engine/core/routine.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The coroutine held so far is freed first, and `other` is emptied below so that two
        // objects never destroy the same one.
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

using Awaiter = Routine::promise_type::WaitAwaiter;

Awaiter Routine::promise_type::await_transform(WaitNextFrame) {
    task->scheduler->Await(*task, WaitKind::NextFrame);
    return {task, nullptr};
}
Awaiter Routine::promise_type::await_transform(WaitFrames wait) {
    // At least one frame, so a count of 0 or less waits like `NextFrame`.
    task->frames = std::max(1, wait.count);
    task->scheduler->Await(*task, WaitKind::Frames);
    return {task, nullptr};
}
Awaiter Routine::promise_type::await_transform(WaitSeconds wait) {
    // Holds only the duration here; `Await` adds the current time to make it a deadline, so it
    // must be set first.
    task->until = wait.seconds;
    task->scheduler->Await(*task, WaitKind::Seconds);
    return {task, nullptr};
}
Awaiter Routine::promise_type::await_transform(WaitRealSeconds wait) {
    task->until = wait.seconds;
    task->scheduler->Await(*task, WaitKind::RealSeconds);
    return {task, nullptr};
}
Awaiter Routine::promise_type::await_transform(WaitUntil wait) {
    task->condition = std::move(wait.condition);
    task->scheduler->Await(*task, WaitKind::Until);
    return {task, nullptr};
}
Awaiter Routine::promise_type::await_transform(WaitWhile wait) {
    task->condition = std::move(wait.condition);
    task->scheduler->Await(*task, WaitKind::While);
    return {task, nullptr};
}
Awaiter Routine::promise_type::await_transform(WaitEndOfFrame) {
    task->scheduler->Await(*task, WaitKind::EndOfFrame);
    return {task, nullptr};
}
Awaiter Routine::promise_type::await_transform(WaitRoutine wait) {
    task->scheduler->AwaitRoutine(*task, wait.id);
    return {task, nullptr};
}
Awaiter Routine::promise_type::await_transform(Routine child) {
    return {task, std::make_unique<Routine>(std::move(child))};
}

bool Awaiter::await_suspend(Handle) noexcept {
    // The parent is suspended by now, so its child may run. Returning false resumes the parent at
    // once, true leaves it suspended.
    if (child) return task->scheduler->AwaitChild(*task, std::move(*child));
    return true;
}

bool RoutineHandle::Running() const { return _scheduler && _scheduler->Running(_id); }
void RoutineHandle::Stop() const {
    if (_scheduler) _scheduler->Stop(_id);
}

Scheduler::~Scheduler() {
    for (auto& task : _tasks) {
        // A coroutine handle does not own its coroutine, so those still unfinished are destroyed
        // by hand.
        if (task->handle) task->handle.destroy();
    }
}

RoutineHandle Scheduler::Start(const void* owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->scheduler = this;
    task->owner = owner;
    task->id = _nextId++;
    task->handle = routine.Release();
    // Must be set before `Run`: the first `co_await` reaches the scheduler through it.
    task->handle.promise().task = task.get();
    RoutineTask& ref = *task;
    _tasks.push_back(std::move(task));
    Run(ref);
    return {this, ref.id};
}

RoutineHandle Scheduler::Invoke(const void* owner, std::string name, float delay, std::function<void()> action,
                                float repeat) {
    auto task = std::make_unique<RoutineTask>();
    task->scheduler = this;
    task->owner = owner;
    task->id = _nextId++;
    task->name = std::move(name);
    task->action = std::move(action);
    task->repeat = repeat;
    task->kind = WaitKind::Seconds;
    task->frame = _time.frameCount;
    // A negative delay counts as 0, yet the call still waits for a later frame because `Due`
    // compares `frame` too.
    task->until = _time.time + std::max(0.0f, delay);
    const std::uint64_t id = task->id;
    _tasks.push_back(std::move(task));
    return {this, id};
}

void Scheduler::CancelInvoke(const void* owner, std::string_view name) {
    for (auto& task : _tasks) {
        // Only delayed calls have an `action`, so routines of the same owner are left alone; an
        // empty name matches all the owner's delayed calls.
        if (task->owner == owner && task->action && task->kind != WaitKind::Done &&
            (name.empty() || task->name == name)) {
            Destroy(*task);
        }
    }
}

bool Scheduler::IsInvoking(const void* owner, std::string_view name) const {
    return std::any_of(_tasks.begin(), _tasks.end(), [&](auto& t) {
        return t->owner == owner && t->action && t->kind != WaitKind::Done && (name.empty() || t->name == name);
    });
}

RoutineTask* Scheduler::Find(std::uint64_t id) const {
    for (auto& task : _tasks) {
        // An ended task may still be listed, so it must read as missing. Ids start at 1 and count
        // up, so the 0 of an empty handle finds nothing.
        if (task->id == id) return task->kind == WaitKind::Done ? nullptr : task.get();
    }
    return nullptr;
}

bool Scheduler::Running(std::uint64_t id) const { return Find(id) != nullptr; }

void Scheduler::Stop(std::uint64_t id) {
    if (RoutineTask* task = Find(id)) Destroy(*task);
}

void Scheduler::StopAll(const void* owner) {
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        if (_tasks[i]->owner == owner && _tasks[i]->kind != WaitKind::Done) Destroy(*_tasks[i]);
    }
}

std::size_t Scheduler::Count(const void* owner) const {
    return static_cast<std::size_t>(std::count_if(
        _tasks.begin(), _tasks.end(), [&](auto& t) { return t->owner == owner && t->kind != WaitKind::Done; }));
}

std::size_t Scheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_tasks.begin(), _tasks.end(), [](auto& t) { return t->kind != WaitKind::Done; }));
}

void Scheduler::Await(RoutineTask& task, WaitKind kind) {
    task.kind = kind;
    switch (kind) {
    case WaitKind::Seconds:
        task.until += _time.time;
        break;
    case WaitKind::RealSeconds:
        task.until += _time.unscaledTime;
        break;
    default:
        break;
    }
    task.frame = kind == WaitKind::EndOfFrame ? _endOfFramePass : _time.frameCount;
}

bool Scheduler::AwaitChild(RoutineTask& task, Routine child) {
    task.kind = WaitKind::Child;
    task.frame = _time.frameCount;
    RoutineTask* const previous = _current;
    // The parent link is set only after this first run, so a child that finishes at once cannot
    // make `Finish` resume a parent still inside its await.
    const RoutineHandle started = Start(task.owner, std::move(child));
    _current = previous;
    RoutineTask* childTask = Find(started.Id());
    if (!childTask) {
        task.kind = WaitKind::None; // finished without waiting: the parent goes straight on
        return false;
    }
    childTask->parent = &task;
    task.child = childTask;
    return true;
}

void Scheduler::AwaitRoutine(RoutineTask& task, std::uint64_t id) {
    task.frame = _time.frameCount;
    if (Find(id) == nullptr) {
        task.kind = WaitKind::NextFrame; // already over: go on in the next frame
        return;
    }
    task.kind = WaitKind::Routine;
    task.awaited = id;
}

void Scheduler::ReleaseWaiters(std::uint64_t id, bool resumeNow) {
    // Goes by index and reads the size anew, because `Run` may start routines and grow the list.
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        RoutineTask& waiter = *_tasks[i];
        if (waiter.kind != WaitKind::Routine || waiter.awaited != id || waiter.running) continue;
        waiter.awaited = 0;
        if (resumeNow) {
            Run(waiter);
        } else {
            waiter.kind = WaitKind::NextFrame;
            waiter.frame = _time.frameCount;
        }
    }
}

bool Scheduler::Due(const RoutineTask& task) const {
    switch (task.kind) {
    case WaitKind::NextFrame:
        return _time.frameCount > task.frame;
    case WaitKind::Frames:
        // A wait of 3 begun in frame 10 is due in frame 13.
        return _time.frameCount >= task.frame + task.frames;
    case WaitKind::Seconds:
        return _time.frameCount > task.frame && _time.time >= task.until;
    case WaitKind::RealSeconds:
        return _time.frameCount > task.frame && _time.unscaledTime >= task.until;
    case WaitKind::Until:
        // The frame is tested first, so the condition is not called in the frame the wait began.
        return _time.frameCount > task.frame && task.condition();
    case WaitKind::While:
        return _time.frameCount > task.frame && !task.condition();
    default:
        return false;
    }
}

void Scheduler::Run(RoutineTask& task) {
    RoutineTask* previous = _current;
    _current = &task;
    task.running = true;
    if (task.action) {
        try {
            task.action();
        } catch (const std::exception& e) {
            Log::Exception(e.what(), Log::Stack());
        }
        task.running = false;
        _current = previous;
        if (task.kind == WaitKind::Done) return;
        if (task.repeat >= 0 && !task.stopRequested) {
            // The interval runs from this call, not from the time it was due: a repeat of 2 called
            // at 5.1 is next due at 7.1. A stop asked for during the action prevents the new wait.
            task.until = _time.time + std::max(task.repeat, 0.0f);
            task.frame = _time.frameCount;
            task.kind = WaitKind::Seconds;
        } else {
            Finish(task);
        }
        return;
    }
    // Cleared before resuming, since the next `co_await` writes the new wait while the coroutine
    // runs.
    task.kind = WaitKind::None;
    task.condition = nullptr;
    task.handle.resume();
    task.running = false;
    _current = previous;
    // An exception ends just this routine: it is logged, and the parent and waiters go on as after
    // a normal finish.
    if (auto error = task.handle.promise().error) {
        task.handle.promise().error = nullptr;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Exception(e.what(), Log::Stack());
        } catch (...) {
            Log::Exception("unknown error in a routine", Log::Stack());
        }
        Finish(task);
        return;
    }
    if (task.stopRequested || task.handle.done()) Finish(task);
}

void Scheduler::Finish(RoutineTask& task) {
    RoutineTask* parent = task.parent;
    if (parent && parent->child == &task) parent->child = nullptr;
    task.parent = nullptr;
    const std::uint64_t id = task.id;
    // Waiters are held back here so that `ReleaseWaiters` below can resume them in this frame,
    // after the parent.
    Destroy(task, false);
    if (parent && parent->kind == WaitKind::Child && !parent->running) {
        parent->child = nullptr;
        Run(*parent);
    }
    ReleaseWaiters(id, true);
}

void Scheduler::Destroy(RoutineTask& task, bool releaseWaiters) {
    if (task.kind == WaitKind::Done) return;
    // A coroutine must not be destroyed while it executes, so a routine that stops itself is only
    // marked, and `Run` finishes it once control returns.
    if (task.running) {
        task.stopRequested = true;
        return;
    }
    // Set first, so that a call coming back here for the same task returns at once.
    task.kind = WaitKind::Done;
    if (task.child) {
        task.child->parent = nullptr;
        Destroy(*task.child);
        task.child = nullptr;
    }
    if (task.parent && task.parent->child == &task) {
        // A stopped child lets its parent go on in the next frame.
        task.parent->child = nullptr;
        if (task.parent->kind == WaitKind::Child) {
            task.parent->kind = WaitKind::NextFrame;
            task.parent->frame = _time.frameCount;
        }
    }
    task.parent = nullptr;
    if (task.handle) {
        auto h = task.handle;
        task.handle = {};
        h.destroy();
    }
    task.condition = nullptr;
    task.action = nullptr;
    _dirty = true;
    // Routines waiting for a stopped one go on in the next frame.
    if (releaseWaiters) ReleaseWaiters(task.id, false);
}

void Scheduler::Resume() {
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        RoutineTask& task = *_tasks[i];
        // Other paths resume these: the end-of-frame pass, the child's `Finish`, or
        // `ReleaseWaiters`.
        if (task.kind == WaitKind::Done || task.kind == WaitKind::EndOfFrame || task.kind == WaitKind::Child ||
            task.kind == WaitKind::Routine) {
            continue;
        }
        bool due = false;
        try {
            due = Due(task);
        } catch (const std::exception& e) {
            Log::Exception(e.what(), Log::Stack());
            Finish(task);
            continue;
        }
        if (due) Run(task);
    }
    Compact();
}

void Scheduler::ResumeEndOfFrame() {
    // The counter moves on before routines run: a wait made during pass 4 records 5, so the loop
    // does not resume it again in this pass.
    const std::int64_t pass = _endOfFramePass++;
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        RoutineTask& task = *_tasks[i];
        if (task.kind == WaitKind::EndOfFrame && task.frame <= pass) Run(task);
    }
    Compact();
}

void Scheduler::Compact() {
    // `Run` calls further up the stack hold references to tasks, so nothing is erased while one is
    // active.
    if (!_dirty || _current) return;
    std::erase_if(_tasks, [](auto& t) { return t->kind == WaitKind::Done; });
    _dirty = false;
}

} // namespace engine
