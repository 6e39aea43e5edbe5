/*
 * Looks after the shop's list of shelf units: it answers queries about them, unlocks the next one
 * of a kind and carries their state to and from the save record. Whether a unit's object is active
 * is the only lock state, so unlocking and counting cannot disagree. SetPoints must run before
 * SetEconomics, which walks the units present at that moment. Loading goes through the same Unlock
 * as buying, with its side effects switched off.
 */
#include "game/floor/product_points.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "game/floor/i_box_storage.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/storage/save_system.h"
#include "game/framework/utils/debug.h"

#include <stdexcept>

void ProductPoints::SetPoints(std::vector<engine::Ref<ItemStorage>> points) {
    _points = std::move(points);
    for (const auto& unit : _points) {
        if (unit) unit->SetProductPoints(this);
    }
}

void ProductPoints::Construct(Core::Systems::SaveSystem::SaveSystem* saveSystem, IBoxStorage* boxStorage) {
    _saveSystem = saveSystem;
    _boxStorage = boxStorage;
}

// Locked units are included, so one unlocked later already has its economy.
void ProductPoints::SetEconomics(const EconomicsSystem* economics) {
    for (const auto& unit : _points) {
        if (!unit) continue;
        for (const auto& shelf : unit->Shelves()) {
            if (shelf) shelf->SetEconomics(economics);
        }
    }
}

// A null reference counts as locked, so code looking for locked units must rule out null first,
// either itself or through OfKind.
bool ProductPoints::Unlocked(const engine::Ref<ItemStorage>& unit) { return unit && unit->Owner().ActiveInHierarchy(); }

std::vector<engine::Ref<ItemStorage>> ProductPoints::OfKind(ShelfType shelfType) const {
    std::vector<engine::Ref<ItemStorage>> out;
    for (const auto& unit : _points) {
        if (unit && unit->Type == shelfType) out.push_back(unit);
    }
    return out;
}

bool ProductPoints::HasPlaces() const {
    for (const auto& unit : _points) {
        if (unit && !Unlocked(unit)) return true;
    }
    return false;
}

std::vector<engine::Ref<ItemStorage>> ProductPoints::GetItemStorages(bool active) const {
    std::vector<engine::Ref<ItemStorage>> out;
    for (const auto& unit : _points) {
        if (unit && Unlocked(unit) == active) out.push_back(unit);
    }
    return out;
}

engine::Ref<ItemStorage> ProductPoints::GetRandomItemStorage(bool active) const {
    const auto units = GetItemStorages(active);
    // An empty selection throws instead of giving a null unit, so the caller must know that one
    // exists.
    if (units.empty()) throw std::logic_error("GetRandomItemStorage: no such unit");
    // Relies on Range leaving out its upper bound: three units give index 0, 1 or 2.
    return units[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(units.size())))];
}

bool ProductPoints::TryGetItemStorageWithProduct(ProductType type, engine::Ref<ItemStorage>& unit) const {
    for (const auto& u : _points) {
        if (Unlocked(u) && u->HasItem(type)) {
            unit = u;
            return true;
        }
    }
    unit = nullptr;
    return false;
}

bool ProductPoints::HasPlaceFor(ShelfType shelfType) const {
    for (const auto& unit : OfKind(shelfType)) {
        if (!Unlocked(unit)) return true;
    }
    return false;
}

void ProductPoints::Unlock(ShelfType shelfType) {
    engine::Ref<ItemStorage> unit;
    Unlock(shelfType, unit, false, true);
}

// Activates the first locked unit of the kind and hands it back through unit, which ends up null
// when none is left. A load passes false for both flags, so it neither rebuilds navigation for
// each unit nor writes over the record while it is being read.
void ProductPoints::Unlock(ShelfType shelfType, engine::Ref<ItemStorage>& unit, bool reBake, bool saveData) {
    unit = nullptr;
    for (const auto& u : OfKind(shelfType)) {
        if (!Unlocked(u)) {
            unit = u;
            break;
        }
    }
    if (!unit) return;
    // Comes before the bake and the record, because an inactive unit still counts as locked.
    unit->Owner().SetActive(true);
    if (reBake && _bakeNavigation) _bakeNavigation();
    if (saveData) {
        RecordUnits();
        // A bought unit reaches the disk with the coins that paid for it.
        if (_saveSystem) _saveSystem->Save();
    }
}

