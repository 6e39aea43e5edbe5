/*
 * Runs one shelf: the player's box is emptied onto it item by item, shoppers take items off, and
 * the stock is turned into saved data and back. Bind ties the product, its places, the price model
 * and the tag together, and both stocking and loading go through it. Items are added and removed
 * at the end of _items, so the count gives the next free place. Items taken off stay listed in
 * _lent while they exist, so the saved record can still account for them.
 */
#include "game/floor/shelf.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "game/economy/economics_system.h"
#include "game/floor/i_player.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/events/game_events.h"
#include "game/framework/utils/debug.h"
#include "game/framework/utils/extension_methods.h"
#include "game/framework/utils/resources.h"

#include <algorithm>

using Drovi::Tweens::TweenExtensions;

namespace {
constexpr float SWELL_DELAY = 0.1f; ///< Seconds after the item leaves the box.
constexpr float SWELL_TIME = 0.2f;  ///< Seconds.
constexpr float SWELL = 0.1f;       ///< Scale added at the swell's peak, times two.
} // namespace

void Shelf::Setup(std::vector<engine::Ref<engine::SceneObject>> places, engine::Ref<PriceView> priceView,
                  std::vector<engine::Ref<PositionsPreset>> presets) {
    _places = std::move(places);
    _priceView = std::move(priceView);
    _positionsPresets = std::move(presets);
}

void Shelf::OnCreate() {
    _interactionCollider = Get<engine::Collider>();
    // Stays off until OnInteractionStart finds that the player holds a box this shelf could take.
    if (_interactionCollider) _interactionCollider->SetEnabled(false);
}

void Shelf::OnFrame() {
    if (_holdDelayTimer > 0) _holdDelayTimer -= GetTime().deltaTime;
}

void Shelf::OnDestroy() {
    // The price model's callbacks point at this shelf, so they must be gone before the shelf is.
    Unbind();
    BaseInteractable::OnDestroy();
}

// If two presets name the same product, the first in the list wins.
const PositionsPreset* Shelf::FindPreset(ProductType type) const {
    for (const auto& preset : _positionsPresets) {
        if (preset && preset->ProductType() == type) return preset.Get();
    }
    return nullptr;
}

bool Shelf::HasFreePlacesForType(ProductType type) const {
    // Room is judged by the places currently set, even if the shelf is empty and binding would
    // bring in others.
    if (ItemsCount() >= PlacesCount()) return false;
    if (productType == type) return true;
    if (productType != ProductType::NoType) return false;
    return FindPreset(type) != nullptr;
}

bool Shelf::HasAppropriatePlaces(const BoxContainer& box) const {
    // Looks at the presets alone, not at free room or the present stock.
    return FindPreset(box.ContainerProductType()) != nullptr;
}

bool Shelf::InvalidContainer(const BoxContainer& box) const {
    return productType != ProductType::NoType && productType != box.ContainerProductType();
}

void Shelf::OnInteractionStart() {
    const IPlayer* player = IPlayer::Instance;
    const auto box = player ? player->Container() : engine::Ref<BoxContainer>();
    // An empty shelf is offered for any product here; whether it has a preset for it is tested in
    // HoldInteract.
    const bool enabled =
        box && HasFreePlaces() && (productType == ProductType::NoType || productType == box->ContainerProductType());
    if (_interactionCollider) _interactionCollider->SetEnabled(enabled);
    SetOutlineEnabled(enabled);
}

void Shelf::OnInteractionFinish() {
    if (_interactionCollider) _interactionCollider->SetEnabled(false);
}

void Shelf::HoldInteract() {
    const IPlayer* player = IPlayer::Instance;
    if (!player || !player->HasContainer() || player->IsContainerMoving() || _holdDelayTimer > 0) return;
    const auto box = player->Container();
    if (!box || !box->HasItems()) return;
    // A stocked shelf keeps its product, and one without a preset for the box's product takes nothing.
    if (!HasFreePlacesForType(box->ContainerProductType())) return;
    MoveItem(*box);
    // Added, not assigned: the timer stops a little below zero, so that overshoot shortens the
    // next wait and a long hold keeps an even pace.
    _holdDelayTimer += HOLD_DELAY;
    if (!HasFreePlaces()) InteractionFinish();
    if (!box->HasItems()) GameEvents::OnAllItemsPlacedOnShelf.Invoke(*this);
}

