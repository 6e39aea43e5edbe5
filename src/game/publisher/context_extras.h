#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Drovi::Managers {

/// The state of the shop that most analytics calls carry, written as JSON with these field
/// names in this order.
struct ContextExtras {
    /// One shelf unit of a kind unlocked at the market level.
    struct ItemStorage {
        std::string type;       ///< The unit's shelf kind by name.
        bool isEquiped = false; ///< Whether the unit stands in the shop.
    };

    int marketLevel = 0;
    float marketLevelProgress = 0; ///< 0..1 within the market level.
    std::vector<ItemStorage> equipment;
    int visitors = 0;
    int buyers = 0;
    bool isOpened = false;
    int shelf_places = 0;   ///< Shelves of the units that stand in the shop.
    int shelf_full = 0;     ///< Those of them holding at least one product.
    int product_opened = 0; ///< Catalogue products unlocked at the market level.
    int product_inshop = 0; ///< Those of them on at least one shelf.

    [[nodiscard]] nlohmann::ordered_json ToJson() const;
};

} // namespace Drovi::Managers
