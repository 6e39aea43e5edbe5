#include "game/floor/trash_can.h"

#include "engine/scene/scene_object.h"
#include "game/floor/box_container.h"
#include "game/floor/i_player.h"
#include "game/framework/events/game_events.h"

void TrashCan::OnInteractionStart() {
    SetTapReceiverActive(true);
    const IPlayer* player = IPlayer::Instance;
    SetOutlineEnabled(player && player->HasContainer());
}

void TrashCan::TapInteract() {
    IPlayer* player = IPlayer::Instance;
    if (!player || !player->HasContainer() || player->IsContainerMoving() || !_containersTarget) return;
    const engine::Ref<BoxContainer> box = player->Container();
    player->DropContainer(_containersTarget->GetTransform());
    // The shop's records let go of the box at once: a save during its flight must not keep it.
    if (box) GameEvents::OnBoxBinned.Invoke(*box);
    // The player stays entered: a new interaction needs a turn away or a new visit.
    _isInInteraction = false;
    SetOutlineEnabled(false);
    SetTapReceiverActive(false);
}
