/*
 * Runs one shelf unit: it answers questions about stock and room, converts its shelves to and from
 * saved form, and drives the player's stocking. Facing the unit starts an interaction that offers
 * the box to the shelves or lights the tags; finishing it undoes both and records the units. Shelf
 * events arrive for other units' shelves too, so the handlers use Contains to tell their own
 * apart.
 */
#include "game/floor/item_storage.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "game/customers/customer_destination_area.h"
#include "game/floor/i_player.h"
#include "game/floor/i_price_screen.h"
#include "game/floor/i_tutorials.h"
#include "game/floor/product_points.h"
#include "game/framework/events/game_events.h"
#include "game/framework/utils/debug.h"

#include <algorithm>

void ItemStorage::Setup(ShelfType type, engine::Ref<engine::BoxCollider> destinationArea,
                        engine::Ref<MovePoint> movePoint, std::vector<engine::Ref<Shelf>> shelves) {
    Type = type;
    _destinationArea = std::move(destinationArea);
    _movePoint = std::move(movePoint);
    _shelves = std::move(shelves);
}

void ItemStorage::OnCreate() { Subscribe(); }

void ItemStorage::Subscribe() {
    if (_subscribed) return;
    _subscribed = true;
    GameEvents::OnAllItemsPlacedOnShelf.Subscribe(this, &ItemStorage::OnAllItemsPlacedOnShelf);
    GameEvents::OnItemPlacedOnShelf.Subscribe(this, &ItemStorage::OnItemPlacedOnShelf);
}

void ItemStorage::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    GameEvents::OnAllItemsPlacedOnShelf.Unsubscribe(this, &ItemStorage::OnAllItemsPlacedOnShelf);
    GameEvents::OnItemPlacedOnShelf.Unsubscribe(this, &ItemStorage::OnItemPlacedOnShelf);
}

engine::Transform& ItemStorage::CustomerOrientation() const {
    return _destinationArea ? _destinationArea->GetTransform() : GetTransform();
}

engine::Vec3 ItemStorage::CustomerPoint() const {
    if (!_destinationArea) return GetTransform().Position();
    if (const auto area = _destinationArea->Owner().Get<CustomerDestinationArea>()) return area->GeneratePoint();
    // Without a CustomerDestinationArea the point is the volume's centre taken into world space,
    // with no random spread.
    return _destinationArea->GetTransform().TransformPoint(_destinationArea->Center());
}

bool ItemStorage::HasItem(ProductType type) const {
    return std::any_of(_shelves.begin(), _shelves.end(),
                       [&](const auto& s) { return s && s->Type() == type && s->ItemsCount() > 0; });
}

bool ItemStorage::HasPlace(ProductType type) const {
    // Room on a shelf counts only while that shelf is interactable; HasItem has no such condition.
    return std::any_of(_shelves.begin(), _shelves.end(),
                       [&](const auto& s) { return s && s->IsInteractable() && s->HasFreePlacesForType(type); });
}

bool ItemStorage::Contains(const Shelf& shelf) const {
    return std::any_of(_shelves.begin(), _shelves.end(), [&](const auto& s) { return s.Get() == &shelf; });
}

GameStorage::ProductStorageData ItemStorage::GenerateData() const {
    std::vector<GameStorage::ShelfData> states;
    for (const auto& shelf : _shelves) {
        if (shelf) states.push_back(shelf->GenerateData());
    }
    return {Type, std::move(states)};
}

std::vector<GameStorage::ShelfData> ItemStorage::ApplyData(const GameStorage::ProductStorageData& data) {
    if (data.ShelfStates.size() > _shelves.size())
        Debug::LogError(engine::Format("Saved unit of kind {0} has {1} shelf states for {2} shelves; the rest skipped",
                                       ToString(data.ShelfType), static_cast<int>(data.ShelfStates.size()),
                                       static_cast<int>(_shelves.size())));
    // States pair with shelves by index: five states for three shelves apply the first three, and
    // two states for three leave the last shelf untouched.
    const std::size_t n = std::min(data.ShelfStates.size(), _shelves.size());
    std::vector<GameStorage::ShelfData> left;
    for (std::size_t i = 0; i < n; ++i) {
        if (!_shelves[i]) continue;
        // What a shelf could not hold goes back to the caller; fully placed states add nothing.
        if (const GameStorage::ShelfData rest = _shelves[i]->ApplyData(data.ShelfStates[i]); rest.Amount > 0)
            left.push_back(rest);
    }
    return left;
}

