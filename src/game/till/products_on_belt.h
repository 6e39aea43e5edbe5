#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "game/floor/i_tapable.h"
#include "game/framework/tweens/tween_extensions.h"

#include <array>
#include <vector>

namespace engine {
class Animation;
class Animator;
class Collider;
class Transform;
} // namespace engine
class CashDeskSystem;
class ContainerProduct;
class ProductsPositioner;

/// The checkout belt. It takes a shopper's products and lines them up; each press on it moves the
/// front product to the checked-out side, where it is packed, and moves the belt on by that
/// product's length. The till's checkout controller announces each product that lands there, and
/// the emptied belt once the last product in flight has landed.
///
/// Tweens run on the object's first component, so this must come first on its object.
class ProductsOnBelt final : public engine::Component, public ITapable, public Drovi::Tweens::ITweenable {
public:
    /// The last product of a load has been dropped onto the belt.
    engine::CallbackList<> OnProductsLoaded;

    /// Editor data. `_checkedOutProducts` lies under the checkout controller's checked-out place
    /// and not under this object; `_belt` is the moving surface that carries the products.
    engine::Transform* _checkedOutProducts = nullptr;
    engine::Transform* _belt = nullptr;
    /// Its default clip packs each checked-out product.
    engine::Ref<engine::Animation> _packProductAnimation;
    /// The till's bag, driven by the bool "show".
    engine::Ref<engine::Animator> checkoutBag;
    /// Drop clips for upright products (0) and for tilted ones (1).
    std::array<engine::ClipPtr, 2> dropProductOnBeltAnimation;
    /// The belt's tap receiver.
    engine::Ref<engine::Collider> _tapReceiver;

    static constexpr float DROP_INTERVAL = 0.25f;   ///< Seconds between products dropped on the belt.
    static constexpr float CHECKOUT_FLIGHT = 0.25f; ///< Seconds a product flies to the checked-out side.
    static constexpr float CHECKOUT_ARC = 0.25f;    ///< Metres.
    static constexpr float CHECKOUT_SPREAD = 0.25f; ///< Metres: where products land on the checked-out side.
    static constexpr float BELT_MOVE_TIME = 0.25f;  ///< Seconds.
    static constexpr float OUTLINE_WIDTH = 10;      ///< Pixels.

    [[nodiscard]] ::TapMode TapMode() const override { return ::TapMode::OnDown; }
    [[nodiscard]] engine::SceneObject& TweenObject() const override { return Owner(); }

    /// Puts a shopper's products on the belt, one every quarter second.
    void LoadProducts(std::vector<engine::Ref<ContainerProduct>> products);
    /// Switches the belt's tap receiver.
    void SetInteractableStatus(bool status);
    /// Shows or hides the till's bag and announces it.
    void ShowCheckoutBag(bool show);
    /// No product, active or not, is left under this object.
    [[nodiscard]] bool IsEmpty();
    void TapInteract() override;
    /// Products tapped off the belt that have not landed yet.
    [[nodiscard]] int ProductsInFlight() const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Routine Loading();
    void AdvanceBelt(const ContainerProduct& product);
    void Landed(engine::Ref<ContainerProduct> product);
    /// Forgets the flights that ended without a landing; true when one did.
    bool DropCutFlights();
    /// Announces the checkout complete once nothing is left on the belt or in the air.
    void ReportIfCheckedOut();

    std::vector<engine::Ref<ContainerProduct>> _products;
    engine::Ref<ProductsPositioner> _productsPositioner;
    engine::Ref<CashDeskSystem> _cashDesk;
    engine::Vec3 _lastNeededBeltPos{0};
    engine::Vec3 _defaultBeltPos{0};
    bool _firstItemTaken = false;
    engine::Vec3 packProductPos{0};
    engine::Vec3 packProductScale{1};
    std::vector<engine::Ref<ContainerProduct>> loadProducts;
    engine::RoutineHandle _loading;
    Drovi::Tweens::TweenPtr _beltTween;
    /// Products tapped off the belt and not landed yet. A flight ends without a landing when its
    /// product is destroyed or hidden on the way (its tween ends with it).
    std::vector<engine::Ref<ContainerProduct>> _inFlight;
};
