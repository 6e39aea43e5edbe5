/*
 * Lets a tap put the player's box on an empty storage place, which then refuses taps by both its
 * busy check and its disabled collider.
 */
#include "game/floor/container_spawn_place.h"

#include "engine/scene/scene_object.h"
#include "game/floor/i_player.h"
#include "game/framework/events/game_events.h"

void ContainerSpawnPlace::Construct() {
    _tapCollider = Get<engine::BoxCollider>();
    Container = nullptr;
    if (_tapCollider) _tapCollider->SetEnabled(true);
}

void ContainerSpawnPlace::SetContainer(engine::Ref<BoxContainer> box) {
    Container = std::move(box);
    if (_tapCollider) _tapCollider->SetEnabled(!IsBusy());
}

void ContainerSpawnPlace::OnInteractionStart() { SetOutlineEnabled(!IsBusy()); }

void ContainerSpawnPlace::TapInteract() {
    IPlayer* player = IPlayer::Instance;
    if (IsBusy() || !player || !player->HasContainer() || player->IsContainerMoving()) return;
    const engine::Ref<BoxContainer> box = player->Container();
    if (!box) return;
    // The place is claimed before the move starts, so it already reads busy during the flight.
    SetContainer(box);
    box->GetTransform().SetParent(&GetTransform(), true);
    engine::Ref<ContainerSpawnPlace> self = this;
    player->PlaceBackTo(GetTransform(), [self] {
        // The flight can outlast the place or the box, so both are checked on landing.
        if (self && self->Container) GameEvents::OnBoxPlacedBack.Invoke(*self->Container);
    });
}
