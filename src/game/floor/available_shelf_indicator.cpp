/*
 * Compares, once a frame, whether the arrow is wanted with whether it is shown, and acts only on a
 * difference. The held instance is itself the shown state, so a failed take from the pool leaves
 * it null and the next frame tries again.
 */
#include "game/floor/available_shelf_indicator.h"

#include "engine/scene/scene_object.h"
#include "game/floor/i_player.h"
#include "game/floor/item_storage.h"
#include "game/framework/services/services.h"

void AvailableShelfIndicator::OnCreate() {
    _parentStorage = GetInParent<ItemStorage>();
    HideIndicator();
}

void AvailableShelfIndicator::OnFrame() {
    const IPlayer* player = IPlayer::Instance;
    if (!player || !Enabled || !_parentStorage) return;
    const auto box = player->Container();
    const bool wanted = box && box->HasItems() && _parentStorage->HasPlace(box->ContainerProductType());
    if (wanted && !IsShowed())
        ShowIndicator();
    else if (!wanted && IsShowed())
        HideIndicator();
}

void AvailableShelfIndicator::ShowIndicator() {
    IPoolService* pools = Services::Pools();
    if (!pools) return;
    _indicatorInstance = pools->TakeElement<ArrowIndicator>();
    if (!_indicatorInstance) return;
    _indicatorInstance->GetTransform().SetParent(&GetTransform(), false);
    // Clears the root's local pose so that the arrow sits at this object's origin; the bobbing
    // moves the mesh below the root.
    _indicatorInstance->ResetLocalPosition();
}

void AvailableShelfIndicator::HideIndicator() {
    if (_indicatorInstance) _indicatorInstance->ReturnToPool();
    _indicatorInstance = nullptr;
}
