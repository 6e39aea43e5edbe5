#pragma once

#include "game/framework/game_enums.h"

#include <vector>

class ProgressionConfig;

namespace Drovi::Managers {

/// Remembers, for the whole run and in memory only, the products and shelf kinds that the last
/// level-ups unlocked. A list is emptied when its shop page closes.
class NotificationManager {
public:
    /// The one-time set-up the managers' starter runs when the application loads: empties the
    /// lists and subscribes to the level-up and the two page-closed events. It never unsubscribes;
    /// the events drop their subscribers when the application ends.
    static void Initialize();

    [[nodiscard]] static bool HasNewProduct(ProductType product);
    [[nodiscard]] static bool HasNewShelf(ShelfType shelf);
    [[nodiscard]] static bool HasAnyNewProduct() { return !newProducts.empty(); }
    [[nodiscard]] static bool HasAnyNewShelf() { return !newShelves.empty(); }
    [[nodiscard]] static bool HasAnyNewShopItem() { return HasAnyNewProduct() || HasAnyNewShelf(); }
    /// Removes the first occurrence of the product.
    static void NewProductShowed(ProductType product);

    [[nodiscard]] static const ProgressionConfig* progressionsConfig();
    [[nodiscard]] static const std::vector<ProductType>& NewProducts() { return newProducts; }
    [[nodiscard]] static const std::vector<ShelfType>& NewShelves() { return newShelves; }

private:
    static void OnLevelUp();
    static void OnGroceriesClosed() { newProducts.clear(); }
    static void OnShelvesClosed() { newShelves.clear(); }

    /// May hold repeats.
    static inline std::vector<ProductType> newProducts;
    static inline std::vector<ShelfType> newShelves;
};

} // namespace Drovi::Managers
