#pragma once

#include "game/customers/navigation_agent_base.h"

/// A walker that only logs where it arrived.
class Bot final : public NavigationAgentBase {
protected:
    void OnCreate() override;

private:
    void OnArrived();
};
