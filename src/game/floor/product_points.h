#pragma once

#include "game/floor/item_storage.h"
#include "game/framework/storage/game_storage.h"

#include <functional>
#include <vector>

class IBoxStorage;
class EconomicsSystem;
namespace Core::Systems::SaveSystem {
class SaveSystem;
}

/// Every shelf unit of the shop, locked or not; a unit is unlocked while its object is active.
/// Units of a kind unlock in list order, so replaying the saved units restores the same ones.
class ProductPoints final : public engine::Component {
public:
    /// Editor data: all units of the level, in order.
    void SetPoints(std::vector<engine::Ref<ItemStorage>> points);
    /// The collaborators live with the level. The box storage is recorded with the units.
    void Construct(Core::Systems::SaveSystem::SaveSystem* saveSystem, IBoxStorage* boxStorage);
    /// How the navigation mesh is rebuilt when an unlock asks for it.
    void SetNavigationBake(std::function<void()> bake) { _bakeNavigation = std::move(bake); }
    /// Hands the economy to every shelf, whose tags follow its price models.
    void SetEconomics(const EconomicsSystem* economics);

    [[nodiscard]] bool HasPlaces() const;
    [[nodiscard]] const std::vector<engine::Ref<ItemStorage>>& Points() const { return _points; }
    [[nodiscard]] std::vector<engine::Ref<ItemStorage>> GetItemStorages(bool active) const;
    [[nodiscard]] engine::Ref<ItemStorage> GetRandomItemStorage(bool active) const;
    bool TryGetItemStorageWithProduct(ProductType type, engine::Ref<ItemStorage>& unit) const;
    [[nodiscard]] bool HasPlaceFor(ShelfType shelfType) const;
    void Unlock(ShelfType shelfType);
    void Unlock(ShelfType shelfType, engine::Ref<ItemStorage>& unit, bool reBake, bool saveData);
    void ApplyData(const GameStorage::ProductStorageData& data);
    [[nodiscard]] int GetUnlockedShelvesAmount(ShelfType shelfType) const;
    [[nodiscard]] int GetLastUnlockedShelfIndex(ShelfType shelfType) const;
    [[nodiscard]] std::vector<int> GetNotActivatedIndexes(ShelfType shelfType) const;
    bool TryGetShelfByLevelAndType(ShelfType shelfType, int level, engine::Ref<ItemStorage>& unit) const;
    [[nodiscard]] bool IsProductPlacedSomewhere(ProductType type, const Shelf& exceptShelf) const;

    /// Writes the unlocked units into the saved record in memory, and the boxes with them, so that
    /// goods are never in both records or in neither: the box record holds the goods shoppers carry
    /// that no shelf's record can count.
    void RecordUnits();
    /// The goods shoppers carry unpaid that the shelves' records leave out, in boxes.
    [[nodiscard]] std::vector<GameStorage::BoxData> UncountedBoxes() const;

protected:
    void OnFocus(bool hasFocus) override;

private:
    [[nodiscard]] std::vector<engine::Ref<ItemStorage>> OfKind(ShelfType shelfType) const;
    [[nodiscard]] static bool Unlocked(const engine::Ref<ItemStorage>& unit);

    std::vector<engine::Ref<ItemStorage>> _points;
    Core::Systems::SaveSystem::SaveSystem* _saveSystem = nullptr;
    IBoxStorage* _boxStorage = nullptr;
    std::function<void()> _bakeNavigation;
};
