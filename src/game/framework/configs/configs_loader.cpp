/*
 * Requests the nine configurations at the start of the game and checks the template names they
 * hold. Both functions throw a ConfigError at the first problem, so later ones show up only once
 * that is mended.
 */
#include "game/framework/configs/configs_loader.h"

#include "game/framework/configs/audio_config.h"
#include "game/framework/configs/clock_config.h"
#include "game/framework/configs/customers_config.h"
#include "game/framework/configs/game_config.h"
#include "game/framework/configs/iap_config.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/configs/progression_config.h"
#include "game/framework/configs/shelves_config.h"
#include "game/framework/utils/resources.h"
#include "game/publisher/remote_config.h"

namespace Drovi::Configs {

namespace {
// Only the presence of the configuration matters here, so the pointer is tested and dropped.
template <class T> void Require() {
    if (!Configs::Get<T>()) throw ConfigError(std::string(T::Name) + ".json: the file is missing");
}
} // namespace

void LoadAllConfigs() {
    Require<GameConfig>();
    Require<ClockConfig>();
    Require<CustomersConfig>();
    // Products and shelves come before progression, whose Load resolves its unlocks against both
    // catalogues.
    Require<ProductsConfig>();
    Require<ShelvesConfig>();
    Require<ProgressionConfig>();
    Require<AudioConfig>();
    Require<IAPConfig>();
    Require<RemoteConfig>();
}

void CheckTemplateNames() {
    const auto known = [](const std::string& name) {
        // An empty name counts as unknown without a search. BoxTemplate is optional when the
        // products are read, so a row that lacks it is stopped here.
        const Resources::Entry* entry = name.empty() ? nullptr : Resources::FindTemplate(name);
        return entry && entry->recipe;
    };
    const auto fail = [](std::string_view file, const std::string& field, const std::string& name) {
        throw ConfigError(std::string(file) + ".json: " + field + ": \"" + name + "\" names no template");
    };
    if (const auto* products = Configs::Get<ProductsConfig>()) {
        for (std::size_t i = 0; i < products->Products.size(); ++i) {
            const std::string& box = products->Products[i].BoxTemplate;
            // The index counts from 0, as in the reader's paths: the third product is reported as
            // Products[2].BoxTemplate.
            if (!known(box)) fail(ProductsConfig::Name, "Products[" + std::to_string(i) + "].BoxTemplate", box);
        }
    }
    if (const auto* customers = Configs::Get<CustomersConfig>()) {
        for (std::size_t i = 0; i < customers->CustomerTemplates.size(); ++i) {
            const std::string& name = customers->CustomerTemplates[i];
            if (!known(name)) fail(CustomersConfig::Name, "CustomerTemplates[" + std::to_string(i) + "]", name);
        }
    }
}

} // namespace Drovi::Configs
