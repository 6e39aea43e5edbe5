#pragma once

#include "engine/core/ref.h"
#include "game/framework/storage/game_storage.h"

#include <utility>
#include <vector>

namespace engine {
class Transform;
}
namespace Core::Factories {
class BoxContainerFactory;
}
namespace Core::Systems::SaveSystem {
class SaveSystem;
}
class BoxContainer;
class ProductPoints;

/// The area where bought boxes appear and the list of every box that belongs to the shop.
class IBoxStorage {
public:
    virtual ~IBoxStorage() = default;
    [[nodiscard]] virtual engine::Transform& GetTransform() const = 0;
    [[nodiscard]] virtual const std::vector<engine::Ref<BoxContainer>>& GetContainers() const = 0;
    /// A new full box; the list is recorded only when `save` is set.
    virtual void SpawnContainer(ProductType type, bool save) = 0;
    virtual void OnBoxTaken(BoxContainer& box) = 0;
    virtual void OnBoxPlacedBack(BoxContainer& box) = 0;
    virtual void OnBoxThrown(BoxContainer& box) = 0;
    /// The box no longer belongs to the shop, from the moment it leaves the hands for the bin (the
    /// bin tells the level's storage directly).
    virtual void OnBoxBinned(BoxContainer& box) = 0;
    /// A bought box can be placed.
    [[nodiscard]] virtual bool HasFreeSpaces() const = 0;
    /// Both must outlive the storage (they live with the level).
    virtual void Construct(Core::Factories::BoxContainerFactory* boxFactory,
                           Core::Systems::SaveSystem::SaveSystem* saveSystem) = 0;
    /// A box from its saved form (the load path).
    virtual void SpawnContainer(const GameStorage::BoxData& boxData) = 0;
    /// A box of goods returned to the storage: it appears on a free place, or waits for one as a
    /// saved box does, and is recorded with the shop's boxes either way.
    virtual void TakeBack(const GameStorage::BoxData& boxData) = 0;
    /// Goods of one product returned to the storage in as many boxes as they fill, each taken back.
    void TakeBackGoods(ProductType type, int amount);
    /// Goods of one product in as many boxes as they fill, the last one holding the rest.
    [[nodiscard]] static std::vector<GameStorage::BoxData> BoxesOf(ProductType type, int amount);
    /// Writes the shop's boxes into the saved record in memory: the listed ones, the one in the
    /// player's hands and saved ones still waiting for a place.
    virtual void RecordContainers() = 0;
    /// The units recorded with every change of the box list; the goods shoppers carry that no
    /// shelf's record can take back are recorded with the boxes.
    void SetProductPoints(engine::Ref<ProductPoints> productPoints) { _productPoints = std::move(productPoints); }

protected:
    /// Both storages hear the player's box events the same way: taken, placed back, thrown.
    /// Each call after the first of a kind does nothing.
    void SubscribeBoxEvents();
    void UnsubscribeBoxEvents();
    /// The saved form of the listed boxes, of the one in the player's hands while it holds goods
    /// and of the goods shoppers carry that no shelf's record can take back.
    [[nodiscard]] std::vector<GameStorage::BoxData> SavedBoxes(const std::vector<engine::Ref<BoxContainer>>& containers,
                                                               const engine::Ref<BoxContainer>& carried) const;

    engine::Ref<ProductPoints> _productPoints;

private:
    bool _boxEventsSubscribed = false;
};
