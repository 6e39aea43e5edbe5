/*
 * Fills a price tag from the product table and opens the price screen on a tap. SetProductType has
 * to come before UpdatePrice, which writes the label from the product cached there.
 */
#include "game/floor/price_view.h"

#include "engine/core/format.h"
#include "game/floor/i_price_screen.h"

void PriceView::SetProductType(ProductType type) {
    _productType = type;
    if (const auto* products = Drovi::Configs::Configs::Get<Drovi::Configs::ProductsConfig>())
        _product = products->GetProduct(type);
}

void PriceView::UpdatePrice(float price) {
    if (_priceText) _priceText->SetText("$" + engine::FormatNumber(static_cast<double>(price), "F2"));
    if (_label) _label->SetText(_product.ViewConfig ? _product.ViewConfig->Label : std::string());
}

void PriceView::UpdateRaiseStatus(RaiseStatus status) {
    if (_raiseMarker) _raiseMarker->SetStatus(status);
}

void PriceView::SetOutlineEnabled(bool on) {
    // A tag without a product stays unlit, whatever is asked.
    if (_outline) _outline->SetEnabled(on && _productType != ProductType::NoType);
}

void PriceView::TapInteract() {
    if (_productType == ProductType::NoType) return;
    IPriceScreen* screen = IPriceScreen::Instance;
    if (!screen) return;
    screen->Show();
    screen->SetCurrentProduct(_product);
}
