/*
 * Turns parsed JSON documents into the typed settings for the game, clock, shoppers, products,
 * shelves and store offers, and answers lookups on them. Each Load wraps its document in a
 * ConfigReader, which supplies fallbacks, checks ranges and names the faulty field, and then
 * overwrites the object's own members. Lists are cleared before they are filled, so loading again
 * replaces rows instead of appending them. Rules that span several fields or rows are checked here
 * and end in Fail, which does not return, so a rejected file leaves the object partly filled. The
 * lookups scan their lists in file order, and the first match wins.
 */
#include "engine/core/web_browser.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/floor/positions_preset.h"
#include "game/floor/shelf.h"
#include "game/framework/configs/clock_config.h"
#include "game/framework/configs/config_reader.h"
#include "game/framework/configs/customers_config.h"
#include "game/framework/configs/game_config.h"
#include "game/framework/configs/iap_config.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/configs/shelves_config.h"
#include "game/framework/utils/debug.h"
#include "game/framework/utils/resources.h"

#include <algorithm>

using Drovi::Configs::ConfigReader;

namespace {
// The position of a name is the number cast to ProductType, so "Milk" reads as 3. The order must
// follow that enumeration; inserting a name in the middle shifts the type of every later one.
const std::vector<std::string_view> ProductNames = {"NoType", "Banana", "Apple",    "Milk",  "Eggs",
                                                    "Bread",  "Cereal", "Broccoli", "Melon", "Cheese",
                                                    "Coffee", "Flour",  "Pasta",    "Tea",   "Water"};
// Indexed by ShelfType in the same way: "Freezer" reads as 3.
const std::vector<std::string_view> ShelfNames = {"NoType", "Fruits", "Staple", "Freezer"};
} // namespace

// All five keys are optional. An absent one sets its field to an empty string instead of keeping
// the earlier value.
void ShopListViewConfig::Read(const ConfigReader& r) {
    Label = r.String("Label");
    Type = r.String("Type");
    Icon = r.String("Icon");
    IconBG = r.String("IconBG");
    TypeIcon = r.String("TypeIcon");
}

void GameConfig::Load(const nlohmann::json& json, const std::string& file) {
    const ConfigReader r(json, file);
    // The current value serves as the fallback, so an absent key keeps the member's initial value,
    // or the one from an earlier load.
    IsDebug = r.Bool("IsDebug", IsDebug);
    _manualDayEnd = r.Bool("ManualDayEnd", _manualDayEnd);
    _enableWalletCoinsAnimation = r.Bool("EnableWalletCoinsAnimation", _enableWalletCoinsAnimation);
    // The address goes to the system's opener program, so only a web address is taken.
    _followUsUrl = r.String("FollowUsUrl", _followUsUrl);
    // An empty address passes, because it means that the game has no page.
    if (!_followUsUrl.empty() && !engine::WebBrowser::IsWebAddress(_followUsUrl))
        r.Fail("FollowUsUrl", "must be an http or https address");
    EventsData.Data.clear();
    for (const ConfigReader& e : r.Objects("EventsData")) {
        EventData data;
        // The names are listed by enumeration value, so their order matters. An event without a
        // Type becomes 0, the "Default" entry.
        data.Type = static_cast<EventData::EventType>(e.Enum("Type", {"Default", "ExtraLevel", "Skin"}, 0));
        // The first 0 is the fallback and the second the minimum: an absent level reads as 0, a
        // negative one is an error.
        data.Level = e.Int("Level", 0, 0);
        data.Id = e.String("Id");
        data.Cost = e.Int("Cost", 0, 0);
        data.PriceType = static_cast<::PriceType>(e.Enum("PriceType", {"Coins", "Ads", "Free"}, 0));
        EventsData.Data.push_back(data);
    }
}

