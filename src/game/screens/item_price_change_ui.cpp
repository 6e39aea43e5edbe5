/*
 * Lets the player choose a product's price with a slider or with plus and minus buttons, and
 * writes it to the product's price model. SetCurrentProduct binds the screen to a model, fills the
 * widgets and announces the opening. After that each slider change goes through SliderChanged,
 * which snaps dragged values and refreshes the texts and hints. Applying clamps the chosen price,
 * stores and saves it, and hides the screen.
 */
#include "game/screens/item_price_change_ui.h"

#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/economy/economics_system.h"
#include "game/economy/price_model.h"
#include "game/floor/i_tutorials.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/systems_scope.h"
#include "game/framework/utils/debug.h"
#include "game/screens/screen_icons.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

EconomicsSystem* Economy() { return SystemLocator::SystemsScope::Get<EconomicsSystem>(); }

// Rounds to the nearest cent, so 1.234 becomes 1.23.
float RoundCents(float value) { return std::round(value * 100.0f) / 100.0f; }

/// Equal within the precision of single floats.
bool Approximately(float a, float b) {
    // The tolerance grows with the larger value: around 10 it is about 0.00001. The tiny lower
    // bound lets two zeros compare as equal, since their scale is 0 and the comparison is strict.
    const float scale = std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(1e-6f * scale, 8 * std::numeric_limits<float>::min());
}

engine::Vec2 CentreOf(const engine::Ref<engine::RectTransform>& rect) {
    return rect ? rect->ScreenRect().Center() : engine::Vec2(0);
}

} // namespace

float ItemPriceChangeUI::Snap(float value, float step) {
    if (step <= 0) return value;
    // A value that lies on a step in decimal may sit a hair below it in binary: the margin keeps
    // it on its own step instead of the one below.
    return RoundCents(std::floor(value / step + 1e-3f) * step);
}

// Adds the step without aligning to a multiple of it, so a 0.01 step takes 1.23 to 1.24.
float ItemPriceChangeUI::StepCents(float value, float step) { return RoundCents(value + step); }

std::string ItemPriceChangeUI::Money(float amount) {
    return "$" + engine::FormatNumber(static_cast<double>(amount), "F2");
}

void ItemPriceChangeUI::OnCreate() { IPriceScreen::Instance = this; }

void ItemPriceChangeUI::OnDestroy() {
    // The model's callbacks point at this screen, so they have to be removed before it goes away.
    Unbind();
    if (IPriceScreen::Instance == this) IPriceScreen::Instance = nullptr;
}

void ItemPriceChangeUI::OnEnable() {
    if (_hintSlider && _hintSlider->handleRect) hintHandle = _hintSlider->handleRect->Owner().Get<engine::Image>();
    if (_applyButton) {
        // The face's own colour is taken when the face is first found: read again at a later
        // opening, it could be the lock's grey left over from a tutorial that was stopped.
        const engine::Ref<engine::Graphic> face = _applyButton->Owner().GetInChildren<engine::Graphic>(true);
        if (face.Get() != _applyBG.Get()) {
            _applyBG = face;
            if (_applyBG) _initColor = _applyBG->GetColor();
        }
        _applyButton->onClick.Add({this, &ItemPriceChangeUI::ApplyPrice});
    }
    // Closing this way applies the chosen price just as the apply button does; it does not cancel.
    if (_closeButton) _closeButton->onClick.Add({this, &ItemPriceChangeUI::ApplyPrice});
    if (_slider) _slider->onValueChanged.Add({this, &ItemPriceChangeUI::SliderChanged});
}

// Only the widgets are released here. The model's callbacks stay bound while the screen is hidden,
// until another product is set or the screen is destroyed.
void ItemPriceChangeUI::OnDisable() {
    if (_applyButton) _applyButton->onClick.Remove({this, &ItemPriceChangeUI::ApplyPrice});
    if (_closeButton) _closeButton->onClick.Remove({this, &ItemPriceChangeUI::ApplyPrice});
    if (_slider) _slider->onValueChanged.Remove({this, &ItemPriceChangeUI::SliderChanged});
}

void ItemPriceChangeUI::Unbind() {
    if (!_priceModelToChange) return;
    _priceModelToChange->OnPriceChanged.Remove({this, &ItemPriceChangeUI::PriceChanged});
    _priceModelToChange->OnChangePrice.Remove({this, &ItemPriceChangeUI::ChangePrice});
}

