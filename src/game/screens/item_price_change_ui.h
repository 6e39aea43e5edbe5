#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/sprite.h"
#include "game/floor/i_price_screen.h"
#include "game/floor/i_tapable.h"
#include "game/framework/tweens/tween.h"
#include "game/player/blocking_screens.h"
#include "game/screens/base_ui.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Animator;
class Button;
class Graphic;
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace engine
class PriceModel;

/// The price screen: sets the sale price of one product. A slider snaps to steps of 0.05; the add
/// and subtract buttons step by 0.01 and repeat while held. It shows the cost, the market price,
/// the chosen price and the profit per item, a second slider whose handle marks the market price,
/// and two rows of icons for how customers and money take the price. Applying or closing sets the
/// price and saves the price table.
class ItemPriceChangeUI final : public BaseUI,
                                public Drovi::Tweens::ITweenable,
                                public IPriceScreen,
                                public IMovementBlockingScreen,
                                public ITapBlockingScreen,
                                public IHoldBlockingScreen {
public:
    /// Seconds a button is held before it repeats, and between two repeats.
    static constexpr float HOLD_DELAY = 0.5f;
    static constexpr float REPEAT_RATE = 0.15f;

    engine::Ref<engine::Text> _productLabel, _cost, _profit, _marketPrice, _price;
    engine::Ref<engine::Image> _icon;
    /// The price; its maximum is set per product, its minimum is authored.
    engine::Ref<engine::Slider> _slider;
    /// Marks the market price with its handle; not for touching.
    engine::Ref<engine::Slider> _hintSlider;
    engine::Ref<engine::Button> _add, _subtract;
    /// With the bool "isPressed" while their button is held.
    engine::Ref<engine::Animator> _addAnim, _subtractAnim;
    engine::Ref<engine::Button> _applyButton, _closeButton;
    engine::Ref<engine::Text> _sliderPrice;
    float changePriceOnButton = 0.01f;
    float changePriceOnDrag = 0.05f;
    /// The icon rows: customers (lit from the left while the price is low) and money (lit from the
    /// left as the price rises).
    std::vector<engine::Ref<engine::Image>> customerRange, moneyRange;
    std::array<std::optional<engine::Sprite>, 2> customerRangeIcons, moneyRangeIcons;
    float addSubtractDelay = HOLD_DELAY;
    float addSubtractRate = REPEAT_RATE;

    void Show() override { SetActive(true); }
    /// Binds the screen to a product; show the screen first.
    void SetCurrentProduct(const Drovi::Configs::Product& product) override;
    void PressAdd() { isAddPressed = true; }
    void ReleaseAdd();
    void PressSubtract() { isSubtractPressed = true; }
    void ReleaseSubtract();
    /// The tutorial's lock: apply and close work only at the market price, and apply is grey elsewhere.
    void SetTutorPriceCheckActive(bool active);
    /// Sets the chosen price on the model, saves the prices and hides the screen.
    void ApplyPrice();

    /// The slider value within the price model's limits.
    [[nodiscard]] float ChosenPrice() const;
    [[nodiscard]] ProductType CurrentProductType() const { return _currentProductType; }
    [[nodiscard]] const std::shared_ptr<PriceModel>& PriceModelToChange() const { return _priceModelToChange; }

    // What the tutorials point at.
    [[nodiscard]] engine::RectTransform* SliderHandle() const;
    [[nodiscard]] engine::RectTransform* AddButton() const;
    [[nodiscard]] engine::RectTransform* SubtractButton() const;
    [[nodiscard]] engine::Button* ApplyButton() const { return _applyButton.Get(); }
    [[nodiscard]] engine::Button* CloseButton() const { return _closeButton.Get(); }
    [[nodiscard]] engine::Text* MarketPrice() const { return _marketPrice.Get(); }
    [[nodiscard]] engine::Slider* Slider() const { return _slider.Get(); }
    [[nodiscard]] engine::RectTransform* SliderRect() const;
    [[nodiscard]] float MarketPriceValue() const;

    [[nodiscard]] engine::SceneObject& TweenObject() const override { return Owner(); }

    /// A value snapped down to the step; a value already on a step stays there.
    [[nodiscard]] static float Snap(float value, float step);
    /// A value moved by a button step and kept on whole cents.
    [[nodiscard]] static float StepCents(float value, float step);
    /// Amounts as the screen shows them: "$" and two decimals.
    [[nodiscard]] static std::string Money(float amount);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Unbind();
    void SliderChanged(float value);
    void PriceChanged(float price);
    void ChangePrice(float from, float to);
    void UpdateHint();
    void UpdateTexts(float price);
    void StepPrice(float delta);
    void ApplyTutorialLock();

    ProductType _currentProductType = ProductType::NoType;
    std::shared_ptr<PriceModel> _priceModelToChange;
    bool isAddPressed = false, isSubtractPressed = false;
    float addPressedTime = 0, subtractPressedTime = 0;
    float addSubtractTime = 0;
    bool addSubtractPrice = false;
    engine::Ref<engine::Image> hintHandle;
    bool _tutorialPriceCheck = false;
    /// The apply button's face: the first graphic on its object or below it.
    engine::Ref<engine::Graphic> _applyBG;
    engine::Color _initColor = engine::Color::White;
};
