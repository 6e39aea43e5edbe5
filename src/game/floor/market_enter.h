#pragma once

#include "engine/scene/component.h"

/// Marks the shop's entrance inside the door, so the scene names the spot where shoppers come in.
class MarketEnter final : public engine::Component {};
