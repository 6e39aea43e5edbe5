#pragma once

namespace Drovi::Configs {

/// Reads every configuration asset once, so that a broken file stops the start with a
/// `ConfigError` naming the file, the field and the reason, instead of failing later in play.
void LoadAllConfigs();

/// Checks that every template the configuration names is one the content has registered (the
/// products' boxes and the shoppers), so that a wrong name stops the start with a `ConfigError`
/// instead of failing in play, after a purchase has taken the coins. Run once the content's
/// templates are registered.
void CheckTemplateNames();

} // namespace Drovi::Configs
