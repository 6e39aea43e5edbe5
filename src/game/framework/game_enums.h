#pragma once

#include <array>
#include <optional>
#include <string_view>

/// The small enumerations that the saved record, the configuration and the events share.

/// The groceries. The saved record stores them as integers and the price table by name.
enum class ProductType {
    NoType = 0,
    Banana = 1,
    Apple = 2,
    Milk = 3,
    Eggs = 4,
    Bread = 5,
    Cereal = 6,
    Broccoli = 7,
    Melon = 8,
    Cheese = 9,
    Coffee = 10,
    Flour = 11,
    Pasta = 12,
    Tea = 13,
    Water = 14,
};

/// The kinds of shelf unit.
enum class ShelfType { NoType = 0, Fruits = 1, Staple = 2, Freezer = 3 };

/// Why coins came into or left the wallet.
enum class CurrencySource { None = 0, Initial = 1, ProductSell = 2, ProductBuy = 3, MarketUpgrade = 4 };

/// How a shopper pays.
enum class CustomerPayType { Cash = 0, Card = 1 };

/// What a shopper's bubble says about a product.
enum class EmotionStatus { NoEmotion = 0, NotFind = 1, Need = 2, BadPrice = 3, Joy = 4 };

/// The price kind of a level event.
enum class PriceType { Coins = 0, Ads = 1, Free = 2 };

/// Names as the saved file and the analytics write them.
std::string_view ToString(ProductType type);
std::string_view ToString(ShelfType type);
std::string_view ToString(CurrencySource source);
std::string_view ToString(CustomerPayType type);
std::optional<ProductType> ProductTypeFromString(std::string_view name);

/// Every product but `NoType`, in enumeration order.
inline constexpr std::array<ProductType, 14> AllProducts = {
    ProductType::Banana, ProductType::Apple,    ProductType::Milk,  ProductType::Eggs,   ProductType::Bread,
    ProductType::Cereal, ProductType::Broccoli, ProductType::Melon, ProductType::Cheese, ProductType::Coffee,
    ProductType::Flour,  ProductType::Pasta,    ProductType::Tea,   ProductType::Water};

/// Whether an integer read from a file names a product (`NoType` included).
constexpr bool IsProductType(int value) { return value >= 0 && value <= 14; }
constexpr bool IsShelfType(int value) { return value >= 0 && value <= 3; }
