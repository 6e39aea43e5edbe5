#pragma once

namespace Drovi::Events {

/// A listener asset: binds its entries to the game's events by name.
class IListener {
public:
    virtual ~IListener() = default;
    virtual void Subscribe() = 0;
    /// Takes every binding back (when the events service goes, at the end of the run).
    virtual void Unsubscribe() = 0;
};

} // namespace Drovi::Events
