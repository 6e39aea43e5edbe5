#include "game/framework/configs/audio_config.h"

#include "game/framework/configs/config_reader.h"

using Drovi::Configs::ConfigReader;

void AudioServiceData::Read(const ConfigReader& r) {
    enabled = r.Bool("enabled", enabled);
    volume = r.Float("volume", volume, 0, 1);
    clips.clear();
    if (r.Has("clips")) {
        for (const ConfigReader& clip : r.Objects("clips"))
            clips.push_back(clip.String("file"));
    }
    Playback = static_cast<PlaybackMethod>(r.Enum("Playback", {"Default", "OneAfterAnother", "DontRepeatLastClip"}, 0));
}

void AudioConfig::Load(const nlohmann::json& json, const std::string& file) {
    const ConfigReader r(json, file);
    ButtonSounds.Read(r.Object("ButtonSounds"));
    MainTheme.Read(r.Object("MainTheme"));
    ExtraTheme.Read(r.Object("ExtraTheme"));
    if (MainTheme.clips.empty()) r.Fail("MainTheme.clips", "needs at least one clip");
    if (ExtraTheme.clips.empty()) r.Fail("ExtraTheme.clips", "needs at least one clip");
    ChangeMainThemeLevel = r.Int("ChangeMainThemeLevel", ChangeMainThemeLevel, 1);
    ChangeThemesTime = r.Float("ChangeThemesTime", ChangeThemesTime, 0);
}
