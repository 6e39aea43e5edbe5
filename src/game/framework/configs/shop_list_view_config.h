#pragma once

#include <string>

namespace Drovi::Configs {
class ConfigReader;
}

/// The look of one shop row: a label, a subtitle and the names of its pictures.
struct ShopListViewConfig {
    std::string Label;
    std::string Type;
    std::string Icon;     ///< Name of the row's picture.
    std::string IconBG;   ///< Name of the picture's background tile.
    std::string TypeIcon; ///< Name of the small picture beside the subtitle.

    virtual ~ShopListViewConfig() = default;
    void Read(const Drovi::Configs::ConfigReader& reader);
};

/// A shop row's look for a product; as an object it also identifies the product in unlock lists.
struct ProductViewConfig final : ShopListViewConfig {};

/// A shop row's look for a shelf kind; as an object it also identifies the kind in unlock lists.
struct ShelfViewConfig final : ShopListViewConfig {};
