/*
 * Loads the level table and answers what is unlocked at a player level, and which level unlocks a
 * given item. Row 0 belongs to level 1, and unlocks add up: a level has everything from its own
 * row and the rows before it. Each unlock shares the view object of its catalogue row and is
 * recognised by address, so the product and shelf catalogues must be loaded first. If a catalogue
 * is loaded again, this table has to be loaded again too, or its views no longer match.
 */
#include "game/framework/configs/progression_config.h"

#include "game/framework/configs/config_reader.h"

#include <algorithm>

using Drovi::Configs::ConfigReader;
using Drovi::Configs::Configs;
using Drovi::Configs::ProductsConfig;

// Level 3 reads rows 0 to 2; a level of 0 or below gives an empty list, and one beyond the table
// reads all of it. The cast picks the wanted kind out of the mixed unlocks, and a view listed
// twice is returned twice.
template <class View> static std::vector<const View*> UnlocksOf(const std::vector<LevelUpData>& table, int level) {
    std::vector<const View*> out;
    const int last = std::min(level, static_cast<int>(table.size()));
    for (int i = 0; i < last; ++i) {
        for (const LevelUpUnlocks& u : table[static_cast<std::size_t>(i)].Unlocks) {
            if (const auto* view = dynamic_cast<const View*>(u.Unlock.get())) out.push_back(view);
        }
    }
    return out;
}

std::vector<const ProductViewConfig*> ProgressionConfig::GetUnlockedProductsOnLevel(int level) const {
    return UnlocksOf<ProductViewConfig>(LevelUpDatas, level);
}

std::vector<const ShelfViewConfig*> ProgressionConfig::GetUnlockedShelvesOnLevel(int level) const {
    return UnlocksOf<ShelfViewConfig>(LevelUpDatas, level);
}

bool ProgressionConfig::Lists(const ShopListViewConfig* view, int playerLevel) const {
    // The clamp keeps the index inside the table: with ten rows, a player at level 15 still has
    // all ten.
    const int last = std::clamp(playerLevel, 0, MaxLevel());
    for (int i = 0; i < last; ++i) {
        for (const LevelUpUnlocks& u : LevelUpDatas[static_cast<std::size_t>(i)].Unlocks) {
            if (u.Unlock.get() == view) return true;
        }
    }
    return false;
}

bool ProgressionConfig::IsUnlocked(const Drovi::Configs::Product& product, int playerLevel) const {
    // An empty Product, as GetProduct returns for an unknown type, has no view and so counts as
    // locked.
    return product.ViewConfig && Lists(product.ViewConfig.get(), playerLevel);
}

bool ProgressionConfig::IsUnlocked(const ShelfProduct& shelf, int playerLevel) const {
    return shelf.ViewConfig && Lists(shelf.ViewConfig.get(), playerLevel);
}

bool ProgressionConfig::IsUnlocked(ShelfType type, int playerLevel) const {
    const ShelvesConfig* shelves = Configs::Get<ShelvesConfig>();
    if (!shelves) return false;
    for (const ShelfProduct& s : shelves->Shelves) {
        if (s.Type == type) return IsUnlocked(s, playerLevel);
    }
    // A kind missing from the catalogue has no view either, so this gives false.
    return IsUnlocked(ShelfProduct{}, playerLevel);
}

int ProgressionConfig::GetPlayerLevelToUnlock(const ProductViewConfig* product) const {
    int level = 1;
    for (std::size_t i = 0; i < LevelUpDatas.size(); ++i) {
        for (const LevelUpUnlocks& u : LevelUpDatas[i].Unlocks) {
            if (u.Unlock.get() == product) level = static_cast<int>(i) + 1;
        }
    }
    // An item that no row lists also yields 1, so this result alone does not show that it is
    // unlocked; IsUnlocked does.
    return level;
}

int ProgressionConfig::GetPlayerLevelToUnlock(const ShelfViewConfig* shelf, int upgradeLevel) const {
    int copiesBefore = 0;
    for (std::size_t i = 0; i < LevelUpDatas.size(); ++i) {
        int copiesHere = 0;
        for (const LevelUpUnlocks& u : LevelUpDatas[i].Unlocks) {
            if (u.Unlock.get() == shelf) ++copiesHere;
        }
        // For a shelf listed once in each of rows 0, 2 and 5, upgradeLevel 1 is met at row 2,
        // where one copy came before, and gives level 3. When no row fits, the result is 1.
        if (copiesHere > 0 && copiesBefore == upgradeLevel) return static_cast<int>(i) + 1;
        copiesBefore += copiesHere;
    }
    return 1;
}

void ProgressionConfig::Load(const nlohmann::json& json, const std::string& file) {
    const ConfigReader r(json, file);
    ExpForcustomer = r.RequiredFloat("ExpForcustomer", 0);
    const ProductsConfig* products = Configs::Get<ProductsConfig>();
    const ShelvesConfig* shelves = Configs::Get<ShelvesConfig>();
    LevelUpDatas.clear();
    float previous = 0;
    for (const ConfigReader& entry : r.Objects("LevelUpDatas")) {
        LevelUpData data;
        // The previous threshold is the minimum, because the values are cumulative: 100 then 100
        // is accepted, 100 then 80 is an error.
        data.ExpToNextLevel = entry.RequiredFloat("ExpToNextLevel", previous);
        previous = data.ExpToNextLevel;
        for (const ConfigReader& unlock : entry.Objects("Unlocks")) {
            if (unlock.Has("Product")) {
                const std::string name = unlock.String("Product");
                const auto type = ProductTypeFromString(name);
                // A missing catalogue or an unknown name yields an empty product, which the next
                // check turns into an error that names the field.
                const auto product = products && type ? products->GetProduct(*type) : Drovi::Configs::Product{};
                if (!product.ViewConfig || product.Type == ProductType::NoType)
                    unlock.Fail("Product", "\"" + name + "\" is not in the products catalogue");
                data.Unlocks.push_back({product.ViewConfig});
            } else if (unlock.Has("Shelf")) {
                const std::string name = unlock.String("Shelf");
                std::shared_ptr<const ShelfViewConfig> view;
                // The conditional expression makes a temporary copy of the list, which lives until
                // the loop ends. The view found in it stays valid because the pointer is shared.
                for (const ShelfProduct& s : shelves ? shelves->Shelves : std::vector<ShelfProduct>{}) {
                    if (ToString(s.Type) == name) view = s.ViewConfig;
                }
                if (!view) unlock.Fail("Shelf", "\"" + name + "\" is not in the shelves catalogue");
                data.Unlocks.push_back({view});
            } else {
                unlock.Fail("Product", "an unlock names a Product or a Shelf");
            }
        }
        LevelUpDatas.push_back(std::move(data));
    }
    if (LevelUpDatas.empty()) r.Fail("LevelUpDatas", "needs at least one level");
}
