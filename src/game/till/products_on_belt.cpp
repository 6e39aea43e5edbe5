/*
 * Drives products from a shopper's load to the checked-out side. LoadProducts starts a routine
 * that parents the products to the belt, has the positioner line them up and then reveals them one
 * at a time. TapInteract sends the front active product on a flight and moves the belt on, and
 * Landed packs and announces it. _inFlight links these steps: a product enters it on the tap and
 * leaves it on landing or when its flight is cut short, and the checkout is reported complete only
 * when that list and the belt are both empty.
 */
#include "game/till/products_on_belt.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/graphics/outline.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/floor/container_product.h"
#include "game/framework/events/game_events.h"
#include "game/framework/tweens/tween_extensions.h"
#include "game/player/dualstick_controller.h"
#include "game/player/player.h"
#include "game/till/camera_mover.h"
#include "game/till/cash_desk_system.h"
#include "game/till/checkout_controller.h"
#include "game/till/products_positioner.h"

#include <algorithm>

using Drovi::Tweens::Ease;
using Drovi::Tweens::TweenExtensions;

namespace {
constexpr const char* SHOW = "show";
const engine::Color OutlineGreen{0, 1, 0, 1};
} // namespace

void ProductsOnBelt::OnCreate() {
    _productsPositioner = GetInChildren<ProductsPositioner>(true);
    _cashDesk = GetInParent<CashDeskSystem>();
    // The belt's starting place in world space. Each new load puts the belt back here, undoing the
    // advances made for the previous shopper.
    if (_belt) _defaultBeltPos = _belt->Position();
}

void ProductsOnBelt::OnFirstFrame() {
    // The rest pose of the packing object, which TapInteract restores before each product is
    // packed.
    if (_packProductAnimation) {
        packProductPos = _packProductAnimation->GetTransform().LocalPosition();
        packProductScale = _packProductAnimation->GetTransform().LocalScale();
    }
    SetInteractableStatus(false);
}

void ProductsOnBelt::SetInteractableStatus(bool status) {
    if (_tapReceiver) _tapReceiver->SetEnabled(status);
}

void ProductsOnBelt::ShowCheckoutBag(bool show) {
    if (checkoutBag) checkoutBag->SetBool(SHOW, show);
    GameEvents::OnCheckoutBag.Invoke(show);
}

bool ProductsOnBelt::IsEmpty() {
    // Inactive products count too, so products of a load that have not been revealed yet keep the
    // belt from reading as empty.
    _products = Owner().GetAllInChildren<ContainerProduct>(true);
    return _products.empty();
}

void ProductsOnBelt::LoadProducts(std::vector<engine::Ref<ContainerProduct>> products) {
    // The target is reset along with the belt. AdvanceBelt adds to this value, so a leftover
    // target would carry the previous shopper's distance into the new load.
    _lastNeededBeltPos = _defaultBeltPos;
    if (_belt) _belt->SetPosition(_defaultBeltPos);
    _firstItemTaken = false;
    loadProducts = std::move(products);
    // Ends a load still in progress, so that two routines never drop products at the same time.
    StopRoutine(_loading);
    _loading = StartRoutine(Loading());
}

engine::Routine ProductsOnBelt::Loading() {
    // A copy: the routine works on the load it started with.
    const std::vector<engine::Ref<ContainerProduct>> products = loadProducts;
    for (const auto& product : products) {
        if (!product) continue;
        if (product->OutlineTarget) {
            engine::SceneObject& target = *product->OutlineTarget;
            engine::Ref<engine::Outline> outline = target.Get<engine::Outline>();
            if (!outline) outline = &target.Add<engine::Outline>();
            outline->mode = engine::OutlineMode::All;
            outline->color = OutlineGreen;
            outline->width = OUTLINE_WIDTH;
            outline->includeChildren = true;
            outline->SetEnabled(true);
        }
        // The products must hang under the belt before they are positioned: the positioner copies
        // the local position of its anchor, a child of the belt, to the first product, and that
        // only fits within the same parent.
        if (_belt) product->GetTransform().SetParent(_belt, true);
    }
    std::vector<engine::Ref<ContainerProduct>> present;
    for (const auto& product : products) {
        if (product) present.push_back(product);
    }
    if (_productsPositioner) _productsPositioner->GeneratePositions(present);
    for (const auto& product : present) {
        // Checked again because the routine pauses between drops, and a product may be destroyed
        // during a pause.
        if (!product) continue;
        engine::SceneObject& object = product->Owner();
        object.SetActive(true);
        // Landed looks for this component to play the packing clip, so it is made ready here.
        if (!object.Get<engine::Animation>()) object.Add<engine::Animation>();
        engine::Transform& t = product->GetTransform();
        if (t.ChildCount() > 0) {
            engine::SceneObject& last = t.Child(t.ChildCount() - 1).Owner();
            auto& drop = last.Add<engine::Animation>();
            drop.playAutomatically = false;
            // A product with no turn about x takes clip 0; one laid down by a 90 degree turn takes
            // clip 1.
            const engine::ClipPtr& clip = dropProductOnBeltAnimation[t.EulerAngles().x == 0 ? 0 : 1];
            if (clip) {
                drop.AddClip(clip, clip->Name());
                drop.Play(clip->Name());
            }
        }
        auto wait = engine::Seconds(DROP_INTERVAL);
        co_await wait;
    }
    // The pause also follows the last product, so a load of four is announced about one second
    // after the first drop (4 x 0.25). An empty load is announced without any pause.
    OnProductsLoaded.Invoke();
}

