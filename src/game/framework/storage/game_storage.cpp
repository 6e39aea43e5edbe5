/*
 * Converts the player's record to JSON text and back, and keeps its price list. ToJson emits the
 * members of Data in a fixed order; FromJson fills a fresh GameStorageData through Read and
 * ReadInt and replaces Data only once the whole text is decoded, so a failed load leaves the old
 * content in place. A member added to one of the two must be added to the other, or its value is
 * lost between a save and the next load. Bad input leaves FromJson as std::runtime_error, the type
 * that the loader in Storages catches.
 */
#include "game/framework/storage/game_storage.h"

#include "engine/core/format.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

using json = nlohmann::ordered_json;

namespace {

/// An integer member, clamped to the range of `int` so that a huge number cannot overflow.
int ReadInt(const json& value) {
    // The json::exception handler in FromJson does not catch this type, so the message reaches the
    // caller as it stands. A null value also ends here, so a caller that allows null has to test
    // for it first, as Read does.
    if (!value.is_number()) throw std::runtime_error("a number was expected");
    const double v = value.get<double>();
    if (!(v == v)) return 0;
    // The limits are tested on the double because casting an out-of-range double to int is
    // undefined; 3000000000 gives 2147483647.
    if (v >= 2147483647.0) return 2147483647;
    // The lowest int is written as a subtraction because 2147483648 by itself does not fit an int.
    if (v <= -2147483648.0) return -2147483647 - 1;
    // A fraction is cut toward zero: 3.9 gives 3 and -3.9 gives -3.
    return value.is_number_float() ? static_cast<int>(v) : static_cast<int>(value.get<std::int64_t>());
}

// Touches the field only when the key is present, so a text without the member still loads with
// the default set in GameStorageData. The field's type selects the conversion at compile time.
template <class T> void Read(const json& object, const char* key, T& field) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    if (it->is_null()) return; // a null member keeps its default
    if constexpr (std::is_same_v<T, int>) {
        field = ReadInt(*it);
    } else if constexpr (std::is_same_v<T, float>) {
        if (!it->is_number()) throw std::runtime_error(std::string("a number was expected for ") + key);
        const double v = it->get<double>();
        // The bounds lie inside float's range of about 3.4e38, since converting a double beyond
        // that range is undefined; 1e39 is stored as 3.0e38.
        field = v != v ? 0.0f : static_cast<float>(std::clamp(v, -3.0e38, 3.0e38));
    } else {
        // Used for bool and std::string members. A value of another kind makes get throw a
        // json::exception, which FromJson turns into std::runtime_error.
        field = it->get<T>();
    }
}

} // namespace

// The leading :: reaches the free function for the enum; a plain ToString would find this member
// instead.
std::string GameStorage::ShelfData::ToString() const {
    return engine::Format("Type : {0} \n Amount : {1}", ::ToString(ProductType), Amount);
}

// Prints at most two shelves: a missing one shows as empty text, and those from the third on are
// left out.
std::string GameStorage::ProductStorageData::ToString() const {
    const std::string first = ShelfStates.size() > 0 ? ShelfStates[0].ToString() : "";
    const std::string second = ShelfStates.size() > 1 ? ShelfStates[1].ToString() : "";
    return engine::Format("Shelf Type : {0} \n [ Shelf1 : {1} , Shelf2 : {2}]", ::ToString(ShelfType), first, second);
}

// The result points into ProductPrices, so it must not be kept across SetPrice, which may grow the
// vector and move its entries, nor across FromJson, which replaces the list.
const GameStorage::PriceDTO* GameStorage::GameStorageData::FindPrice(ProductType type) const {
    for (const auto& [product, price] : ProductPrices) {
        if (product == type) return &price;
    }
    return nullptr;
}

// Keeps one entry per product: a known product is overwritten where it stands, a new one goes to
// the end.
void GameStorage::GameStorageData::SetPrice(ProductType type, PriceDTO price) {
    for (auto& [product, saved] : ProductPrices) {
        if (product == type) {
            saved = price;
            return;
        }
    }
    ProductPrices.emplace_back(type, price);
}

