#pragma once

#include "content/models/model.h"

namespace engine {
class Transform;
}
class CashDeskSystem;

namespace content {

/// The till at `place` under `parent`, with the game system that runs it on its root: the counter
/// and its solid, the queue's customer place and the till's trigger there, the belt with its
/// positioner and the checked-out side, the checkout bag, the cash register with its screens,
/// keys and drawer of notes and coins, the card terminal with its keypad, the zone in front
/// where the player takes the till, the till point and the four camera viewpoints.
CashDeskSystem& BuildCashDesk(engine::Transform& parent, const Place& place);

} // namespace content
