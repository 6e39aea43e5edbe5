#pragma once

#include "game/floor/box_container.h"
#include "game/floor/i_box_storage.h"
#include "game/framework/utils/entity.h"

#include <deque>
#include <vector>

/// The box storage without places: every box is made at one drop point and left to physics, so
/// there is always room. Saved boxes come back one every 0.1 s; those not yet back stay in the
/// record meanwhile.
class PhysicsBoxStorage final : public Drovi::Entities::Entity, public IBoxStorage {
public:
    static constexpr float RESTORE_INTERVAL = 0.1f; ///< Seconds of game time between restored boxes.

    /// Scene data: where boxes are made.
    void SetSpawnPlace(engine::Ref<engine::SceneObject> place) { _spawnPlace = std::move(place); }

    [[nodiscard]] engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    [[nodiscard]] const std::vector<engine::Ref<BoxContainer>>& GetContainers() const override { return _containers; }
    void SpawnContainer(ProductType type, bool save) override;
    void OnBoxTaken(BoxContainer& box) override;
    void OnBoxPlacedBack(BoxContainer& box) override;
    void OnBoxThrown(BoxContainer& box) override;
    void OnBoxBinned(BoxContainer& box) override;
    [[nodiscard]] bool HasFreeSpaces() const override { return true; }
    void Construct(Core::Factories::BoxContainerFactory* boxFactory,
                   Core::Systems::SaveSystem::SaveSystem* saveSystem) override;
    void SpawnContainer(const GameStorage::BoxData& boxData) override;
    void TakeBack(const GameStorage::BoxData& boxData) override;
    void RecordContainers() override;
    void Subscribe() override;
    void Unsubscribe() override;

protected:
    void OnCreate() override { Subscribe(); }
    void OnFirstFrame() override;
    void OnFocus(bool hasFocus) override;

private:
    engine::Routine Restore();
    void Record();
    [[nodiscard]] engine::Vec3 SpawnPosition() const;
    [[nodiscard]] engine::Quat SpawnRotation() const;

    engine::Ref<engine::SceneObject> _spawnPlace;
    std::vector<engine::Ref<BoxContainer>> _containers;
    std::deque<GameStorage::BoxData> _waiting; ///< Saved boxes the restore has not made yet.
    bool _started = false;                     ///< The first frame has run.
    bool _restoring = false;                   ///< The restore is making boxes.
    engine::Ref<BoxContainer> _carried;
    Core::Factories::BoxContainerFactory* _boxFactory = nullptr;
    Core::Systems::SaveSystem::SaveSystem* _saveSystem = nullptr;
};
