/*
 * Forwards the shop floor's player calls to the player character, looked up afresh on each call,
 * so the adapter keeps no state of its own. One shared instance serves the whole program through
 * IPlayer::Instance.
 */
#include "game/floor/player_floor_adapter.h"

#include "game/floor/box_container.h"
#include "game/player/player.h"

namespace {
PlayerFloorAdapter sharedAdapter;
} // namespace

// The address of a static object is a constant initialiser, so the pointer is set before any
// dynamic initialisation runs.
IPlayer* IPlayer::Instance = &sharedAdapter;

engine::Transform& PlayerFloorAdapter::PlayerTransform() const { return Player::Instance->GetTransform(); }

bool PlayerFloorAdapter::HasContainer() const { return Player::Instance && Player::Instance->HasContainer(); }

engine::Ref<BoxContainer> PlayerFloorAdapter::Container() const {
    // The result is also empty when the held box's component is not a BoxContainer, as the cast
    // then gives null, so callers test it even while something is carried.
    if (!HasContainer()) return {};
    ICarriableBox* box = Player::Instance->CurrentContainer();
    return box ? engine::Ref<BoxContainer>(dynamic_cast<BoxContainer*>(&box->BoxComponent())) : nullptr;
}

bool PlayerFloorAdapter::CanTakeContainer() const { return Player::Instance && !Player::Instance->IsTakeThrowDelay(); }

bool PlayerFloorAdapter::IsContainerMoving() const {
    return Player::Instance && Player::Instance->IsContainerInFlight();
}

void PlayerFloorAdapter::TakeContainer(BoxContainer& box) {
    if (Player::Instance) Player::Instance->TakeContainer(box);
}

void PlayerFloorAdapter::PlaceBackTo(engine::Transform& place, std::function<void()> done) {
    // With no player, done is discarded without being called.
    if (Player::Instance) Player::Instance->PlaceBackTo(place, std::move(done));
}

void PlayerFloorAdapter::DropContainer(engine::Transform& target) {
    if (Player::Instance) Player::Instance->DropContainer(target);
}

void PlayerFloorAdapter::MoveAndRotateTo(engine::Vec3 position, engine::Vec3 lookDirection, float duration) {
    if (Player::Instance) Player::Instance->MoveAndRotateTo(position, lookDirection, duration, nullptr);
}

void PlayerFloorAdapter::HoldBoxLow(engine::Component& unit, bool low) {
    if (Player::Instance) Player::Instance->HoldBoxLow(unit, low);
}