void ItemStorage::SetTagsOutline(bool on) {
    for (const auto& shelf : _shelves) {
        if (shelf && shelf->GetPriceView()) shelf->GetPriceView()->SetOutlineEnabled(on);
    }
}

void ItemStorage::OnInteractionStart() {
    SetOutlineEnabled(false);
    SetTapReceiverActive(false);
    const IPlayer* player = IPlayer::Instance;
    const auto box = player ? player->Container() : engine::Ref<BoxContainer>();
    if (!box) {
        SetTagsOutline(true);
        return;
    }
    // One fitting shelf is enough to start the interaction on all of them; with none, nothing is
    // lit or offered.
    const bool fits = std::any_of(_shelves.begin(), _shelves.end(),
                                  [&](const auto& s) { return s && s->HasAppropriatePlaces(*box); });
    if (!fits) return;
    for (const auto& shelf : _shelves) {
        if (shelf) shelf->InteractionStart();
    }
    // The box goes low while a shelf takes it, so that the shelf shows above it.
    const bool takes =
        std::any_of(_shelves.begin(), _shelves.end(), [](const auto& s) { return s && s->TakesHolds(); });
    // The unit passes itself as the asker, so OnInteractionFinish withdraws this request and not
    // another unit's.
    if (IPlayer* p = IPlayer::Instance; p && takes) p->HoldBoxLow(*this, true);
}

void ItemStorage::OnInteractionFinish() {
    SetTapReceiverActive(false);
    if (IPlayer* player = IPlayer::Instance) player->HoldBoxLow(*this, false);
    SetTagsOutline(false);
    for (const auto& shelf : _shelves) {
        if (shelf) shelf->InteractionFinish();
    }
    // Stock changes are recorded here as the interaction ends, not in OnItemPlacedOnShelf for each
    // item.
    if (_productPoints) _productPoints->RecordUnits();
}

void ItemStorage::OnAllItemsPlacedOnShelf(Shelf& shelf) {
    // The player stays entered: the interaction restarts only after turning away or leaving.
    _isInInteraction = false;
    SetOutlineEnabled(false);
    OnInteractionFinish();
    // This must follow the finish, which turns the tags off; only the unit owning the shelf lights
    // them again.
    if (Contains(shelf)) SetTagsOutline(true);
}

void ItemStorage::OnItemPlacedOnShelf(Shelf& shelf) {
    if (!Contains(shelf)) return;
    // Requested for each item placed; the player ignores it while an earlier move is still
    // running.
    if (IPlayer* player = IPlayer::Instance; player && _movePoint)
        player->MoveAndRotateTo(_movePoint->GetTransform().Position(), _movePoint->LookDirection(), MOVE_TO_POINT_TIME);
    // The price screen follows only when the shelf is full, the registry does not report the
    // product as placed elsewhere, and the first-product tutorial is done.
    if (shelf.HasFreePlaces()) return;
    if (_productPoints && _productPoints->IsProductPlacedSomewhere(shelf.Type(), shelf)) return;
    if (!ITutorials::Showed(ITutorials::FIRST_PRODUCT_TUTORIAL)) return;
    IPriceScreen* screen = IPriceScreen::Instance;
    const auto* products = Drovi::Configs::Configs::Get<Drovi::Configs::ProductsConfig>();
    if (!screen || !products) return;
    // Binding announces the screen as open, so listeners react before it is shown after the delay.
    screen->SetCurrentProduct(products->GetProduct(shelf.Type()));
    StartRoutine(ShowPriceScreenLater());
}

engine::Routine ItemStorage::ShowPriceScreenLater() {
    co_await engine::Seconds(PRICE_SCREEN_DELAY);
    // The instance is read again because the screen may have gone during the wait.
    if (IPriceScreen* screen = IPriceScreen::Instance) screen->Show();
}
