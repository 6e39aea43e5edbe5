#pragma once

namespace Drovi::Configs {

/// Reads every configuration asset once, so that a broken file stops the start with a
/// `ConfigError` naming the file, the field and the reason, instead of failing later in play.
void LoadAllConfigs();

} // namespace Drovi::Configs