std::string GameStorage::ToJson() const {
    const GameStorageData& d = Data;
    json prices = json::object();
    for (const auto& [product, price] : d.ProductPrices) {
        // Prices are keyed by product name, whereas the lists below hold enum values as integers.
        // Renumbering ProductType or ShelfType would change what saved lists mean, and a name that
        // ProductTypeFromString no longer knows loses its saved price.
        prices[std::string(::ToString(product))] = {{"Cost", engine::ShortestDouble(price.Cost)},
                                                    {"ExtraCharge", engine::ShortestDouble(price.ExtraCharge)},
                                                    {"Price", engine::ShortestDouble(price.Price)}};
    }
    // Starting from json::array() makes an empty list come out as [] instead of null.
    json points = json::array();
    for (const auto& unit : d.ProductPointsStates) {
        json shelves = json::array();
        for (const auto& shelf : unit.ShelfStates) {
            shelves.push_back({{"ProductType", static_cast<int>(shelf.ProductType)}, {"Amount", shelf.Amount}});
        }
        points.push_back({{"ShelfType", static_cast<int>(unit.ShelfType)}, {"ShelfStates", shelves}});
    }
    json boxes = json::array();
    for (const auto& box : d.PurchasedBoxesData) {
        boxes.push_back({{"ProductType", static_cast<int>(box.ProductType)}, {"Amount", box.Amount}});
    }
    json products = json::array();
    for (ProductType p : d.NotifiedProducts)
        products.push_back(static_cast<int>(p));
    json shelfKinds = json::array();
    for (ShelfType s : d.NotifiedShelfs)
        shelfKinds.push_back(static_cast<int>(s));

    json out = json::object();
    out["IsInitialLaunch"] = d.IsInitialLaunch;
    out["Level"] = d.Level;
    out["LastStartedLevel"] = d.LastStartedLevel;
    out["Coins"] = engine::ShortestDouble(d.Coins);
    out["EnableGreenScreen"] = d.EnableGreenScreen;
    out["EnableFinger"] = d.EnableFinger;
    out["HideInfo"] = d.HideInfo;
    out["HapticEnabled"] = d.HapticEnabled;
    out["MusicEnabled"] = d.MusicEnabled;
    out["SoundEnabled"] = d.SoundEnabled;
    out["IsStoreOpen"] = d.IsStoreOpen;
    out["IsTimeStarted"] = d.IsTimeStarted;
    out["CustomersAmount"] = d.CustomersAmount;
    out["PayedCustomers"] = d.PayedCustomers;
    out["EnjoyedCustomers01"] = engine::ShortestDouble(d.EnjoyedCustomers01);
    out["EnjoyedCustomersPercent"] = d.EnjoyedCustomersPercent;
    out["EarnedForDay"] = engine::ShortestDouble(d.EarnedForDay);
    out["PlayerLevel"] = d.PlayerLevel;
    out["CurrentExp"] = engine::ShortestDouble(d.CurrentExp);
    out["LastCustomersCount"] = d.LastCustomersCount;
    out["LastEnjoyedCustomersPercent"] = d.LastEnjoyedCustomersPercent;
    out["LevelClockTime"] = d.LevelClockTime;
    out["ProductPrices"] = prices;
    out["ProductPointsStates"] = points;
    out["PurchasedBoxesData"] = boxes;
    out["NotifiedProducts"] = products;
    out["NotifiedShelfs"] = shelfKinds;
    out["CompletedTutorialsIndexes"] = d.CompletedTutorialsIndexes;
    out["CurrentVersion"] = d.CurrentVersion;
    return out.dump();
}

