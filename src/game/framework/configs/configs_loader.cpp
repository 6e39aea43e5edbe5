#include "game/framework/configs/configs_loader.h"

#include "game/framework/configs/audio_config.h"
#include "game/framework/configs/clock_config.h"
#include "game/framework/configs/customers_config.h"
#include "game/framework/configs/game_config.h"
#include "game/framework/configs/iap_config.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/configs/progression_config.h"
#include "game/framework/configs/shelves_config.h"
#include "game/publisher/remote_config.h"

namespace Drovi::Configs {

namespace {
template <class T> void Require() {
    if (!Configs::Get<T>()) throw ConfigError(std::string(T::Name) + ".json: the file is missing");
}
} // namespace

void LoadAllConfigs() {
    Require<GameConfig>();
    Require<ClockConfig>();
    Require<CustomersConfig>();
    Require<ProductsConfig>();
    Require<ShelvesConfig>();
    Require<ProgressionConfig>();
    Require<AudioConfig>();
    Require<IAPConfig>();
    Require<RemoteConfig>();
}

} // namespace Drovi::Configs
