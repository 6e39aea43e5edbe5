/*
 * Keeps the list of stored boxes, the places they stand on and a queue of boxes that found no
 * room. OnFirstFrame sets out the saved boxes and then lets recording begin through _restored.
 * Later events move a box between the list and _carried, so a box in hand still reaches the
 * record. New boxes go through Place, which also fits the highlights to whether the player carries
 * something. Construct must supply the factory and the save system before the first frame.
 */
#include "game/floor/box_storage.h"

#include "engine/core/format.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/floor/box_container_factory.h"
#include "game/floor/i_player.h"
#include "game/floor/product_points.h"
#include "game/floor/saved_box.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/events/game_events.h"
#include "game/framework/storage/save_system.h"
#include "game/framework/utils/debug.h"

#include <algorithm>

void BoxStorage::OnCreate() {
    _spawnPlaces = Owner().GetAllInChildren<ContainerSpawnPlace>();
    for (const auto& place : _spawnPlaces)
        place->Construct();
    Subscribe();
}

void BoxStorage::Subscribe() { SubscribeBoxEvents(); }

void BoxStorage::Unsubscribe() { UnsubscribeBoxEvents(); }

void BoxStorage::Construct(Core::Factories::BoxContainerFactory* boxFactory,
                           Core::Systems::SaveSystem::SaveSystem* saveSystem) {
    _boxFactory = boxFactory;
    _saveSystem = saveSystem;
}

void BoxStorage::OnFirstFrame() {
    // Without a save system _restored stays false, so TakeBack goes on queueing and no boxes are
    // recorded.
    if (!_saveSystem) return;
    // A copy: spawning records the list, which replaces the saved one.
    const std::vector<GameStorage::BoxData> saved = _saveSystem->Data().PurchasedBoxesData;
    // Boxes taken back before this frame wait behind the saved ones.
    std::vector<GameStorage::BoxData> returned = std::move(_waiting);
    _waiting.clear();
    for (const auto& entry : saved) {
        const auto data = UsableSavedBox(entry);
        if (!data) continue;
        // With 5 usable saved boxes and 3 free places, the first 3 are set out and the other 2
        // wait in their saved order.
        if (FreePlace())
            SpawnContainer(*data);
        else
            _waiting.push_back(*data);
    }
    // Must be set before the loop below, or TakeBack would put the returned boxes straight back
    // into the queue.
    _restored = true;
    for (const auto& data : returned)
        TakeBack(data);
    Record();
}

void BoxStorage::TakeBack(const GameStorage::BoxData& boxData) {
    if (_restored && FreePlace() && _boxFactory) {
        SpawnContainer(boxData);
        return;
    }
    _waiting.push_back(boxData);
    // A queued box belongs to the record too; before the restore that is left to the Record at the
    // end of OnFirstFrame.
    if (_restored) Record();
}

void BoxStorage::OnFocus(bool hasFocus) {
    if (!hasFocus) Record();
}

ContainerSpawnPlace* BoxStorage::FreePlace() const {
    for (const auto& place : _spawnPlaces) {
        if (place && !place->IsBusy()) return place.Get();
    }
    return nullptr;
}

bool BoxStorage::HasFreeSpaces() const { return FreePlace() != nullptr; }

// Makes nothing when there is no free place or factory, and does not report it; HasFreeSpaces
// tells beforehand. Without the save flag the new box enters the record at the next change.
void BoxStorage::SpawnContainer(ProductType type, bool save) {
    ContainerSpawnPlace* place = FreePlace();
    if (!place || !_boxFactory) return;
    const auto box = _boxFactory->Create(type, place->Position(), place->Rotation(), &GetTransform());
    Place(box, *place);
    if (save) {
        Record();
        // A bought box reaches the disk with the coins that paid for it.
        if (_saveSystem) _saveSystem->Save();
    }
}

void BoxStorage::SpawnContainer(const GameStorage::BoxData& boxData) {
    ContainerSpawnPlace* place = FreePlace();
    if (!place || !_boxFactory) return;
    const auto box = _boxFactory->Create(boxData, place->Position(), place->Rotation(), &GetTransform());
    Place(box, *place);
    Record();
}