void ItemPriceChangeUI::SetCurrentProduct(const Drovi::Configs::Product& product) {
    _currentProductType = product.Type;
    // Unbind works on the pointer that is reset next, so it has to run first; otherwise the old
    // product's model would go on calling this screen.
    Unbind();
    _priceModelToChange.reset();
    EconomicsSystem* economy = Economy();
    if (economy) economy->GetItemPriceModel(product.Type, _priceModelToChange);
    // Without a model the method stops here: the widgets are not filled and no opening event is
    // raised.
    if (!_priceModelToChange) {
        Debug::LogError(engine::Format("No price model for {0}", ToString(product.Type)));
        return;
    }
    PriceModel& model = *_priceModelToChange;
    model.OnPriceChanged.Add({this, &ItemPriceChangeUI::PriceChanged});
    model.OnChangePrice.Add({this, &ItemPriceChangeUI::ChangePrice});

    const float market = model.MarketPrice();
    const float max = model.Max();
    // The ranges are set before the values, so that the new prices are placed within this
    // product's limits and not the previous one's. Both sliders get the same maximum.
    if (_slider) _slider->SetRange(_slider->MinValue(), max);
    if (_hintSlider) _hintSlider->SetRange(_hintSlider->MinValue(), max);
    // The slider is listened to already, so the stored price is snapped on the way in.
    if (_slider) _slider->SetValue(model.Price());
    if (_hintSlider) _hintSlider->SetValue(market);
    if (_marketPrice) _marketPrice->SetText(Money(market));
    if (_cost) _cost->SetText(Money(model.Cost()));
    // The texts open on the stored price; the slider below them already sits on its step.
    UpdateTexts(model.Price());
    if (const auto& view = product.ViewConfig) {
        if (_productLabel) _productLabel->SetText(view->Label);
        if (_icon) ScreenIcons::Apply(*_icon, view->Icon);
    }
    UpdateHint();
    // Raised last, so that handlers find the screen already filled for this product.
    GameEvents::OnPriceUIOpened.Invoke(_currentProductType, model);
}

float ItemPriceChangeUI::ChosenPrice() const {
    const float value = _slider ? _slider->Value() : 0;
    const float max = _priceModelToChange ? _priceModelToChange->Max() : PriceModel::MIN_PRICE;
    // std::clamp needs its lower bound not to exceed the upper one. The inner max ensures that: a
    // model maximum below MIN_PRICE, or no model at all, yields MIN_PRICE.
    return std::clamp(value, PriceModel::MIN_PRICE, std::max(PriceModel::MIN_PRICE, max));
}

float ItemPriceChangeUI::MarketPriceValue() const {
    return _priceModelToChange ? _priceModelToChange->MarketPrice() : 0;
}

void ItemPriceChangeUI::UpdateTexts(float price) {
    if (_sliderPrice) _sliderPrice->SetText(Money(price));
    if (_price) _price->SetText(Money(price));
    // Profit is per unit: a price of 2.50 with a cost of 2.00 shows $0.50.
    if (_profit && _priceModelToChange) _profit->SetText(Money(price - _priceModelToChange->Cost()));
}

void ItemPriceChangeUI::SliderChanged(float value) {
    UpdateHint();
    // Dragged values are snapped, while button steps arrive with addSubtractPrice set and keep
    // their exact cents. Writing without notification keeps this handler from calling itself
    // again.
    if (!addSubtractPrice && _slider) _slider->SetValueWithoutNotify(Snap(value, changePriceOnDrag));
    // ChosenPrice reads the slider after the snap, so the texts show the price that applying would
    // store.
    if (_priceModelToChange) UpdateTexts(ChosenPrice());
}

void ItemPriceChangeUI::UpdateHint() {
    if (hintHandle) {
        float alpha = 0;
        // Until the first product tutorial has been shown, the marker's opacity follows the
        // distance between the two handles: 0 when they coincide, 0.4 at a distance of 40 and full
        // from 100 upwards. Afterwards it stays at 0.
        if (!ITutorials::Showed(ITutorials::FIRST_PRODUCT_TUTORIAL) && _hintSlider && _slider) {
            const engine::Vec2 d = CentreOf(_hintSlider->handleRect) - CentreOf(_slider->handleRect);
            alpha = std::min(1.0f, 0.01f * glm::length(d));
        }
        // A marker made of several graphics fades as a whole through its group.
        if (const auto group = hintHandle->Owner().Get<engine::CanvasGroup>()) {
            group->alpha = alpha;
        } else {
            engine::Color c = hintHandle->GetColor();
            c.a = alpha;
            hintHandle->SetColor(c);
        }
    }
    if (!_slider) return;
    const float max = _slider->MaxValue();
    // An empty range counts as 0, which avoids dividing by zero.
    const float r = max != 0 ? _slider->Value() / max : 0;
    // Turns the slider's fraction into a number of icons, rounded down and kept between 0 and n:
    // half of 5 icons gives 2.
    const auto lit = [r](std::size_t n) {
        return static_cast<std::size_t>(std::clamp(std::floor(r * static_cast<float>(n)), 0.0f, static_cast<float>(n)));
    };
    const std::size_t customers = lit(customerRange.size());
    for (std::size_t i = 0; i < customerRange.size(); ++i) {
        // Shopper icons are counted from the end of the row and money icons from its start. The
        // sprite order differs too: a counted shopper takes icon 0, a counted coin icon 1. At half
        // of 5 icons, the last two shoppers and the first two coins are the counted ones.
        const std::size_t fromLast = customerRange.size() - 1 - i;
        if (const auto& image = customerRange[fromLast])
            image->SetSprite(i < customers ? customerRangeIcons[0] : customerRangeIcons[1]);
    }
    const std::size_t money = lit(moneyRange.size());
    for (std::size_t i = 0; i < moneyRange.size(); ++i) {
        if (const auto& image = moneyRange[i]) image->SetSprite(i < money ? moneyRangeIcons[1] : moneyRangeIcons[0]);
    }
}

