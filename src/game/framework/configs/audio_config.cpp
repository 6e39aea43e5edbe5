/*
 * Reads the audio settings and picks the clips to play. Loading demands all three sound sets and
 * at least one clip in each theme; the button sounds may have none, and `GetClip` then returns
 * null. Outside the default mode each pick updates `_lastClip`, so the order carries on from call
 * to call.
 */
#include "game/framework/configs/audio_config.h"

#include "engine/core/random.h"
#include "game/framework/configs/config_reader.h"

using Drovi::Configs::ConfigReader;

const std::string* AudioServiceData::GetClip() {
    const int count = static_cast<int>(clips.size());
    if (count == 0) return nullptr;
    int index = 0;
    switch (Playback) {
    case PlaybackMethod::DontRepeatLastClip:
        if (count > 1) {
            // Draws again until the index differs from the last one; with a single clip this would
            // never end, hence the check above.
            do {
                index = engine::Random::SensoryRange(0, count);
            } while (index == _lastClip);
        }
        _lastClip = index;
        break;
    case PlaybackMethod::OneAfterAnother:
        // A set whose clips were changed under it starts again from the first.
        index = _lastClip >= 0 && _lastClip < count ? _lastClip : 0;
        // In this mode `_lastClip` holds the index to play next: with 3 clips and a start at 0,
        // the calls give 0, 1, 2, 0.
        _lastClip = index + 1 < count ? index + 1 : 0;
        break;
    case PlaybackMethod::Default:
        index = engine::Random::SensoryRange(0, count);
        break;
    }
    return &clips[static_cast<std::size_t>(index)];
}

void AudioServiceData::Read(const ConfigReader& r) {
    enabled = r.Bool("enabled", enabled);
    volume = r.Float("volume", volume, 0, 1);
    clips.clear();
    if (r.Has("clips")) {
        for (const ConfigReader& clip : r.Objects("clips"))
            clips.push_back(clip.String("file"));
    }
    // The position in this list becomes the enum value, so the names must keep the enum's order.
    // Without the key the mode goes back to `Default`, while `enabled` and `volume` keep their
    // values.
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
