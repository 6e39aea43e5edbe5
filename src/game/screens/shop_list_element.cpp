/*
 * Draws one shop row in one of four kinds, chosen by the Construct overload. Products, shelves and
 * rewards share ApplyView for names and pictures, while an offer fills its own fields and swaps
 * the price for the ad label. Pictures and tile colours come from the art callbacks, so art has to
 * be set before Construct. Clicks leave through one list shared by all rows, which passes the
 * clicked row along. Most widgets are optional and are tested before use.
 */
#include "game/screens/shop_list_element.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/soft_box.h"
#include "engine/ui/text.h"
#include "game/screens/new_badge.h"

#include <cmath>

namespace {

void Show(const engine::Component* c, bool shown) {
    if (c) c->Owner().SetActive(shown);
}

// Without a picture the whole image object is deactivated, so no blank image is left in the row.
// The callback is tested first because calling an empty std::function throws.
void SetPicture(const engine::Ref<engine::Image>& image, const ShopRowArt& art, std::string_view name) {
    if (!image) return;
    std::optional<engine::Sprite> sprite;
    if (art.picture && !name.empty()) sprite = art.picture(name);
    image->Owner().SetActive(sprite.has_value());
    image->SetSprite(std::move(sprite));
}
} // namespace

// The list is made on first use, and its initialiser runs once, so the clean-up at the
// application's end is registered once however often rows ask for the list.
engine::CallbackList<ShopListElement&>& ShopListElement::OnClick() {
    static engine::CallbackList<ShopListElement&>* list = [] {
        static engine::CallbackList<ShopListElement&> instance;
        engine::Application::AtEnd([] { instance.Clear(); });
        return &instance;
    }();
    return *list;
}

// Starts with the count pill hidden until a count above zero is set.
void ShopListElement::OnCreate() { SetCount(0); }

void ShopListElement::OnEnable() {
    if (_buyButton) _buyButton->onClick.Add({this, &ShopListElement::Clicked});
}

void ShopListElement::OnDisable() {
    // Clear drops every listener on the button, not just Clicked; OnEnable adds Clicked again, so
    // it never piles up over repeated showings.
    if (_buyButton) _buyButton->onClick.Clear();
    NewBadge::FinishHiding(*this, _newLabel, isHidingNew);
}

void ShopListElement::Clicked() {
    // Clicked is subscribed only on _buyButton, hence no null test on it here.
    if (const auto animator = _buyButton->Owner().Get<engine::Animator>()) animator->SetTrigger("Click");
    OnClick().Invoke(*this);
}

void ShopListElement::SetInteractable(bool value) {
    interactable = value;
    if (_buyButton) _buyButton->SetInteractable(value);
}

void ShopListElement::ApplyView(const ShopListViewConfig& view) {
    if (_label) _label->SetText(view.Label);
    if (_type) _type->SetText(view.Type);
    SetPicture(_typeIcon, art, view.TypeIcon);
    if (_iconBG && art.tile) _iconBG->SetColor(art.tile(view.IconBG));
    SetPicture(_icon, art, view.Icon);
}

// Sets the opposite of the three switches in the offer Construct, so a row that showed an offer
// gets its price back.
void ShopListElement::CoinPriceMode() {
    Show(_price.Get(), true);
    Show(_moneyIcon.Get(), true);
    Show(_watchAdLabel.Get(), false);
}

void ShopListElement::Construct(const Drovi::Configs::Product& product, bool /*isUnlocked*/, bool canBuy,
                                float boxPrice) {
    Product = product;
    CoinPriceMode();
    if (product.ViewConfig) ApplyView(*product.ViewConfig);
    SetPrice(boxPrice);
    SetCanBuy(canBuy);
}

// The leading :: is needed because the member ShelfProduct hides the type of the same name. The
// buy state is not touched here; the caller sets it with SetCanBuy.
void ShopListElement::Construct(const ::ShelfProduct& shelf, int upgradeLevel) {
    ShelfProduct = shelf;
    CoinPriceMode();
    if (shelf.ViewConfig) {
        ApplyView(*shelf.ViewConfig);
        // Replaces the plain label ApplyView has just set. The level counts from 0 but is shown
        // and priced from 1: level 0 reads as the name followed by 1 and costs GetPrice(1).
        if (_label) _label->SetText(shelf.ViewConfig->Label + engine::Format(" {0}", upgradeLevel + 1));
    }
    _upgradeLevel = upgradeLevel;
    SetPrice(shelf.GetPrice(upgradeLevel + 1));
}

int ShopListElement::OfferAmount(const IAPConfig& config, const IAPViewConfig& offer, int level) {
    // The reward per level comes with the remote settings: any size it has saturates.
    return engine::ClampToInt(static_cast<double>(offer.Amount) +
                              std::floor(static_cast<double>(config.AdRewardByLevel()) * static_cast<double>(level)));
}

