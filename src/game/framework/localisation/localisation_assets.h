#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Drovi::Localisation {

/// One localised text.
struct LocalisationData {
    std::string Id;
    std::string Content;
};

/// A table of localised texts.
struct DataAsset {
    std::vector<Localisation::LocalisationData> LocalisationData;

    /// The content of the first entry with exactly this id, if any.
    [[nodiscard]] std::optional<std::string> GetContentById(std::string_view id) const;
};

/// The list of known localisation ids.
struct IdsAsset {
    std::vector<std::string> Ids;

    [[nodiscard]] std::vector<std::string> GetIds() const { return Ids; }
    /// The index of the first equal id, or -1.
    [[nodiscard]] int GetIndexById(std::string_view id) const;
};

/// Marks a text field as holding a localisation id; it has no behaviour.
struct LocalisationIdAttribute {};

} // namespace Drovi::Localisation