void BoxStorage::Place(const engine::Ref<BoxContainer>& box, ContainerSpawnPlace& place) {
    _containers.push_back(box);
    place.SetContainer(box);
    // A box that appears while the player faces the storage missed the start of the interaction,
    // so it catches up here: boxes light up for empty hands, places for a carried box.
    if (_isInInteraction) {
        const IPlayer* player = IPlayer::Instance;
        const bool carries = player && player->HasContainer();
        if (!carries) box->InteractionStart();
        if (carries) StartPlaces();
    }
    // Sleeping bodies are woken so that physics takes the newly added box into account.
    for (const auto& b : _containers) {
        if (b) b->WakeUp();
    }
}

void BoxStorage::OnBoxTaken(BoxContainer& box) {
    // Dead references are dropped along with the taken box.
    std::erase_if(_containers, [&](const auto& b) { return !b || b.Get() == &box; });
    for (const auto& place : _spawnPlaces) {
        if (place && place->Container.Get() == &box) place->SetContainer(nullptr);
    }
    // The box has left the list, so it must be in _carried before Record runs, or the record would
    // be made without it. Its place is freed first, because SpawnWaiting needs it.
    _carried = &box;
    SpawnWaiting();
    Record();
    // Comes after SpawnWaiting, since a box set out there may have been lit while the player did
    // not yet count as carrying.
    FinishBoxes();
    StartPlaces();
}

// The reverse of OnBoxTaken: the box returns to the list before recording, and the highlight
// passes from the places to the boxes.
void BoxStorage::OnBoxPlacedBack(BoxContainer& box) {
    if (_carried.Get() == &box) _carried = nullptr;
    _containers.emplace_back(&box);
    Record();
    FinishPlaces();
    StartBoxes();
}

// A thrown box joins the list although it stands on no place, so it is still recorded and lit with
// the others.
void BoxStorage::OnBoxThrown(BoxContainer& box) {
    if (_carried.Get() == &box) _carried = nullptr;
    _containers.emplace_back(&box);
    Record();
}

void BoxStorage::OnBoxBinned(BoxContainer& box) {
    // Cleared before Record, or the binned box would still be handed over as the carried one.
    if (_carried.Get() == &box) _carried = nullptr;
    std::erase_if(_containers, [&](const auto& b) { return !b || b.Get() == &box; });
    Record();
}

// Sets out the longest-waiting boxes first until places or boxes run out. It uses Place directly
// and leaves recording to the caller, so several boxes cost one record.
void BoxStorage::SpawnWaiting() {
    while (!_waiting.empty() && FreePlace() && _boxFactory) {
        const GameStorage::BoxData data = _waiting.front();
        _waiting.erase(_waiting.begin());
        ContainerSpawnPlace* place = FreePlace();
        Place(_boxFactory->Create(data, place->Position(), place->Rotation(), &GetTransform()), *place);
    }
}

void BoxStorage::RecordContainers() {
    // Until the saved boxes are set out, the record still holds them: a list taken before then
    // (the units record the boxes with them) would write them off.
    if (!_saveSystem || !_restored) return;
    std::vector<GameStorage::BoxData> boxes = SavedBoxes(_containers, _carried);
    // Waiting boxes have no object in the scene, so they are added from their data; left out, they
    // would vanish from the save.
    boxes.insert(boxes.end(), _waiting.begin(), _waiting.end());
    _saveSystem->SaveContainers(std::move(boxes));
}

// Boxes and shelf units are recorded together, because an item moved from a box to a shelf changes
// both.
void BoxStorage::Record() {
    RecordContainers();
    if (_productPoints) _productPoints->RecordUnits();
}

void BoxStorage::OnInteractionStart() {
    SetTapReceiverActive(true);
    const IPlayer* player = IPlayer::Instance;
    if (!player || !player->HasContainer())
        StartBoxes();
    else
        StartPlaces();
}

void BoxStorage::OnInteractionFinish() {
    SetTapReceiverActive(false);
    FinishBoxes();
    FinishPlaces();
}

void BoxStorage::FinishBoxes() {
    for (const auto& box : _containers) {
        if (box) box->InteractionFinish();
    }
}

void BoxStorage::StartBoxes() {
    for (const auto& box : _containers) {
        if (box) box->InteractionStart();
    }
}

void BoxStorage::FinishPlaces() {
    for (const auto& place : _spawnPlaces) {
        if (place) place->InteractionFinish();
    }
}

void BoxStorage::StartPlaces() {
    for (const auto& place : _spawnPlaces) {
        if (place) place->InteractionStart();
    }
}
