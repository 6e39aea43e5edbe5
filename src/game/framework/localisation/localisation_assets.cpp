/*
 * Looks up ids by scanning a list from the front, so the first of several duplicates wins.
 */
#include "game/framework/localisation/localisation_assets.h"

namespace Drovi::Localisation {

std::optional<std::string> DataAsset::GetContentById(std::string_view id) const {
    for (const auto& entry : LocalisationData) {
        // Returns a copy; an entry with empty content still differs from a missing id.
        if (entry.Id == id) return entry.Content;
    }
    return std::nullopt;
}

int IdsAsset::GetIndexById(std::string_view id) const {
    for (std::size_t i = 0; i < Ids.size(); ++i) {
        if (Ids[i] == id) return static_cast<int>(i);
    }
    return -1;
}

} // namespace Drovi::Localisation
