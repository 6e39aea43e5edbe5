#include "game/floor/trash_can.h"

#include "engine/scene/scene_object.h"
#include "game/floor/i_player.h"

void TrashCan::OnInteractionStart() {
    SetTapReceiverActive(true);
    const IPlayer* player = IPlayer::Instance;
    SetOutlineEnabled(player && player->HasContainer());
}

void TrashCan::TapInteract() {
    IPlayer* player = IPlayer::Instance;
    if (!player || !player->HasContainer() || player->IsContainerMoving() || !_containersTarget) return;
    player->DropContainer(_containersTarget->GetTransform());
    // The player stays entered: a new interaction needs a turn away or a new visit.
    _isInInteraction = false;
    SetOutlineEnabled(false);
    SetTapReceiverActive(false);
}
