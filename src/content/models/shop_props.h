#pragma once

#include "content/models/model.h"

namespace content {

/// Six places on a low wooden pallet where new boxes appear, 1.6 × 0.14 × 0.95 m. Places: "spawn" (six).
[[nodiscard]] Model BoxStorage();
/// A round bin for empty boxes, 0.56 m across, 0.72 m high. Places: "drop", the middle of its mouth.
[[nodiscard]] Model Bin();
/// The board that hangs in the door, 0.46 × 0.2 m below its string; its origin is the nail it hangs from,
/// so turning it 180 degrees about y flips it. Places: "text.open" on its -z face, "text.closed" on the back.
[[nodiscard]] Model OpenSign();
/// The till: a counter 2.4 m long and 0.9 m deep, its top 0.86 m high (the terminal stands on a short post), with a
/// conveyor belt on the shoppers' side (+z), the cashier's side at -z. Places: "register", "terminal", "bag" and
/// "plant" (where those models stand), "belt.start", "belt.end" and "belt" (eight item spots from start to end),
/// "checkedOut" (where scanned goods land), "cashier" and "customer" (stand points whose +z faces the counter),
/// "viewpoint.belt", "viewpoint.register", "viewpoint.terminal" and "viewpoint.customer" (the cashier's eye for each
/// job, looking at it, framed for screens from square to 1.7 times as tall as wide; some have a ".tall" pose for a
/// phone held upright and a ".wide" one for a screen on its side), and "queue" (eight stand points from the
/// customer's place on along +z, each facing -z).
[[nodiscard]] Model TillCounter();
/// The cash register, 0.5 m wide: a screen on a neck, three keys, and the open drawer at the front.
/// Places: "screen" and "screen.row0" .. "screen.row3" (left ends of its four text rows; values go
/// right-aligned at "screen.rowN.value"), "key.back", "key.clear", "key.ok", and the drawer's slots
/// "note.1", "note.5", "note.10", "note.20", "coin.1", "coin.5", "coin.10", "coin.25", "coin.50"
/// (where a stack's model goes: the slot's -z points up out of the drawer).
[[nodiscard]] Model CashRegister();
/// A banknote of `dollars` (1, 5, 10 or 20), 0.092 × 0.18 m, face to -z. Places: "text".
[[nodiscard]] Model Banknote(int dollars);
/// A bank card, 0.18 × 0.118 m (drawn large, as the notes are), face to -z: chip, logo strip and number.
[[nodiscard]] Model BankCard();
/// A coin of `cents` (1, 5, 10, 25 or 50), face to -z, its origin at its back face. Places: "text".
[[nodiscard]] Model Coin(int cents);
/// Three notes or coins as they lie in a drawer slot, fanned a little, face to -z.
[[nodiscard]] Model NoteStack(int dollars);
[[nodiscard]] Model CoinStack(int cents);
/// The short post the card terminal leans on, drawn with the terminal; origin at its foot.
[[nodiscard]] Model TerminalPost();
/// The card terminal, 0.25 × 0.36 m, face to -z, origin at its centre. Places: "screen", "screen.total",
/// "key.0" .. "key.9", "key.comma", "key.clear", "key.ok".
[[nodiscard]] Model CardTerminal();
/// A paper shopping bag with a heart on it, 0.28 × 0.4 × 0.16 m. Places: "mouth".
[[nodiscard]] Model ShoppingBag();
/// The player's two hands as seen from the eye: its origin is the eye, +z the way it looks.
/// Places: "box", where a carried box sits between the hands.
[[nodiscard]] Model PlayerHands();
/// The bobbing arrow that points at what to do next, 0.34 × 0.35 m, its origin at its tip (it points down).
[[nodiscard]] Model ArrowMarker();
/// The ring that marks the shelf a carried box can go on: a sunflower-yellow rounded frame
/// `width` × `height` with a white line inside it, glowing, in the x-y plane and facing -z.
[[nodiscard]] Model ShelfHighlight(float width, float height);
/// A pendant lamp hanging `drop` metres below its origin (the ceiling), its bulb glowing.
[[nodiscard]] Model PendantLamp(engine::Color shade, float drop);
void BuildPendantLamp(engine::MeshBuilder& m, engine::Color shade, float drop);
/// A potted plant, 0.38 m across and about 0.7 m high.
void BuildPlant(engine::MeshBuilder& m, float scale);

} // namespace content