void ItemPriceChangeUI::StepPrice(float delta) {
    if (!_slider) return;
    // The flag has to surround SetValue, because SliderChanged reads it during the notification
    // and would otherwise snap the stepped price to the drag step.
    addSubtractPrice = true;
    _slider->SetValue(StepCents(_slider->Value(), delta));
    addSubtractPrice = false;
}

void ItemPriceChangeUI::OnFrame() {
    const float dt = GetTime().deltaTime;
    // Hold times return to zero on the first frame after a release, not at the release itself, so
    // the release methods can still read how long the press lasted.
    addPressedTime = isAddPressed ? addPressedTime + dt : 0;
    subtractPressedTime = isSubtractPressed ? subtractPressedTime + dt : 0;
    // One repeat timer serves both buttons. With a delay of 0.5 and a rate of 0.1, for example, a
    // held button starts stepping soon after half a second and then steps about every tenth of a
    // second.
    if (addSubtractTime >= addSubtractRate) {
        addSubtractTime = 0;
        if (addPressedTime > addSubtractDelay) StepPrice(changePriceOnButton);
        if (subtractPressedTime > addSubtractDelay) StepPrice(-changePriceOnButton);
    }
    addSubtractTime += dt;
    if (_addAnim) _addAnim->SetBool("isPressed", isAddPressed);
    if (_subtractAnim) _subtractAnim->SetBool("isPressed", isSubtractPressed);
    // Applied again each frame, so the lock follows the slider as it moves.
    if (_tutorialPriceCheck) ApplyTutorialLock();
}

void ItemPriceChangeUI::SetTutorPriceCheckActive(bool active) {
    _tutorialPriceCheck = active;
    // Without the lock nothing greys the face, so it shows its own colour again.
    if (!active && _applyBG) _applyBG->SetColor(_initColor);
}

void ItemPriceChangeUI::ApplyTutorialLock() {
    // The buttons work only while the slider stands on the market price, within float precision.
    // Without a slider they stay locked.
    const bool equal = _slider && Approximately(_slider->Value(), MarketPriceValue());
    if (_applyButton) _applyButton->SetInteractable(equal);
    if (_closeButton) _closeButton->SetInteractable(equal);
    if (_applyBG) _applyBG->SetColor(equal ? _initColor : engine::Color::Rgb(0.5f, 0.5f, 0.5f, 1));
}

void ItemPriceChangeUI::ReleaseAdd() {
    addSubtractTime = 0;
    isAddPressed = false;
    // A press shorter than the delay made no step in OnFrame, so its single step is made here. A
    // longer hold has already been stepping and adds nothing on release.
    if (addPressedTime < addSubtractDelay) StepPrice(changePriceOnButton);
}

void ItemPriceChangeUI::ReleaseSubtract() {
    addSubtractTime = 0;
    isSubtractPressed = false;
    // Mirrors ReleaseAdd with a negative step.
    if (subtractPressedTime < addSubtractDelay) StepPrice(-changePriceOnButton);
}

void ItemPriceChangeUI::ApplyPrice() {
    if (_priceModelToChange) {
        // The price goes into the model before SavePrices runs, so the save can include it.
        _priceModelToChange->SetPrice(ChosenPrice());
        if (EconomicsSystem* economy = Economy()) economy->SavePrices();
    }
    // The screen hides even when there was no model to write to.
    SetActive(false);
}

void ItemPriceChangeUI::PriceChanged(float price) {
    // Only the profit follows the model's own notice; the price texts are driven by the slider.
    if (_profit && _priceModelToChange) _profit->SetText(Money(price - _priceModelToChange->Cost()));
}

void ItemPriceChangeUI::ChangePrice(float from, float to) {
    // Passes the model's change on as a global event, adding the product type that the model's
    // callback does not carry.
    if (_priceModelToChange) GameEvents::OnPriceUIChanged.Invoke(_currentProductType, *_priceModelToChange, from, to);
}

engine::RectTransform* ItemPriceChangeUI::SliderHandle() const { return _slider ? _slider->handleRect.Get() : nullptr; }
// Like the other accessors here, this lends a pointer and returns null when the widget is not set.
engine::RectTransform* ItemPriceChangeUI::AddButton() const {
    return _add ? _add->Owner().Get<engine::RectTransform>().Get() : nullptr;
}
engine::RectTransform* ItemPriceChangeUI::SubtractButton() const {
    return _subtract ? _subtract->Owner().Get<engine::RectTransform>().Get() : nullptr;
}
engine::RectTransform* ItemPriceChangeUI::SliderRect() const {
    return _slider ? _slider->Owner().Get<engine::RectTransform>().Get() : nullptr;
}
