#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "game/framework/storage/game_storage.h"

#include <vector>

class BoxContainer;
class ItemStorage;

namespace Core::Systems::SaveSystem {

/// The game systems' entry to the saved record. Its updates change the record in memory only;
/// the record reaches the disk with the next whole write, whoever makes it, and when the
/// application loses focus. Every update also stores the day clock's time of day.
class SaveSystem {
public:
    /// Raised after a product or shelf kind is marked as shown in the shop.
    engine::CallbackList<> OnNitifyShopItem;

    /// Writes the whole record.
    bool Save();
    void SaveLevel(int level);
    void SaveExp(float exp);
    /// Replaces the saved boxes by (product, products left) of each box, in list order.
    void SaveContainers(const std::vector<engine::Ref<BoxContainer>>& containers);
    void SaveContainers(std::vector<GameStorage::BoxData> boxes);
    /// Replaces the saved shelf units by the state of each unlocked unit, in list order.
    void SaveProductPoints(const std::vector<engine::Ref<ItemStorage>>& points);
    void SaveTime();
    void SaveTime(int time);
    void RecordTime(int time);

    [[nodiscard]] bool IsProductNotified(ProductType product);
    [[nodiscard]] bool IsShelfNotified(ShelfType shelf);
    void NotifyProduct(ProductType product);
    void NotifyShelf(ShelfType shelf);
    /// On a first launch, marks what the first level already offers as shown.
    void NotifyDefaultProducts();

    /// The record's data, fetched on first use.
    GameStorage::GameStorageData& Data();

private:
    /// The clock's time of day in seconds.
    static int ClockTime();

    GameStorage::GameStorageData* _data = nullptr;
};

} // namespace Core::Systems::SaveSystem