void ProductPoints::ApplyData(const GameStorage::ProductStorageData& data) {
    if (data.ShelfType == ShelfType::NoType || !IsShelfType(static_cast<int>(data.ShelfType))) {
        Debug::LogError(engine::Format("Saved unit of unknown kind {0} skipped", static_cast<int>(data.ShelfType)));
        return;
    }
    engine::Ref<ItemStorage> unit;
    // The unit is chosen by kind alone: with three locked units of a kind, two saved entries fill
    // the first and then the second. An entry beyond the last unit finds none and is dropped.
    Unlock(data.ShelfType, unit, false, false);
    if (!unit) return;
    // Goods shoppers carried off a shelf stocked full again go back to the storage, in boxes.
    for (const GameStorage::ShelfData& rest : unit->ApplyData(data)) {
        if (_boxStorage) _boxStorage->TakeBackGoods(rest.ProductType, rest.Amount);
    }
}

int ProductPoints::GetUnlockedShelvesAmount(ShelfType shelfType) const {
    int n = 0;
    for (const auto& unit : OfKind(shelfType)) {
        if (Unlocked(unit)) ++n;
    }
    return n;
}

// Indexes count within the kind, not within _points: in a list of kinds X, Y, X the last X has
// index 1. The result is -1 when none is unlocked.
int ProductPoints::GetLastUnlockedShelfIndex(ShelfType shelfType) const {
    const auto units = OfKind(shelfType);
    int last = -1;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        if (Unlocked(units[static_cast<std::size_t>(i)])) last = i;
    }
    return last;
}

std::vector<int> ProductPoints::GetNotActivatedIndexes(ShelfType shelfType) const {
    const auto units = OfKind(shelfType);
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        if (!Unlocked(units[static_cast<std::size_t>(i)])) out.push_back(i);
    }
    return out;
}

// The level is a zero-based index within the kind, and the unit comes back whether it is locked or
// not.
bool ProductPoints::TryGetShelfByLevelAndType(ShelfType shelfType, int level, engine::Ref<ItemStorage>& unit) const {
    const auto units = OfKind(shelfType);
    unit = nullptr;
    if (level < 0 || level >= static_cast<int>(units.size())) return false;
    unit = units[static_cast<std::size_t>(level)];
    return true;
}

bool ProductPoints::IsProductPlacedSomewhere(ProductType type, const Shelf& exceptShelf) const {
    for (const auto& unit : _points) {
        // The whole unit holding exceptShelf is left out, so the same product on a neighbouring
        // shelf of that unit does not count.
        if (Unlocked(unit) && !unit->Contains(exceptShelf) && unit->HasItem(type)) return true;
    }
    return false;
}

void ProductPoints::RecordUnits() {
    if (_saveSystem) _saveSystem->SaveProductPoints(_points);
    if (_boxStorage) _boxStorage->RecordContainers();
}

// Sums the goods per product over all unlocked shelves before boxing them, so two shelves that
// each leave out 3 of a product ask BoxesOf once for 6.
std::vector<GameStorage::BoxData> ProductPoints::UncountedBoxes() const {
    std::vector<GameStorage::ShelfData> goods;
    for (const auto& unit : _points) {
        if (!Unlocked(unit)) continue;
        for (const auto& shelf : unit->Shelves()) {
            if (!shelf) continue;
            for (const GameStorage::ShelfData& g : shelf->UncountedGoods())
                Shelf::AddGoods(goods, g);
        }
    }
    std::vector<GameStorage::BoxData> boxes;
    for (const GameStorage::ShelfData& g : goods) {
        const std::vector<GameStorage::BoxData> more = IBoxStorage::BoxesOf(g.ProductType, g.Amount);
        boxes.insert(boxes.end(), more.begin(), more.end());
    }
    return boxes;
}

void ProductPoints::OnFocus(bool hasFocus) {
    // Brings the record in memory up to date; Save is not called here.
    if (!hasFocus) RecordUnits();
}
