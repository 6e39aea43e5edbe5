#pragma once

#include "game/framework/configs/config.h"

#include <string>
#include <vector>

namespace Drovi::Configs {
class ConfigReader;
}

/// A set of clips with an on switch, a volume and the order in which its clips are chosen.
struct AudioServiceData {
    enum class PlaybackMethod { Default = 0, OneAfterAnother = 1, DontRepeatLastClip = 2 };

    bool enabled = true;
    float volume = 1;
    std::vector<std::string> clips; ///< Clip files under the audio assets.
    PlaybackMethod Playback = PlaybackMethod::Default;
    int _lastClip = 0; ///< The index chosen last.

    /// The clip to play next in the set's order, or null when the set has none.
    [[nodiscard]] const std::string* GetClip();
    void Read(const Drovi::Configs::ConfigReader& reader);
};

/// The audio service's music and default button sound.
class AudioConfig final : public Drovi::Configs::Config {
public:
    static constexpr std::string_view Name = "AudioConfig";

    AudioServiceData ButtonSounds;
    AudioServiceData MainTheme;
    AudioServiceData ExtraTheme;
    int ChangeMainThemeLevel = 20; ///< Levels per main-theme clip.
    float ChangeThemesTime = 0.5f; ///< Seconds of a cross-fade.

    void Load(const nlohmann::json& json, const std::string& file) override;
};