void ClockConfig::Load(const nlohmann::json& json, const std::string& file) {
    const ConfigReader r(json, file);
    DayStartHour = r.RequiredInt("DayStartHour", 0, 23);
    DayStartMinute = r.RequiredInt("DayStartMinute", 0, 59);
    DayEndHour = r.RequiredInt("DayEndHour", 1, 24);
    TimeScale = r.RequiredInt("TimeScale", 1, 3600);
    // Compared in minutes since midnight. Opening at 23:30 gives 1410 and an end hour of 24 gives
    // 1440, which passes; opening at 8:00 with an end hour of 8 gives 480 on both sides and fails.
    // The day therefore cannot run past midnight.
    if (DayEndHour * 60 <= DayStartHour * 60 + DayStartMinute) r.Fail("DayEndHour", "must lie after the opening time");
}

const PerPlayerLevelSettings& CustomersConfig::ForLevel(int level) const {
    // Inside the class the member list hides the type of the same name, hence the leading "::".
    // The object is static because the method returns a reference, which must outlive the call.
    static const ::PerPlayerLevelSettings none{};
    if (PerPlayerLevelSettings.empty()) return none;
    const int last = static_cast<int>(PerPlayerLevelSettings.size()) - 1;
    // With three entries, level 7 reads index 2 and level -1 reads index 0. The reference points
    // into the list, so it must not be kept across another Load.
    return PerPlayerLevelSettings[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

void CustomersConfig::Load(const nlohmann::json& json, const std::string& file) {
    const ConfigReader r(json, file);
    _availableProducts = static_cast<::AvailableProducts>(r.Enum("AvailableProducts", {"Market", "Store"}, 0));
    _replaceProducts = static_cast<::ReplaceProducts>(r.Enum("ReplaceProducts", {"None", "Cheap"}, 0));
    NoProductEmotionRate = r.Float("NoProductEmotionRate", NoProductEmotionRate, 0);
    EmotionDuration = r.Float("EmotionDuration", EmotionDuration, 0);
    MinSpawnCooldown = r.RequiredFloat("MinSpawnCooldown", 0);
    // The minimum just read is the lower bound here, so it has to be read first. Equal values are
    // accepted and give a range of a single value.
    MaxSpawnCooldown = r.RequiredFloat("MaxSpawnCooldown", MinSpawnCooldown);
    CustomerTemplates.clear();
    // ConfigReader offers lists of numbers and objects but not of strings, so this list is taken
    // from the raw JSON and its kinds are checked by hand. Without the Has test, at() would throw
    // the JSON library's own exception for an absent key instead of reaching the message below.
    if (r.Has("CustomerTemplates")) {
        const nlohmann::json& list = json.at("CustomerTemplates");
        if (!list.is_array()) r.Fail("CustomerTemplates", "must be a list of template names");
        for (const auto& name : list) {
            if (!name.is_string()) r.Fail("CustomerTemplates", "must be a list of template names");
            CustomerTemplates.push_back(name.get<std::string>());
        }
    }
    // With no character to make, no shopper would ever come.
    if (CustomerTemplates.empty()) r.Fail("CustomerTemplates", "needs at least one template name");
    PerPlayerLevelSettings.clear();
    for (const ConfigReader& e : r.Objects("PerPlayerLevelSettings")) {
        PerPlayerLevelSettings.push_back(
            {e.RequiredInt("CustomerProductsAmount", 1, 14), e.RequiredInt("MaxCustomersOnLevelAmount", 0, 32)});
    }
    if (PerPlayerLevelSettings.empty()) r.Fail("PerPlayerLevelSettings", "needs at least one entry");
}

namespace Drovi::Configs {

// Returns a copy that shares the catalogue's view object. For an unlisted type the result has Type
// NoType and a null ViewConfig, which callers can test.
Product ProductsConfig::GetProduct(ProductType type) const {
    for (const Product& p : Products) {
        if (p.Type == type) return p;
    }
    return {};
}

// Matches the address of the view, not its contents, so the pointer must come from this catalogue.
Product ProductsConfig::GetProduct(const ProductViewConfig* viewConfig) const {
    for (const Product& p : Products) {
        if (p.ViewConfig.get() == viewConfig) return p;
    }
    return {};
}

std::string ProductsConfig::GetContainer(ProductType type) const { return GetProduct(type).BoxTemplate; }

Raising ProductsConfig::GetRaising(float defaultPrice) const {
    for (const Raising& r : RaisingPresets) {
        // The upper bound is excluded so that adjoining presets do not compete: with 0 to 5 and 5
        // to 10, a price of 5 takes the second. A preset whose bounds are equal matches no price.
        if (r.MinBound <= defaultPrice && defaultPrice < r.MaxBound) return r;
    }
    return {};
}

void ProductsConfig::Load(const nlohmann::json& json, const std::string& file) {
    const ConfigReader r(json, file);
    // The fallback is 0 and not the current value, unlike the two fields that follow.
    ProductsPercantage = r.Float("ProductsPercantage", 0, 0, 1);
    MinPrice = r.Float("MinPrice", MinPrice, 0);
    MaxPriceMultiplier = r.Float("MaxPriceMultiplier", MaxPriceMultiplier, 1);
    RaisingPresets.clear();
    for (const ConfigReader& e : r.Objects("RaisingPresets")) {
        const float min = e.RequiredFloat("MinBound", 0);
        RaisingPresets.push_back({min, e.RequiredFloat("MaxBound", min), e.RequiredFloat("RaisePercent", 0, 1)});
    }
    Products.clear();
    for (const ConfigReader& e : r.Objects("Products")) {
        Product p;
        p.Type = static_cast<ProductType>(e.Enum("Type", ProductNames, 0));
        // Catches both an absent Type, which falls back to 0, and the literal name "NoType".
        if (p.Type == ProductType::NoType) e.Fail("Type", "must name a product");
        p.cost = e.RequiredFloat("cost", 0.01f);
        p.extraCharge = e.RequiredFloat("extraCharge", 1);
        p.productsCapacity = e.RequiredInt("productsCapacity", 1, 100);
        // A view is made even when the row has no ViewConfig. Unlocks are recognised by the
        // address of this object, so each product needs one of its own. It is filled first and
        // then stored as a pointer to const.
        auto view = std::make_shared<ProductViewConfig>();
        if (e.Has("ViewConfig")) view->Read(e.Object("ViewConfig"));
        p.ViewConfig = std::move(view);
        p.BoxTemplate = e.String("BoxTemplate");
        p.ProductTemplate = e.String("ProductTemplate");
        // A second row of the same type could not be reached through GetProduct, which stops at
        // the first. The new row is not in the list yet, so it is not compared with itself.
        for (const Product& other : Products) {
            if (other.Type == p.Type) e.Fail("Type", "lists " + std::string(ToString(p.Type)) + " a second time");
        }
        Products.push_back(std::move(p));
    }
    if (Products.empty()) r.Fail("Products", "needs at least one product");
}

} // namespace Drovi::Configs

float ShelfProduct::GetPrice(int level) const {
    if (Prices.empty()) {
        Debug::LogError("Prices not initialized");
        return 0;
    }
    const int last = static_cast<int>(Prices.size()) - 1;
    // With prices 100, 150 and 200, level 1 costs 150 and level 5 stays at 200.
    return Prices[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

float ShelvesConfig::GetShelfPrice(ShelfType type, int level) const {
    for (const ShelfProduct& s : Shelves) {
        if (s.Type == type) return s.GetPrice(level);
    }
    // An unlisted kind goes through an empty ShelfProduct, so it logs the same error and costs 0.
    return ShelfProduct{}.GetPrice(level);
}

std::shared_ptr<const ShelfViewConfig> ShelvesConfig::GetViewConfig(ShelfType type) const {
    for (const ShelfProduct& s : Shelves) {
        if (s.Type == type) return s.ViewConfig;
    }
    return nullptr;
}

// The product types are stored only in the unit's template, so each call builds a temporary unit
// and reads its presets. Nothing is cached, which makes this far dearer than the other lookups.
std::vector<ProductType> ShelvesConfig::GetProductTypes(ShelfType type) const {
    const auto entry =
        std::find_if(Shelves.begin(), Shelves.end(), [&](const ShelfProduct& s) { return s.Type == type; });
    const Resources::Entry* unit =
        entry == Shelves.end() || entry->UnitTemplate.empty() ? nullptr : Resources::FindTemplate(entry->UnitTemplate);
    if (!unit || !unit->recipe) return {};
    // The template is built asleep, read and thrown away: none of its hooks run.
    engine::SceneObject* root = nullptr;
    // The depth is a shared counter, so each way out of the build must lower it exactly once: the
    // catch block when the recipe throws, the line after it otherwise.
    ++engine::SceneManager::BuildDepth();
    try {
        // Assigned inside the try block so that the handler knows whether an object exists: if
        // Create throws, root is still null and there is nothing to destroy.
        root = &engine::SceneObject::Create(unit->name);
        (*unit->recipe)(*root);
    } catch (...) {
        --engine::SceneManager::BuildDepth();
        if (root) engine::DestroyImmediate(*root);
        throw;
    }
    --engine::SceneManager::BuildDepth();
    std::vector<ProductType> types;
    if (const engine::Ref<Shelf> shelf = root->GetInChildren<Shelf>(true)) {
        // One entry is added per preset, so a product with two presets appears twice.
        for (const auto& preset : shelf->Owner().GetAllInChildren<PositionsPreset>(true))
            types.push_back(preset->ProductType());
    }
    engine::DestroyImmediate(*root);
    return types;
}

void ShelvesConfig::Load(const nlohmann::json& json, const std::string& file) {
    const ConfigReader r(json, file);
    Shelves.clear();
    for (const ConfigReader& e : r.Objects("Shelves")) {
        ShelfProduct s;
        s.Type = static_cast<ShelfType>(e.Enum("Type", ShelfNames, 0));
        if (s.Type == ShelfType::NoType) e.Fail("Type", "must name a shelf kind");
        s.Prices = e.Floats("Prices", 0);
        // Refusing an empty list keeps loaded shelves out of GetPrice's error branch.
        if (s.Prices.empty()) e.Fail("Prices", "needs at least one price");
        auto view = std::make_shared<ShelfViewConfig>();
        if (e.Has("ViewConfig")) view->Read(e.Object("ViewConfig"));
        s.ViewConfig = std::move(view);
        s.UnitTemplate = e.String("UnitTemplate");
        Shelves.push_back(std::move(s));
    }
    if (Shelves.empty()) r.Fail("Shelves", "needs at least one shelf kind");
}

void IAPConfig::Load(const nlohmann::json& json, const std::string& file) {
    const ConfigReader r(json, file);
    _adRewardByLevel = r.Float("AdRewardByLevel", 0, 0);
    Products.clear();
    for (const ConfigReader& e : r.Objects("Products")) {
        auto row = std::make_shared<IAPViewConfig>();
        // The shared shop-row fields sit directly in the offer's object here, not under a
        // "ViewConfig" member as for products and shelves.
        row->Read(e);
        row->Description = e.String("Description");
        row->DescriptionColor = engine::Color::Hex(e.String("DescriptionColor", "#FFFFFF"));
        row->Amount = e.RequiredInt("Amount", 0);
        row->IsMoneyAmount = e.Bool("IsMoneyAmount", false);
        row->CountIcon = e.String("CountIcon");
        row->BestOffer = e.Bool("BestOffer", false);
        row->MustHave = e.Bool("MustHave", false);
        row->AdReward = e.Bool("AdReward", false);
        Products.push_back(std::move(row));
    }
}
