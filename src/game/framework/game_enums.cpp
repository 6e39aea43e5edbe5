/*
 * Converts enumeration values to names, and product names back to values.
 */
#include "game/framework/game_enums.h"

namespace {
// Indexed by the enum's number, so the order must match ProductType: Milk is 3 and ProductNames[3]
// is "Milk".
constexpr std::array<std::string_view, 15> ProductNames = {"NoType", "Banana", "Apple",    "Milk",  "Eggs",
                                                           "Bread",  "Cereal", "Broccoli", "Melon", "Cheese",
                                                           "Coffee", "Flour",  "Pasta",    "Tea",   "Water"};
}

std::string_view ToString(ProductType type) {
    // A negative value becomes a huge index here, so the single upper check covers both ends; 15
    // also gives an empty name.
    const auto i = static_cast<std::size_t>(type);
    return i < ProductNames.size() ? ProductNames[i] : std::string_view{};
}

std::string_view ToString(ShelfType type) {
    switch (type) {
    case ShelfType::NoType:
        return "NoType";
    case ShelfType::Fruits:
        return "Fruits";
    case ShelfType::Staple:
        return "Staple";
    case ShelfType::Freezer:
        return "Freezer";
    }
    // Reached when an integer cast to ShelfType names no kind, such as 4.
    return {};
}

std::string_view ToString(CurrencySource source) {
    switch (source) {
    case CurrencySource::None:
        return "None";
    case CurrencySource::Initial:
        return "Initial";
    case CurrencySource::ProductSell:
        return "ProductSell";
    case CurrencySource::ProductBuy:
        return "ProductBuy";
    case CurrencySource::MarketUpgrade:
        return "MarketUpgrade";
    }
    return {};
}

// Every value other than Cash reads as "Card".
std::string_view ToString(CustomerPayType type) { return type == CustomerPayType::Cash ? "Cash" : "Card"; }

// The match is case-sensitive: "Apple" gives Apple, "apple" gives nothing, and "NoType" is a valid
// result, not a failure.
std::optional<ProductType> ProductTypeFromString(std::string_view name) {
    for (std::size_t i = 0; i < ProductNames.size(); ++i) {
        if (ProductNames[i] == name) return static_cast<ProductType>(i);
    }
    return std::nullopt;
}