void Shelf::MoveItem(BoxContainer& box) {
    if (!HasFreePlaces()) return;
    const ProductType type = box.ContainerProductType();
    // A shelf that was emptied has no product but still has its old places and price model, so it
    // is bound afresh before its next item.
    if ((IsEmptyShelf() || productType != type) && !Bind(type)) return;
    // Bind may have swapped in a different set of places, so room is checked again before an item
    // leaves the box.
    if (!HasFreePlaces()) return;
    const auto item = box.TakeItem();
    if (!item) return;
    _items.push_back(item);
    item->GetTransform().SetParent(&GetTransform(), true);
    // The item is already counted, so the first one makes the count 1 and takes place 0.
    const auto& place = _places[static_cast<std::size_t>(ItemsCount() - 1)];
    const engine::Vec3 position = place ? place->GetTransform().Position() : GetTransform().Position();
    const engine::Quat rotation = place ? place->GetTransform().Rotation() : GetTransform().Rotation();
    item->MoveToPlace(position, rotation, ITEM_FLIGHT, ITEM_ARC_HEIGHT, [landed = item] {
        // The item may be destroyed during its flight, so the reference is tested on landing.
        if (landed)
            ExtensionMethods::SetGameLayerRecursive(landed->Owner(), engine::Layers::Bit(engine::Layers::Default));
    });
    engine::Transform* t = &item->GetTransform();
    auto swell = TweenExtensions::TweenTo01(*item, SWELL_TIME, [t](float v) {
        // The bracket peaks at 0.5 halfway through, so the scale climbs to 1 + 0.1 * 0.5 = 1.05
        // and returns to 1.
        const float s = 1 + SWELL * (v < 0.5f ? v : 1 - v);
        t->SetLocalScale(engine::Vec3(s));
    });
    TweenExtensions::TweenSequence(*item, {TweenExtensions::TweenDelay(*item, SWELL_DELAY), swell});
    GameEvents::OnItemPlacedOnShelf.Invoke(*this);
}

bool Shelf::Bind(ProductType type) {
    const PositionsPreset* preset = FindPreset(type);
    // Nothing has been changed yet, so a refused product leaves the shelf as it was.
    if (!preset) return false;
    _places = preset->Positions();
    productType = type;
    // Lets go of the former model first, or its price changes would still reach this shelf. It
    // also nulls the pointer, so without an economy the tag shows a price of 0.
    Unbind();
    if (_economics) _economics->GetItemPriceModel(type, _priceModel);
    if (_priceModel) {
        _priceModel->OnPriceChanged += engine::Callback<float>(this, &Shelf::PriceChanged);
        _priceModel->OnChangeCost += engine::Callback<>(this, &Shelf::CostChanged);
    }
    if (_priceView) {
        _priceView->SetProductType(type);
        _priceView->UpdatePrice(_priceModel ? _priceModel->Price() : 0);
    }
    return true;
}

void Shelf::Unbind() {
    if (!_priceModel) return;
    _priceModel->OnPriceChanged -= engine::Callback<float>(this, &Shelf::PriceChanged);
    _priceModel->OnChangeCost -= engine::Callback<>(this, &Shelf::CostChanged);
    _priceModel = nullptr;
}

void Shelf::PriceChanged(float price) {
    if (!_priceView) return;
    // Rounds to whole cents: 2.499 becomes 250 and is shown as 2.50.
    _priceView->UpdatePrice(static_cast<float>(ExtensionMethods::RoundToInt(price * 100)) / 100.0f);
    // A price set by the player clears the marker; one pulled by the daily change does not.
    if (!(_economics && _economics->IsDailyRaise())) _priceView->UpdateRaiseStatus(RaiseStatus::Remain);
}

void Shelf::CostChanged() {
    if (_priceView && _priceModel) _priceView->UpdateRaiseStatus(_priceModel->RaiseStatus);
}

bool Shelf::TryTakeItem(engine::Ref<ContainerProduct>& item) {
    item = nullptr;
    if (_items.empty()) return false;
    item = _items.back();
    _items.pop_back();
    // Frees the shelf for another product; the places, the tag and the price model stay as they
    // are until the next Bind.
    if (_items.empty()) productType = ProductType::NoType;
    // Sweeping out destroyed items at each take keeps the list from growing for as long as the
    // shop runs.
    std::erase_if(_lent, [](const auto& lent) { return !lent; });
    _lent.push_back(item);
    return true;
}

