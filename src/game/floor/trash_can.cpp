#include "game/floor/trash_can.h"

#include "engine/scene/scene_object.h"
#include "game/floor/box_container.h"
#include "game/floor/i_box_storage.h"
#include "game/floor/i_player.h"
#include "game/framework/services/systems_scope.h"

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
    using SystemLocator::SystemsScope;
    if (IBoxStorage* storage = box && SystemsScope::IsInitialied() ? SystemsScope::Get<IBoxStorage>() : nullptr)
        storage->OnBoxBinned(*box);
    // The player stays entered: a new interaction needs a turn away or a new visit.
    _isInInteraction = false;
    SetOutlineEnabled(false);
    SetTapReceiverActive(false);
}
