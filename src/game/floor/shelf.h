#pragma once

#include "engine/physics/collider.h"
#include "game/economy/price_model.h"
#include "game/floor/base_interactable.h"
#include "game/floor/box_container.h"
#include "game/floor/container_product.h"
#include "game/floor/positions_preset.h"
#include "game/floor/price_view.h"
#include "game/framework/storage/game_storage.h"

#include <memory>
#include <vector>

class EconomicsSystem;

/// One shelf of a unit: the items of one product at the places of that product's preset. It is
/// stocked by a hold while the player carries a box, gives items to shoppers one at a time and
/// is saved as (product, amount). The amount counts the goods shoppers carry unpaid, so that a
/// game closed mid-day puts them back on the shelf instead of losing them with the shoppers; when
/// the shelf was stocked full again meanwhile, the amount is more than its places, and what finds
/// no place when the shelf is set out again goes back to the box storage. Unpaid goods the amount
/// cannot hold (of a product the shelf no longer holds, or more than a shelf's worth beyond its
/// places) are saved with the boxes instead.
class Shelf final : public BaseInteractable, public IHoldable {
public:
    static constexpr float HOLD_DELAY = 0.15f;     ///< Seconds between two items stocked by a hold.
    static constexpr float ITEM_FLIGHT = 0.25f;    ///< Seconds.
    static constexpr float ITEM_ARC_HEIGHT = 1.2f; ///< Metres.

    /// Editor data: the places in use before the first product, the tag and the presets.
    void Setup(std::vector<engine::Ref<engine::SceneObject>> places, engine::Ref<PriceView> priceView,
               std::vector<engine::Ref<PositionsPreset>> presets);
    /// The economy whose price models the tag follows; it lives with the level.
    void SetEconomics(const EconomicsSystem* economics) { _economics = economics; }

    [[nodiscard]] int ItemsCount() const { return static_cast<int>(_items.size()); }
    [[nodiscard]] int PlacesCount() const { return static_cast<int>(_places.size()); }
    [[nodiscard]] bool HasFreePlaces() const { return ItemsCount() < PlacesCount(); }
    [[nodiscard]] ProductType Type() const { return productType; }
    [[nodiscard]] engine::Ref<PriceView> GetPriceView() const { return _priceView; }
    [[nodiscard]] const std::vector<engine::Ref<ContainerProduct>>& Items() const { return _items; }

    [[nodiscard]] bool HasFreePlacesForType(ProductType type) const;
    [[nodiscard]] bool HasAppropriatePlaces(const BoxContainer& box) const;
    [[nodiscard]] bool InvalidContainer(const BoxContainer& box) const;
    [[nodiscard]] bool IsEmptyShelf() const { return _items.empty(); }
    /// Its interaction runs and a hold on it would stock the carried box.
    [[nodiscard]] bool TakesHolds() const { return _interactionCollider && _interactionCollider->Enabled(); }
    void HoldInteract() override;
    bool TryTakeItem(engine::Ref<ContainerProduct>& item);
    void Clear();
    [[nodiscard]] GameStorage::ShelfData GenerateData() const;
    /// The unpaid goods its saved amount leaves out, one entry per product.
    [[nodiscard]] std::vector<GameStorage::ShelfData> UncountedGoods() const;
    /// Adds `more` to `goods`, which holds each product once.
    static void AddGoods(std::vector<GameStorage::ShelfData>& goods, const GameStorage::ShelfData& more);
    /// Sets the saved goods out and returns those that found no place, at most a shelf's worth
    /// (more is a damaged record).
    GameStorage::ShelfData ApplyData(const GameStorage::ShelfData& shelfState);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnInteractionStart() override;
    void OnInteractionFinish() override;

private:
    /// The shelf's saved form and the unpaid goods it cannot count.
    struct Record {
        GameStorage::ShelfData saved;
        std::vector<GameStorage::ShelfData> uncounted;
    };
    [[nodiscard]] Record MakeRecord() const;
    [[nodiscard]] const PositionsPreset* FindPreset(ProductType type) const;
    /// False (and nothing changed) when the shelf has no preset for `type`.
    bool Bind(ProductType type);
    void Unbind();
    void MoveItem(BoxContainer& box);
    void PriceChanged(float price);
    void CostChanged();

    ProductType productType = ProductType::NoType;
    std::vector<engine::Ref<engine::SceneObject>> _places;
    engine::Ref<PriceView> _priceView;
    std::vector<engine::Ref<PositionsPreset>> _positionsPresets;
    std::vector<engine::Ref<ContainerProduct>> _items;
    /// Items given to shoppers; those not yet paid for (not destroyed) still count as the shelf's.
    std::vector<engine::Ref<ContainerProduct>> _lent;
    std::shared_ptr<PriceModel> _priceModel;
    engine::Ref<engine::Collider> _interactionCollider;
    float _holdDelayTimer = 0; ///< Seconds until the next item may be stocked.
    const EconomicsSystem* _economics = nullptr;
};
