#pragma once

#include "game/floor/base_interaction_trigger.h"
#include "game/floor/box_container.h"
#include "game/floor/container_spawn_place.h"
#include "game/floor/i_box_storage.h"

#include <vector>

/// The box storage with a fixed set of spawn places: bought boxes appear on free places and the
/// player may put a box back on any free one. Every change of its list is recorded together
/// with the shelf units, so that goods are neither lost nor doubled between the two records.
class BoxStorage final : public BaseInteractionTrigger, public IBoxStorage {
public:
    [[nodiscard]] engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    [[nodiscard]] const std::vector<engine::Ref<BoxContainer>>& GetContainers() const override { return _containers; }
    void SpawnContainer(ProductType type, bool save) override;
    void OnBoxTaken(BoxContainer& box) override;
    void OnBoxPlacedBack(BoxContainer& box) override;
    void OnBoxThrown(BoxContainer& box) override;
    void OnBoxBinned(BoxContainer& box) override;
    [[nodiscard]] bool HasFreeSpaces() const override;
    void Construct(Core::Factories::BoxContainerFactory* boxFactory,
                   Core::Systems::SaveSystem::SaveSystem* saveSystem) override;
    void SpawnContainer(const GameStorage::BoxData& boxData) override;
    void TakeBack(const GameStorage::BoxData& boxData) override;
    void RecordContainers() override;
    void Subscribe() override;
    void Unsubscribe() override;
    [[nodiscard]] const std::vector<engine::Ref<ContainerSpawnPlace>>& SpawnPlaces() const { return _spawnPlaces; }
    /// Saved boxes that found no free place yet.
    [[nodiscard]] const std::vector<GameStorage::BoxData>& WaitingBoxes() const { return _waiting; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFocus(bool hasFocus) override;
    void OnInteractionStart() override;
    void OnInteractionFinish() override;

private:
    [[nodiscard]] ContainerSpawnPlace* FreePlace() const;
    /// Puts a made box on a place and runs the after-spawn step.
    void Place(const engine::Ref<BoxContainer>& box, ContainerSpawnPlace& place);
    void Record();
    void SpawnWaiting();
    void FinishBoxes();
    void StartBoxes();
    void FinishPlaces();
    void StartPlaces();

    std::vector<engine::Ref<BoxContainer>> _containers;
    std::vector<engine::Ref<ContainerSpawnPlace>> _spawnPlaces;
    std::vector<GameStorage::BoxData> _waiting;
    engine::Ref<BoxContainer> _carried; ///< Taken from the storage and not yet back on a place or the floor.
    bool _restored = false;             ///< The saved boxes are set out.
    Core::Factories::BoxContainerFactory* _boxFactory = nullptr;
    Core::Systems::SaveSystem::SaveSystem* _saveSystem = nullptr;
};