void Shelf::Clear() {
    for (const auto& item : _items) {
        if (item) engine::Destroy(item->Owner());
    }
    _items.clear();
    // Goods already carried off are forgotten too, so they no longer enter this shelf's record.
    _lent.clear();
    productType = ProductType::NoType;
}

// Splits the lent goods into those saved as this shelf's stock and those left for the box record.
// With 6 places, 4 items standing and 3 lent of the same product, 7 are saved; loading then places
// 6 and ApplyData returns the remaining 1.
Shelf::Record Shelf::MakeRecord() const {
    Record record;
    ProductType type = productType;
    int counted = 0;
    for (const auto& item : _lent) {
        // An item whose destruction has been requested may still be reachable, but it no longer
        // counts as goods.
        if (!item || item->Owner().DestroyRequested()) continue;
        // A shelf emptied by shoppers takes back the product they carried off first.
        if (type == ProductType::NoType) type = item->ProductType();
        // Set out again, the shelf fills its places and sends at most a shelf's worth on.
        if (item->ProductType() == type && counted < PlacesCount())
            ++counted;
        else
            AddGoods(record.uncounted, {item->ProductType(), 1});
    }
    if (type != ProductType::NoType) record.saved = {type, ItemsCount() + counted};
    return record;
}

// This and UncountedGoods each run the split anew, so their results add up only if no item is
// taken between the two calls.
GameStorage::ShelfData Shelf::GenerateData() const { return MakeRecord().saved; }

std::vector<GameStorage::ShelfData> Shelf::UncountedGoods() const { return MakeRecord().uncounted; }

// Merges by product, so a list built through here has one entry per product.
void Shelf::AddGoods(std::vector<GameStorage::ShelfData>& goods, const GameStorage::ShelfData& more) {
    const auto it = std::find_if(goods.begin(), goods.end(),
                                 [&](const GameStorage::ShelfData& d) { return d.ProductType == more.ProductType; });
    if (it == goods.end())
        goods.push_back(more);
    else
        it->Amount += more.Amount;
}

GameStorage::ShelfData Shelf::ApplyData(const GameStorage::ShelfData& shelfState) {
    const ProductType type = shelfState.ProductType;
    if (type == ProductType::NoType) return {};
    if (!IsProductType(static_cast<int>(type)) || !FindPreset(type)) {
        Debug::LogError(
            engine::Format("Saved shelf of product {0} has no place here; skipped", static_cast<int>(type)));
        return {};
    }
    if (shelfState.Amount < 0)
        Debug::LogError(
            engine::Format("Saved shelf of {0} holds {1} products; none placed", ToString(type), shelfState.Amount));
    // Happens for an amount of 0 or less as well, so such a shelf still gets its product, places
    // and tag.
    Bind(type);
    const auto* products = Drovi::Configs::Configs::Get<Drovi::Configs::ProductsConfig>();
    const std::string name = products ? products->GetProduct(type).ProductTemplate : std::string();
    const Resources::Entry* entry = name.empty() ? nullptr : Resources::FindTemplate(name);
    int placed = 0;
    for (; placed < shelfState.Amount && HasFreePlaces(); ++placed) {
        // Tested inside the loop, so a missing template is reported only when there is an item to
        // place.
        if (!entry || !entry->recipe) {
            Debug::LogError(engine::Format("No product template for {0}", ToString(type)));
            return {};
        }
        engine::SceneObject& root = engine::BuildTree(entry->name, entry->recipe, &GetTransform());
        const auto item = root.Get<ContainerProduct>();
        if (!item) {
            // The tree was built under this shelf, so it has to be removed or it would stay there
            // without being counted.
            engine::Destroy(root);
            Debug::LogError(engine::Format("Product template {0} has no product", name));
            return {};
        }
        item->SetItemType(type);
        _items.push_back(item);
        const auto& place = _places[static_cast<std::size_t>(ItemsCount() - 1)];
        // Loaded items are set straight into place, with no flight; without a place object the
        // item stays where it was built.
        if (place)
            root.GetTransform().SetPositionAndRotation(place->GetTransform().Position(),
                                                       place->GetTransform().Rotation());
    }
    // What shoppers carried off a shelf that was stocked full again, at most a shelf's worth.
    return {type, std::clamp(shelfState.Amount - placed, 0, PlacesCount())};
}
