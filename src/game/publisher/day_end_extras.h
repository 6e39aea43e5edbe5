#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Drovi::Managers {

/// The working day's results, written as JSON with these field names.
struct DayEndExtras {
    int clients = 0;         ///< Shoppers who paid.
    float happy_clients = 0; ///< Paid shoppers per counted shopper, 0..1.
    int revenue = 0;         ///< The day's takings, floored to whole coins.

    [[nodiscard]] nlohmann::ordered_json ToJson() const;
};

} // namespace Drovi::Managers
