#pragma once

/// What a customer asks of its AI: one step per frame, and an end when it goes back to its pool.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual void Update() = 0;
    /// Ends the active state; the machine is not used again.
    virtual void Dispose() = 0;
};