void ProductsOnBelt::TapInteract() {
    // Only active products can be taken, so a tap during loading cannot pick one that is still
    // hidden.
    _products = Owner().GetAllInChildren<ContainerProduct>(false);
    if (_products.empty()) return;
    if (Player* player = Player::Instance.Get()) {
        if (auto sticks = player->Get<DualstickController>()) sticks->SetEnabled(false);
    }
    ShowCheckoutBag(true);
    if (_packProductAnimation) {
        engine::Transform& pack = _packProductAnimation->GetTransform();
        pack.SetLocalPosition(packProductPos);
        pack.SetLocalScale(packProductScale);
    }
    if (_cashDesk && _cashDesk->CameraMover()) _cashDesk->CameraMover()->MoveToBelt();

    engine::Ref<ContainerProduct> product = _products.front();
    if (_checkedOutProducts) {
        // The new parent lies outside this object, so from here on IsEmpty no longer counts the
        // product; _inFlight keeps track of it until it lands.
        product->GetTransform().SetParent(_checkedOutProducts, true);
        const engine::Vec3 local(engine::Random::Range(0.0f, CHECKOUT_SPREAD), 0,
                                 engine::Random::Range(0.0f, CHECKOUT_SPREAD));
        _inFlight.push_back(product);
        product->MoveToPlace(_checkedOutProducts->TransformPoint(local), engine::Quat(1, 0, 0, 0), CHECKOUT_FLIGHT,
                             CHECKOUT_ARC, [this, product] { Landed(product); });
    }
    AdvanceBelt(*product);

    GameEvents::OnBeltItemClicked.Invoke();
    if (!_firstItemTaken) {
        GameEvents::OnFirstBeltItemClicked.Invoke();
        _firstItemTaken = true;
    }
}

void ProductsOnBelt::AdvanceBelt(const ContainerProduct& product) {
    if (!_belt) return;
    const float extent = _productsPositioner ? _productsPositioner->SelectExtent(product.GetTransform()) : 0;
    // SelectExtent gives half a length, hence the doubling. The target accumulates over taps:
    // extents of 0.1 and 0.15 tapped in quick succession move it 0.2 and then 0.3, 0.5 in all,
    // even if the belt has not yet caught up.
    _lastNeededBeltPos += _belt->Forward() * (2 * extent);
    engine::Transform* belt = _belt;
    _beltTween = TweenExtensions::TweenTo01(*this, BELT_MOVE_TIME, [this, belt](float t) {
        // Blends from the belt's present position towards the member target, read afresh at each
        // step, so a tween still running heads for the newest target. At t = 1 the belt sits
        // exactly on it.
        belt->SetPosition(glm::mix(belt->Position(), _lastNeededBeltPos, std::clamp(t, 0.0f, 1.0f)));
    });
    _beltTween->SetEase(Ease::OutSine);
}

int ProductsOnBelt::ProductsInFlight() const {
    return static_cast<int>(std::count_if(_inFlight.begin(), _inFlight.end(), [](const auto& product) {
        return product && product->Owner().ActiveInHierarchy();
    }));
}

void ProductsOnBelt::Landed(engine::Ref<ContainerProduct> product) {
    std::erase(_inFlight, product);
    // Cut flights are cleared here as well, so that one of them does not hold back the report
    // below.
    DropCutFlights();
    if (product) {
        if (_packProductAnimation && _packProductAnimation->Clip()) {
            if (auto animation = product->Get<engine::Animation>()) {
                const engine::ClipPtr& pack = _packProductAnimation->Clip();
                animation->AddClip(pack, pack->Name());
                animation->Play(pack->Name());
            }
        }
        if (CheckoutController* controller = _cashDesk ? _cashDesk->CheckoutController() : nullptr)
            controller->CheckoutProduct(product->ProductType());
    }
    // Comes after CheckoutProduct, so the last product is announced before the checkout is
    // declared complete.
    ReportIfCheckedOut();
}

bool ProductsOnBelt::DropCutFlights() {
    return std::erase_if(_inFlight,
                         [](const auto& product) { return !product || !product->Owner().ActiveInHierarchy(); }) > 0;
}

// DropCutFlights is true only in a frame where it removed something, so an idle empty belt does
// not repeat the report every frame.
void ProductsOnBelt::OnFrame() {
    // A flight cut short never lands; the shopper still pays once the rest is checked out.
    if (!_inFlight.empty() && DropCutFlights()) ReportIfCheckedOut();
}

void ProductsOnBelt::ReportIfCheckedOut() {
    // Two quick taps put two products in the air while the belt is already empty: only the
    // end of the last flight reports the checkout complete.
    if (!_inFlight.empty() || !IsEmpty()) return;
    if (CheckoutController* controller = _cashDesk ? _cashDesk->CheckoutController() : nullptr)
        controller->AllProductsCheckedOut();
}
