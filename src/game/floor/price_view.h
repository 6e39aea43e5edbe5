/*
 * Holds the display parts of a shelf's tag together with the product it shows. Setup hands over
 * the parts, after which the product, price and raise status are pushed in from outside; a part
 * left null is skipped when its turn comes.
 */
#pragma once

#include "engine/graphics/outline.h"
#include "engine/ui/text.h"
#include "game/economy/raise_status.h"
#include "game/floor/i_tapable.h"
#include "game/floor/raise_marker.h"
#include "game/framework/configs/products_config.h"

/// A shelf's price tag: the product's name and sale price; a tap opens the price screen.
class PriceView final : public engine::Component, public ITapable {
public:
    void Setup(engine::Ref<engine::Text> label, engine::Ref<engine::Text> priceText,
               engine::Ref<RaiseMarker> raiseMarker, engine::Ref<engine::Outline> outline) {
        _label = std::move(label);
        _priceText = std::move(priceText);
        _raiseMarker = std::move(raiseMarker);
        _outline = std::move(outline);
    }
    void SetProductType(ProductType type);
    [[nodiscard]] ProductType GetProductType() const { return _productType; }
    void UpdatePrice(float price);
    void UpdateRaiseStatus(RaiseStatus status);
    [[nodiscard]] engine::Ref<RaiseMarker> Marker() const { return _raiseMarker; }
    void SetOutlineEnabled(bool on);
    void TapInteract() override;

private:
    engine::Ref<engine::Text> _label;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<RaiseMarker> _raiseMarker;
    engine::Ref<engine::Outline> _outline;
    // While this is NoType the outline stays off and taps do nothing.
    ProductType _productType = ProductType::NoType;
    // Kept by value, so the label and the price screen need no second lookup.
    Drovi::Configs::Product _product;
};
