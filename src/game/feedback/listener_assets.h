#pragma once

#include "game/feedback/i_listener.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Drovi::Events {

/// Reads the listener assets: every `.json` file of the listeners folder of the assets, in name
/// order. A file says what it is with "Type" ("SoundsListener" or "VibrationListener") and holds
/// its entries in "ListenDatas"; a file of any other type is not a listener and is skipped.
/// A listener file that cannot be read throws `ConfigError` naming the file and the field.
class ListenerAssets {
public:
    /// The folder under the assets.
    static constexpr std::string_view FOLDER = "listeners";

    static std::vector<std::unique_ptr<IListener>> LoadAll();
    /// One asset from its JSON text; null when it is not a listener.
    static std::unique_ptr<IListener> Parse(std::string_view text, const std::string& file);
};

} // namespace Drovi::Events
