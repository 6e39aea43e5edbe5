/*
 * Changes the cached GameStorage record in memory and passes whole writes on to Storages. The
 * saving methods for level, experience, boxes and shelf units replace their part of the record and
 * set LevelClockTime; the notifying ones append to a list without duplicates, leave the time alone
 * and raise OnNitifyShopItem. Within this class only Save() without arguments asks for a write.
 */
#include "game/framework/storage/save_system.h"

#include "engine/scene/scene_object.h"
#include "game/floor/box_container.h"
#include "game/floor/item_storage.h"
#include "game/framework/configs/progression_config.h"
#include "game/framework/services/clock_service.h"
#include "game/framework/storage/storages.h"

#include <algorithm>

namespace Core::Systems::SaveSystem {

using Drovi::Configs::Configs;
using Drovi::Storages::Storages;

// Storages holds the record through a unique_ptr in its cache, so the pointer kept here is valid
// until Storages::Reset clears that cache.
GameStorage::GameStorageData& SaveSystem::Data() {
    if (!_data) _data = &Storages::Get<GameStorage>().Data;
    return *_data;
}

// Gives 0 when there is no clock service, so an update made then records midnight.
int SaveSystem::ClockTime() {
    const IClockService* clock = ClockService::Instance;
    return clock ? IClockService::ConvertToSeconds(clock->Hours(), clock->Minutes(), clock->Seconds()) : 0;
}

// While a SaveBatch is open, true means only that the write is queued.
bool SaveSystem::Save() { return Storages::Save<GameStorage>(); }

void SaveSystem::SaveLevel(int level) {
    Data().LevelClockTime = ClockTime();
    Data().PlayerLevel = level;
}

void SaveSystem::SaveExp(float exp) {
    Data().LevelClockTime = ClockTime();
    Data().CurrentExp = exp;
}

void SaveSystem::SaveContainers(const std::vector<engine::Ref<BoxContainer>>& containers) {
    std::vector<GameStorage::BoxData> boxes;
    for (const auto& box : containers) {
        if (box) boxes.push_back(box->GetData());
    }
    SaveContainers(std::move(boxes));
}

void SaveSystem::SaveContainers(std::vector<GameStorage::BoxData> boxes) {
    Data().LevelClockTime = ClockTime();
    Data().PurchasedBoxesData = std::move(boxes);
}

void SaveSystem::SaveProductPoints(const std::vector<engine::Ref<ItemStorage>>& points) {
    std::vector<GameStorage::ProductStorageData> states;
    for (const auto& unit : points) {
        // Inactive units are left out, so saved positions can differ from those in points: if the
        // second of three is inactive, the third is saved at index 1.
        if (unit && unit->IsActiveAndEnabled()) states.push_back(unit->GenerateData());
    }
    Data().LevelClockTime = ClockTime();
    Data().ProductPointsStates = std::move(states);
}

void SaveSystem::SaveTime() { Data().LevelClockTime = ClockTime(); }
void SaveSystem::SaveTime(int time) { Data().LevelClockTime = time; }
void SaveSystem::RecordTime(int time) { Data().LevelClockTime = time; }

bool SaveSystem::IsProductNotified(ProductType product) {
    const auto& list = Data().NotifiedProducts;
    return std::find(list.begin(), list.end(), product) != list.end();
}

bool SaveSystem::IsShelfNotified(ShelfType shelf) {
    const auto& list = Data().NotifiedShelfs;
    return std::find(list.begin(), list.end(), shelf) != list.end();
}

void SaveSystem::NotifyProduct(ProductType product) {
    if (IsProductNotified(product)) return;
    Data().NotifiedProducts.push_back(product);
    // Raised after the push, so a subscriber already finds the product marked.
    OnNitifyShopItem.Invoke();
}

void SaveSystem::NotifyShelf(ShelfType shelf) {
    if (IsShelfNotified(shelf)) return;
    Data().NotifiedShelfs.push_back(shelf);
    OnNitifyShopItem.Invoke();
}

void SaveSystem::NotifyDefaultProducts() {
    if (!Data().IsInitialLaunch) return;
    // Cleared before the marking starts, so a subscriber that calls back into this method returns
    // at once.
    Data().IsInitialLaunch = false;
    const ProgressionConfig* progression = Configs::Get<ProgressionConfig>();
    if (!progression) return;
    if (const auto* products = Configs::Get<Drovi::Configs::ProductsConfig>()) {
        for (const auto& p : products->Products) {
            if (progression->IsUnlocked(p, 1)) NotifyProduct(p.Type);
        }
    }
    if (const auto* shelves = Configs::Get<ShelvesConfig>()) {
        for (const auto& s : shelves->Shelves) {
            if (progression->IsUnlocked(s.Type, 1)) NotifyShelf(s.Type);
        }
    }
}

} // namespace Core::Systems::SaveSystem
