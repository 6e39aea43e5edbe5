/*
 * Carries a box through its life: taken by a tap, flown along an arc, opened, emptied item by item
 * and thrown. The box itself moves only its body and items; taking and throwing are announced
 * through GameEvents so that others can update their lists. The size of the product list is the
 * amount saved, and ApplyData cuts a fresh box down to that amount.
 */
#include "game/floor/box_container.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "game/floor/arc_motion.h"
#include "game/floor/i_player.h"
#include "game/framework/events/game_events.h"
#include "game/framework/utils/extension_methods.h"

#include <glm/geometric.hpp>

void BoxContainer::Setup(ProductType type, engine::Ref<engine::SceneObject> triggerZone,
                         std::vector<engine::Ref<ContainerProduct>> products) {
    containerProductType = type;
    _triggerZone = std::move(triggerZone);
    _products = std::move(products);
}

void BoxContainer::OnFirstFrame() {
    _initialScale = GetTransform().LocalScale();
    if (_triggerZone)
        ExtensionMethods::SetGameLayerRecursive(*_triggerZone, engine::Layers::Bit(engine::Layers::Default));
    for (const auto& item : _products) {
        if (item) item->SetItemType(containerProductType);
    }
}

// Items leave from the back of the list, and an empty box gives a null reference. OnUnloaded is
// raised after the removal, so its listeners already see HasItems as false.
engine::Ref<ContainerProduct> BoxContainer::TakeItem() {
    if (_products.empty()) return {};
    engine::Ref<ContainerProduct> item = _products.back();
    _products.pop_back();
    if (_products.empty()) OnUnloaded.Invoke();
    return item;
}

void BoxContainer::OpenBox() {
    // The scale is restored on each call, while the opening animation is triggered once in the
    // box's life.
    GetTransform().SetLocalScale(_initialScale);
    if (_alreadyOpened) return;
    if (const auto animator = GetInChildren<engine::Animator>()) animator->SetTrigger("Open");
    _alreadyOpened = true;
}

void BoxContainer::OnInteractionStart() {
    const IPlayer* player = IPlayer::Instance;
    // InteractionStart has just lit the outline; it goes out again here because a player with a
    // box in hand cannot take another.
    if (player && player->HasContainer() && _outline) _outline->SetEnabled(false);
}

void BoxContainer::TapInteract() {
    IPlayer* player = IPlayer::Instance;
    if (!player || player->HasContainer() || !player->CanTakeContainer() || player->IsContainerMoving()) return;
    if (_outline) _outline->SetEnabled(false);
    // The event goes out before the player takes the box, so its listeners still see the player
    // without this container.
    GameEvents::OnBoxTaken.Invoke(*this);
    player->TakeContainer(*this);
}

void BoxContainer::WakeUp() {
    if (const auto body = Get<engine::Rigidbody>(); body && body->IsSleeping()) body->WakeUp();
}

void BoxContainer::FlyByArc(float time, engine::Transform& target, std::function<void()> callback) {
    const auto body = Get<engine::Rigidbody>();
    // Physics must let go of the body during the flight, or gravity and contacts would work
    // against the pose set by the tween.
    if (body) body->SetKinematic(true);
    // Held as a reference rather than a raw pointer, so the step function can tell when the target
    // is gone.
    engine::Ref<engine::SceneObject> targetObject = &target.Owner();
    ArcMotion::Run(
        *this, GetTransform(),
        [targetObject, this](engine::Vec3& p, engine::Quat& r) {
            // A target gone mid-flight leaves the box where the flight would have ended.
            const engine::Transform& t = targetObject ? targetObject->GetTransform() : GetTransform();
            p = t.Position();
            r = t.Rotation();
        },
        time, ArcMotion::BOX_ARC_HEIGHT,
        [this, callback = std::move(callback)] {
            if (const auto b = Get<engine::Rigidbody>()) b->SetKinematic(true);
            if (callback) callback();
        });
}

void BoxContainer::Throw() {
    // Detached with its world pose kept, so the box flies from where it was held.
    GetTransform().SetParent(nullptr, true);
    if (const auto body = Get<engine::Rigidbody>()) {
        body->SetKinematic(false);
        const engine::Vec3 forward =
            IPlayer::Instance ? IPlayer::Instance->PlayerTransform().Forward() : engine::Vec3(0);
        // Normalising keeps the impulse at 7 whatever the direction: a level forward gives about
        // 4.95 up and 4.95 ahead, and without a player the box goes straight up.
        body->AddForce(glm::normalize(engine::Up + forward) * THROW_IMPULSE, engine::ForceMode::Impulse);
    }
    GameEvents::OnBoxThrown.Invoke(*this);
}

GameStorage::BoxData BoxContainer::GetData() {
    _data = GenerateData();
    return _data;
}

GameStorage::BoxData BoxContainer::GenerateData() const { return {containerProductType, ProductsCount()}; }

void BoxContainer::ApplyData(const GameStorage::BoxData& data) {
    _data = data;
    // A negative amount counts as 0. With 6 template items and an amount of 4 the last two are
    // destroyed; an amount of 6 or more changes nothing, as items are not added. Cutting the tail
    // matches TakeItem, which empties from the back.
    const int keep = data.Amount < 0 ? 0 : data.Amount;
    if (keep >= ProductsCount()) return;
    for (auto it = _products.begin() + keep; it != _products.end(); ++it) {
        if (*it) engine::Destroy((*it)->Owner());
    }
    _products.resize(static_cast<std::size_t>(keep));
}
