#pragma once

#include "engine/scene/component.h"

class CustomerSystem;

/// The trigger outside the door where customers leave: each that walks in goes back to its pool.
class CustomerExitPoint final : public engine::Component {
public:
    CustomerSystem* cashDesk = nullptr; ///< The customer system it hands leavers to.

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