void GameStorage::FromJson(const std::string& text) {
    json in;
    try {
        in = json::parse(text);
    } catch (const json::exception& e) { // bad syntax, or a number beyond any double
        // json::exception derives from std::exception and not from std::runtime_error, so without
        // this conversion it would slip past the handler in Storages::LoadStorage.
        throw std::runtime_error(std::string("the saved record is not JSON: ") + e.what());
    }
    if (!in.is_object()) throw std::runtime_error("the saved record is not a JSON object");

    GameStorageData d; // members the text lacks keep their defaults
    try {
        // One scalar member of the wrong kind, such as a text for Level, rejects the whole record.
        Read(in, "IsInitialLaunch", d.IsInitialLaunch);
        Read(in, "Level", d.Level);
        Read(in, "LastStartedLevel", d.LastStartedLevel);
        Read(in, "Coins", d.Coins);
        Read(in, "EnableGreenScreen", d.EnableGreenScreen);
        Read(in, "EnableFinger", d.EnableFinger);
        Read(in, "HideInfo", d.HideInfo);
        Read(in, "HapticEnabled", d.HapticEnabled);
        Read(in, "MusicEnabled", d.MusicEnabled);
        Read(in, "SoundEnabled", d.SoundEnabled);
        Read(in, "IsStoreOpen", d.IsStoreOpen);
        Read(in, "IsTimeStarted", d.IsTimeStarted);
        Read(in, "CustomersAmount", d.CustomersAmount);
        Read(in, "PayedCustomers", d.PayedCustomers);
        Read(in, "EnjoyedCustomers01", d.EnjoyedCustomers01);
        Read(in, "EnjoyedCustomersPercent", d.EnjoyedCustomersPercent);
        Read(in, "EarnedForDay", d.EarnedForDay);
        Read(in, "PlayerLevel", d.PlayerLevel);
        Read(in, "CurrentExp", d.CurrentExp);
        Read(in, "LastCustomersCount", d.LastCustomersCount);
        Read(in, "LastEnjoyedCustomersPercent", d.LastEnjoyedCustomersPercent);
        Read(in, "LevelClockTime", d.LevelClockTime);
        Read(in, "CurrentVersion", d.CurrentVersion);

        // Containers are read more leniently than scalars: one that is absent or of the wrong kind
        // is skipped and its list stays empty.
        if (const auto it = in.find("ProductPrices"); it != in.end() && it->is_object()) {
            for (const auto& [name, price] : it->items()) {
                // An unknown product name is kept out: nothing could use its price.
                const auto product = ProductTypeFromString(name);
                if (!product || !price.is_object()) continue;
                // Members that the saved price lacks stay 0.
                PriceDTO dto;
                Read(price, "Cost", dto.Cost);
                Read(price, "ExtraCharge", dto.ExtraCharge);
                Read(price, "Price", dto.Price);
                d.SetPrice(*product, dto);
            }
        }
        if (const auto it = in.find("ProductPointsStates"); it != in.end() && it->is_array()) {
            for (const auto& unit : *it) {
                if (!unit.is_object()) continue;
                // Starts with no shelves, unlike the constructor that takes a kind and makes two,
                // so the unit ends up with just the shelves found in the text.
                ProductStorageData data;
                if (const auto kind = unit.find("ShelfType"); kind != unit.end())
                    data.ShelfType = static_cast<ShelfType>(ReadInt(*kind));
                if (const auto states = unit.find("ShelfStates"); states != unit.end() && states->is_array()) {
                    for (const auto& shelf : *states) {
                        // Dropping an entry moves the later shelves up: an object, a 5 and an
                        // object give two states, the second taken from the third entry.
                        if (!shelf.is_object()) continue;
                        ShelfData s;
                        if (const auto p = shelf.find("ProductType"); p != shelf.end())
                            s.ProductType = static_cast<ProductType>(ReadInt(*p));
                        Read(shelf, "Amount", s.Amount);
                        data.ShelfStates.push_back(s);
                    }
                }
                d.ProductPointsStates.push_back(std::move(data));
            }
        }
        if (const auto it = in.find("PurchasedBoxesData"); it != in.end() && it->is_array()) {
            for (const auto& box : *it) {
                if (!box.is_object()) continue;
                BoxData b;
                if (const auto p = box.find("ProductType"); p != box.end())
                    b.ProductType = static_cast<ProductType>(ReadInt(*p));
                Read(box, "Amount", b.Amount);
                d.PurchasedBoxesData.push_back(b);
            }
        }
        // Elements go straight to ReadInt, so a null or a text among them fails the load instead
        // of being skipped.
        if (const auto it = in.find("NotifiedProducts"); it != in.end() && it->is_array()) {
            for (const auto& p : *it)
                d.NotifiedProducts.push_back(static_cast<ProductType>(ReadInt(p)));
        }
        if (const auto it = in.find("NotifiedShelfs"); it != in.end() && it->is_array()) {
            for (const auto& s : *it)
                d.NotifiedShelfs.push_back(static_cast<ShelfType>(ReadInt(s)));
        }
        if (const auto it = in.find("CompletedTutorialsIndexes"); it != in.end() && it->is_array()) {
            for (const auto& i : *it)
                d.CompletedTutorialsIndexes.push_back(ReadInt(i));
        }
    } catch (const json::exception& e) {
        throw std::runtime_error(std::string("the saved record has a member of the wrong kind: ") + e.what());
    }
    // Assigning into the existing Data keeps its address, which SaveSystem caches.
    Data = std::move(d);
}
