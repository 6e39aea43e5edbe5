#pragma once

namespace Core::CustomersSystem::AI {

/// A state that can be entered.
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
};

/// A state that can be left; every customer state is one.
class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Exit() = 0;
};

/// A state that works every frame while it is active.
class IUpdateableState {
public:
    virtual ~IUpdateableState() = default;
    virtual void Update() = 0;
};

/// A state that holds subscriptions or routines to let go of when its customer is done.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Core::CustomersSystem::AI
