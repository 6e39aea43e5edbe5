/*
 * Tracks the boxes on the floor, the one being carried and the saved ones still waiting, and
 * records them as boxes change hands. The first frame fills the waiting queue from the saved
 * record and starts a routine that makes one box per interval, while the box handlers move boxes
 * between the list and the carried slot. Construct has to run before the first frame, or nothing
 * is restored or recorded.
 */
#include "game/floor/physics_box_storage.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/floor/box_container_factory.h"
#include "game/floor/product_points.h"
#include "game/floor/saved_box.h"
#include "game/framework/events/game_events.h"
#include "game/framework/storage/save_system.h"

void PhysicsBoxStorage::Subscribe() { SubscribeBoxEvents(); }

void PhysicsBoxStorage::Unsubscribe() { UnsubscribeBoxEvents(); }

void PhysicsBoxStorage::Construct(Core::Factories::BoxContainerFactory* boxFactory,
                                  Core::Systems::SaveSystem::SaveSystem* saveSystem) {
    _boxFactory = boxFactory;
    _saveSystem = saveSystem;
}

void PhysicsBoxStorage::OnFirstFrame() {
    if (!_saveSystem) return;
    // A copy: recording the list while the restore runs replaces the saved one.
    for (const auto& entry : _saveSystem->Data().PurchasedBoxesData) {
        if (const auto data = UsableSavedBox(entry)) _waiting.push_back(*data);
    }
    _started = true;
    StartRoutine(Restore());
}

// Before the first frame the box only joins the queue, which the restore started there works
// through. Later it is recorded at once, and a new restore starts only if none is running, since a
// running one reads the queue until it is empty.
void PhysicsBoxStorage::TakeBack(const GameStorage::BoxData& boxData) {
    _waiting.push_back(boxData);
    if (!_started) return;
    Record();
    if (!_restoring) StartRoutine(Restore());
}

engine::Routine PhysicsBoxStorage::Restore() {
    _restoring = true;
    while (!_waiting.empty()) {
        const GameStorage::BoxData data = _waiting.front();
        _waiting.pop_front();
        // Leaving the queue and being made happen before the wait, so a record taken during the
        // pause does not count this box as waiting too.
        SpawnContainer(data);
        co_await engine::Seconds(RESTORE_INTERVAL);
    }
    _restoring = false;
}

void PhysicsBoxStorage::OnFocus(bool hasFocus) {
    if (!hasFocus) Record();
}

engine::Vec3 PhysicsBoxStorage::SpawnPosition() const {
    return _spawnPlace ? _spawnPlace->GetTransform().Position() : GetTransform().Position();
}

engine::Quat PhysicsBoxStorage::SpawnRotation() const {
    return _spawnPlace ? _spawnPlace->GetTransform().Rotation() : GetTransform().Rotation();
}

void PhysicsBoxStorage::SpawnContainer(ProductType type, bool save) {
    if (!_boxFactory) return;
    _containers.push_back(_boxFactory->Create(type, SpawnPosition(), SpawnRotation(), &GetTransform()));
    if (save) {
        Record();
        // A bought box reaches the disk with the coins that paid for it.
        if (_saveSystem) _saveSystem->Save();
    }
}

void PhysicsBoxStorage::SpawnContainer(const GameStorage::BoxData& boxData) {
    if (!_boxFactory) return;
    _containers.push_back(_boxFactory->Create(boxData, SpawnPosition(), SpawnRotation(), &GetTransform()));
}

void PhysicsBoxStorage::OnBoxTaken(BoxContainer& box) {
    // The box leaves the list because RecordContainers passes the carried one separately; dead
    // references go in the same sweep.
    std::erase_if(_containers, [&](const auto& b) { return !b || b.Get() == &box; });
    if (const auto body = box.Get<engine::Rigidbody>()) body->SetConstraints(engine::RigidbodyConstraints::None);
    _carried = &box;
    for (const auto& b : _containers) {
        if (b) b->InteractionFinish();
    }
    Record();
}

void PhysicsBoxStorage::OnBoxPlacedBack(BoxContainer& box) {
    if (_carried.Get() == &box) _carried = nullptr;
    _containers.emplace_back(&box);
    Record();
}

void PhysicsBoxStorage::OnBoxThrown(BoxContainer& box) {
    if (_carried.Get() == &box) _carried = nullptr;
    _containers.emplace_back(&box);
    // The thrown box is already in the list, so it gets the same call as the rest.
    for (const auto& b : _containers) {
        if (b) b->InteractionStart();
    }
    Record();
}

void PhysicsBoxStorage::OnBoxBinned(BoxContainer& box) {
    if (_carried.Get() == &box) _carried = nullptr;
    std::erase_if(_containers, [&](const auto& b) { return !b || b.Get() == &box; });
    Record();
}

void PhysicsBoxStorage::RecordContainers() {
    // Until the first frame has read the saved boxes, the record still holds them.
    if (!_saveSystem || !_started) return;
    std::vector<GameStorage::BoxData> boxes = SavedBoxes(_containers, _carried);
    // With 2 of 5 saved boxes made, the other 3 are appended here, so recording halfway through
    // the restore loses none.
    boxes.insert(boxes.end(), _waiting.begin(), _waiting.end());
    _saveSystem->SaveContainers(std::move(boxes));
}

void PhysicsBoxStorage::Record() {
    RecordContainers();
    if (_productPoints) _productPoints->RecordUnits();
}
