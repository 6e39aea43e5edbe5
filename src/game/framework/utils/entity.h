#pragma once

#include "engine/scene/component.h"

namespace Drovi::Entities {

/// The game's component base: subclasses subscribe to events in `Subscribe` and undo it in
/// `Unsubscribe`, which destruction always runs. The base never calls `Subscribe` itself.
class Entity : public engine::Component {
public:
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}

protected:
    void OnDestroy() override { Unsubscribe(); }
};

} // namespace Drovi::Entities
