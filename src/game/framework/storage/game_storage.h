#pragma once

#include "game/framework/game_enums.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Drovi::Storages {

/// A saved record: one JSON file in the data folder, named after the record's type.
class Storage {
public:
    virtual ~Storage() = default;
    /// Replaces the content with the decoded text; throws `std::runtime_error` when the text is
    /// not such a record.
    virtual void FromJson(const std::string& json) = 0;
    [[nodiscard]] virtual std::string ToJson() const = 0;

    /// The record's own name, which names its file; a loaded record is named after its type.
    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

} // namespace Drovi::Storages

/// Everything that survives a restart of the game.
class GameStorage final : public Drovi::Storages::Storage {
public:
    /// A saved product price.
    struct PriceDTO {
        float Cost = 0;
        float ExtraCharge = 0;
        float Price = 0;
        bool operator==(const PriceDTO&) const = default;
    };
    /// A saved box: its product and the products left in it.
    struct BoxData {
        ::ProductType ProductType = ::ProductType::NoType;
        int Amount = 0;
        bool operator==(const BoxData&) const = default;
    };
    /// A saved shelf: its product (`NoType` when empty) and amount.
    struct ShelfData {
        ::ProductType ProductType = ::ProductType::NoType;
        int Amount = 0;
        bool operator==(const ShelfData&) const = default;
        [[nodiscard]] std::string ToString() const;
    };
    /// A saved shelf unit: its kind and one state per shelf, in shelf order.
    struct ProductStorageData {
        ::ShelfType ShelfType = ::ShelfType::NoType;
        std::vector<ShelfData> ShelfStates;
        ProductStorageData() = default;
        ProductStorageData(::ShelfType type, std::vector<ShelfData> states)
            : ShelfType(type)
            , ShelfStates(std::move(states)) {}
        /// A unit of that kind with two empty shelves.
        explicit ProductStorageData(::ShelfType type)
            : ShelfType(type)
            , ShelfStates(2) {}
        bool operator==(const ProductStorageData&) const = default;
        [[nodiscard]] std::string ToString() const;
    };

    /// The saved fields, in the order in which the file holds them.
    struct GameStorageData {
        bool IsInitialLaunch = true;
        int Level = 1;
        int LastStartedLevel = -1;
        float Coins = 0;
        bool EnableGreenScreen = false;
        bool EnableFinger = false;
        bool HideInfo = false;
        bool HapticEnabled = true;
        bool MusicEnabled = true;
        bool SoundEnabled = true;
        bool IsStoreOpen = false;
        bool IsTimeStarted = false;
        int CustomersAmount = 0;
        int PayedCustomers = 0;
        float EnjoyedCustomers01 = 0;
        int EnjoyedCustomersPercent = 0;
        float EarnedForDay = 0;
        int PlayerLevel = 1;
        float CurrentExp = 0;
        int LastCustomersCount = 0;
        int LastEnjoyedCustomersPercent = 0;
        int LevelClockTime = 0; ///< Seconds since midnight of the day clock.
        /// Prices by product, in the order they were added (the file keys them by product name).
        std::vector<std::pair<ProductType, PriceDTO>> ProductPrices;
        std::vector<ProductStorageData> ProductPointsStates;
        std::vector<BoxData> PurchasedBoxesData;
        std::vector<ProductType> NotifiedProducts;
        std::vector<ShelfType> NotifiedShelfs;
        std::vector<int> CompletedTutorialsIndexes;
        std::string CurrentVersion;

        /// The saved price of a product, if any.
        [[nodiscard]] const PriceDTO* FindPrice(ProductType type) const;
        void SetPrice(ProductType type, PriceDTO price);
    };

    GameStorageData Data;

    void FromJson(const std::string& json) override;
    [[nodiscard]] std::string ToJson() const override;
};
