#pragma once

#include "engine/physics/collider.h"
#include "game/floor/base_interaction_trigger.h"
#include "game/floor/move_point.h"
#include "game/floor/shelf.h"
#include "game/framework/storage/game_storage.h"

#include <vector>

class ProductPoints;

/// A shelf unit of one kind: its shelves, the area where shoppers stand and the player's stand
/// point. While the player faces it with a box, every shelf that can take the box is offered
/// for stocking; with empty hands the price tags light up. Saved as its kind and shelf states.
class ItemStorage final : public BaseInteractionTrigger {
public:
    static constexpr float MOVE_TO_POINT_TIME = 0.5f; ///< Seconds.
    static constexpr float PRICE_SCREEN_DELAY = 0.5f; ///< Seconds of game time.

    /// Editor data. The destination area is a box volume in which shoppers stand.
    void Setup(ShelfType type, engine::Ref<engine::BoxCollider> destinationArea, engine::Ref<MovePoint> movePoint,
               std::vector<engine::Ref<Shelf>> shelves);
    /// The registry that records the units; set by it.
    void SetProductPoints(engine::Ref<ProductPoints> points) { _productPoints = std::move(points); }

    ShelfType Type = ShelfType::NoType;

    [[nodiscard]] engine::Transform& CustomerOrientation() const;
    /// A random point inside the destination area, drawn anew at each call.
    [[nodiscard]] engine::Vec3 CustomerPoint() const;
    [[nodiscard]] engine::Ref<engine::BoxCollider> DestinationArea() const { return _destinationArea; }
    [[nodiscard]] engine::Ref<MovePoint> GetMovePoint() const { return _movePoint; }
    [[nodiscard]] const std::vector<engine::Ref<Shelf>>& Shelves() const { return _shelves; }

    [[nodiscard]] bool HasItem(ProductType type) const;
    [[nodiscard]] bool HasPlace(ProductType type) const;
    [[nodiscard]] bool Contains(const Shelf& shelf) const;
    [[nodiscard]] bool CanBeInteractalbe() const override { return true; }
    void TapInteract() override {}
    [[nodiscard]] GameStorage::ProductStorageData GenerateData() const;
    /// Sets the saved shelves out; returns the goods of each that found no place on it.
    std::vector<GameStorage::ShelfData> ApplyData(const GameStorage::ProductStorageData& data);
    void Subscribe() override;
    void Unsubscribe() override;

protected:
    void OnCreate() override;
    void OnInteractionStart() override;
    void OnInteractionFinish() override;

private:
    void OnAllItemsPlacedOnShelf(Shelf& shelf);
    void OnItemPlacedOnShelf(Shelf& shelf);
    void SetTagsOutline(bool on);
    engine::Routine ShowPriceScreenLater();

    engine::Ref<engine::BoxCollider> _destinationArea;
    engine::Ref<MovePoint> _movePoint;
    std::vector<engine::Ref<Shelf>> _shelves;
    engine::Ref<ProductPoints> _productPoints;
    bool _subscribed = false;
};
