#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "game/framework/game_enums.h"
#include "game/screens/ui_controller.h"

#include <stdexcept>

namespace engine {
class Button;
class Transform;
} // namespace engine
class GameUI;
class ItemStorage;
class Shelf;
class SignBoard;
class TaskWidget;
class UIFinger;
class UITutorial;
class WorkingDaySystem;

/// What the tutorials' steps do alike: finding the HUD's widgets, the overlay and the level's
/// objects, waiting for the day's fade, turning the player, pointing the goal marker, topping up
/// the wallet and locking the shop window.
namespace TutorialSteps {

/// The registered screen of type T, or null when the screens are not there.
template <class T> T* Screen() {
    IUIController* ui = UIController::Instance;
    if (!ui) return nullptr;
    try {
        return &ui->Get<T>();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}
GameUI* Hud();
TaskWidget* Banner();
UIFinger* Finger();
UITutorial* Overlay();

/// Waits until the day fade has ended, or half a second when none runs.
engine::Routine WaitForDayFade();

/// The first component of type T in the loaded scenes; null when there is none.
template <class T> T* InLevel();

/// Equal within the precision of single floats.
bool Approximately(float a, float b);

/// The level's working day and its sign board; null outside a level.
WorkingDaySystem* Day();
SignBoard* Sign();
/// The first shelf unit of that kind, whether in use or not; null when the shop has none.
ItemStorage* FirstUnit(ShelfType type);
/// The arrow taken earliest from the arrow pool that is still out.
engine::Transform* FirstTakenArrow();

void PointGoalAt(engine::Transform* target);
/// Turns the player to face `target`.
void TurnPlayerTo(engine::Transform& target);
/// Raises the wallet to `amount` when it holds less.
void TopUpWallet(float amount);
/// The shop-window lock: the HUD's shop button, the shop's background and store tab with `a`,
/// the equipment tab with `b`, the groceries tab with `c`.
void LockShop(bool a, bool b, bool c);
void SetInteractable(engine::Button* button, bool interactable);
/// Empties a shelf for a lesson without losing what it held: a tutorial started over finds the
/// goods the player placed, and those goods go back to the box storage in boxes.
void ClearShelfIntoStorage(Shelf& shelf);
/// Whether the box storage holds a box of that product.
bool StorageHolds(ProductType type);
/// Whether the shop holds that product anywhere: on a shelf of a unit in use or in a box.
bool ShopHolds(ProductType type);
/// Only `shelf` of its unit takes goods (null: all of them).
void OnlyShelfInteractable(ItemStorage& unit, const Shelf* shelf);

template <class T> T* InLevel() {
    for (const auto& scene : engine::Application::Get().Scenes().Loaded()) {
        if (const auto found = scene->template FindComponent<T>()) return found.Get();
    }
    return nullptr;
}

} // namespace TutorialSteps
