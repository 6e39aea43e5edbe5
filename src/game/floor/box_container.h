#pragma once

#include "engine/core/callback.h"
#include "game/floor/base_interaction_trigger.h"
#include "game/floor/container_product.h"
#include "game/framework/storage/game_storage.h"
#include "game/framework/tweens/tween.h"
#include "game/player/carriable_box.h"

#include <functional>
#include <vector>

/// A box of one product: the player takes it from the storage, unloads it onto shelves item by
/// item, and puts it back, throws it or bins it. Saved as (product, products left).
class BoxContainer final : public BaseInteractionTrigger, public Drovi::Tweens::ITweenable, public ICarriableBox {
public:
    static constexpr float THROW_IMPULSE = 7;

    /// Editor data of the box template.
    void Setup(ProductType type, engine::Ref<engine::SceneObject> triggerZone,
               std::vector<engine::Ref<ContainerProduct>> products);

    engine::CallbackList<> OnUnloaded; ///< The last item was taken out.

    [[nodiscard]] engine::SceneObject& TweenObject() const override { return Owner(); }
    [[nodiscard]] ProductType ContainerProductType() const { return containerProductType; }
    [[nodiscard]] int ProductsCount() const { return static_cast<int>(_products.size()); }
    [[nodiscard]] bool HasItems() const override { return ProductsCount() > 0; }
    [[nodiscard]] engine::Ref<engine::SceneObject> TriggerZone() const { return _triggerZone; }
    [[nodiscard]] engine::Component& BoxComponent() override { return *this; }
    [[nodiscard]] engine::SceneObject* TriggerZoneObject() override { return _triggerZone.Get(); }
    [[nodiscard]] engine::CallbackList<>& Unloaded() override { return OnUnloaded; }

    /// Removes and returns the last item; callers take one only while `HasItems`.
    engine::Ref<ContainerProduct> TakeItem();
    void OpenBox() override;
    void TapInteract() override;
    void WakeUp();
    void FlyByArc(float time, engine::Transform& target, std::function<void()> callback) override;
    void Throw() override;
    GameStorage::BoxData GetData();
    [[nodiscard]] GameStorage::BoxData GenerateData() const;
    /// Keeps the first `data.Amount` items; the product is the template's.
    void ApplyData(const GameStorage::BoxData& data);

protected:
    void OnFirstFrame() override;
    void OnInteractionStart() override;
    void OnInteractionFinish() override {}

private:
    engine::Ref<engine::SceneObject> _triggerZone;
    ProductType containerProductType = ProductType::NoType;
    std::vector<engine::Ref<ContainerProduct>> _products;
    GameStorage::BoxData _data;
    bool _alreadyOpened = false;
    engine::Vec3 _initialScale{1};
};