void ShopListElement::Construct(const IAPConfig& config, const std::shared_ptr<const IAPViewConfig>& offer, int level) {
    IAPProduct = offer;
    Show(_price.Get(), false);
    Show(_moneyIcon.Get(), false);
    Show(_watchAdLabel.Get(), true);
    // With no offer the row keeps whatever names and pictures it had; only the price and ad labels
    // have changed by now.
    if (!offer) return;
    if (_label) _label->SetText(offer->Label);
    Show(_type.Get(), false);
    if (_iconBG && art.tile) _iconBG->SetColor(art.tile(offer->IconBG));
    SetPicture(_icon, art, offer->Icon);

    // The line and the description exclude each other: exactly one of them is shown.
    Show(_line.Get(), offer->Description.empty());
    Show(_descriptionLabel.Get(), !offer->Description.empty());
    if (_descriptionLabel && !offer->Description.empty()) {
        _descriptionLabel->SetText(offer->Description);
        _descriptionLabel->SetColor(offer->DescriptionColor);
    }

    // Visibility follows the configured amount, not the one computed for the level.
    Show(_countLabel.Get(), offer->Amount > 0);
    if (_countLabel) {
        std::string text = offer->IsMoneyAmount ? "$" : "";
        // An ad reward shows its amount for the level, so the 137 above reads "$137" for money;
        // other offers show the plain amount.
        if (offer->Amount > 0)
            text += std::to_string(offer->AdReward ? OfferAmount(config, *offer, level) : offer->Amount);
        _countLabel->SetText(text);
    }
    if (_countIcon) {
        std::optional<engine::Sprite> sprite;
        if (art.picture && !offer->CountIcon.empty()) sprite = art.picture(offer->CountIcon);
        _countIcon->Owner().SetActive(sprite.has_value());
        _countIcon->SetSprite(std::move(sprite));
    }
    Show(_bestOffer.Get(), offer->BestOffer);
    Show(_mustHave.Get(), offer->MustHave);
    // An offer is paid for with an advertisement, so no balance is asked about.
    SetCanBuy(true);
}

void ShopListElement::Construct(const ShopListViewConfig& view) { ApplyView(view); }

void ShopListElement::SetPrice(float price) {
    if (_price) _price->SetText("$" + engine::FormatNumber(static_cast<double>(price), "F2"));
}

void ShopListElement::SetCanBuy(bool canBuy) {
    // Writes the button directly and leaves the interactable field alone, so Interactable() still
    // reports the last SetInteractable value.
    if (_buyButton) _buyButton->SetInteractable(canBuy);
    const std::size_t look = canBuy ? 1 : 0;
    // With too few looks configured the face keeps its colours, while the button state above still
    // applies.
    if (_buyFace && look < buySprites.size()) {
        const ShopButtonLook& face = buySprites[look];
        _buyFace->SetColor(face.top);
        _buyFace->SetBottomColor(face.bottom);
        _buyFace->SetLip(face.lip, 12);
    }
}

// Shared by both public overloads, which ignore the item they are given. A locked row loses its
// buy button and gains the lock text with its plate.
void ShopListElement::SetUnlocked(bool isUnlocked, int levelToUnlock) {
    const std::size_t index = isUnlocked ? 1 : 0;
    if (_bg && index < bgColors.size()) _bg->SetColor(bgColors[index]);
    if (_buyButton) _buyButton->Owner().SetActive(isUnlocked);
    Show(_levelToUnlock.Get(), !isUnlocked);
    if (_lockPlate) _lockPlate->SetActive(!isUnlocked);
    // A locked item's picture is faded, as something not yet within reach.
    if (_icon) _icon->SetColor(engine::Color::White.WithAlpha(isUnlocked ? 1.0f : 0.5f));
    if (_levelToUnlock) _levelToUnlock->SetText(engine::Format("Reach level {0}", levelToUnlock));
}

void ShopListElement::SetUnlocked(const Drovi::Configs::Product& /*product*/, bool isUnlocked, int levelToUnlock) {
    SetUnlocked(isUnlocked, levelToUnlock);
}

void ShopListElement::SetUnlocked(const ::ShelfProduct& /*shelf*/, bool isUnlocked, int levelToUnlock) {
    SetUnlocked(isUnlocked, levelToUnlock);
}

void ShopListElement::SetCount(int count) {
    // The text is written only when the pill exists; at zero it becomes "X0" on a hidden pill.
    if (!_countBg) return;
    _countBg->Owner().SetActive(count > 0);
    if (_countText) _countText->SetText(engine::Format("X{0}", count));
}

void ShopListElement::ShowNewLabel(bool show) { NewBadge::Show(*this, _newLabel, show, isHidingNew); }

engine::Button* ShopListElement::GetBuyButton() const { return _buyButton.Get(); }
