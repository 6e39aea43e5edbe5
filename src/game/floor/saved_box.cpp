/*
 * Checks a saved box against the product table before it is made again, so that later code meets
 * only products with a container.
 */
#include "game/floor/saved_box.h"

#include "engine/core/format.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/utils/debug.h"

#include <algorithm>
std::optional<GameStorage::BoxData> UsableSavedBox(GameStorage::BoxData data) {
    const auto* products = Drovi::Configs::Configs::Get<Drovi::Configs::ProductsConfig>();
    if (data.ProductType == ProductType::NoType || !IsProductType(static_cast<int>(data.ProductType)) || !products ||
        products->GetContainer(data.ProductType).empty()) {
        Debug::LogError(engine::Format("Saved box of unknown product {0} skipped", static_cast<int>(data.ProductType)));
        return std::nullopt;
    }
    const int capacity = products->GetProduct(data.ProductType).ProductsCapacity();
    if (data.Amount < 0 || (capacity > 0 && data.Amount > capacity)) {
        Debug::LogError(
            engine::Format("Saved box of {0} holds {1} products; clamped", ToString(data.ProductType), data.Amount));
        // With a capacity of 12, 15 becomes 12 and -3 becomes 0. With no positive capacity only
        // negative amounts get here, and they become 0.
        data.Amount = std::clamp(data.Amount, 0, capacity > 0 ? capacity : 0);
    }
    return data;
}
