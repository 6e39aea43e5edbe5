#pragma once

#include "engine/core/ref.h"
#include "game/framework/configs/audio_config.h"
#include "game/framework/events/event_data.h"

#include <string_view>

namespace engine {
class AudioSource;
}

/// The mixer's exposed parameters, in decibels.
struct AudioServiceParams {
    static constexpr std::string_view MASTER_VOLUME_PARAM = "MasterVolume";
    static constexpr std::string_view MUSIC_VOLUME_PARAM = "MusicVolume";
    static constexpr std::string_view SFX_VOLUME_PARAM = "SFXVolume";
};

/// The game's music and sound effects. Clip sets are taken by reference because choosing a clip
/// moves the set on (its `_lastClip`), as the set's playback order asks.
class IAudioService {
public:
    virtual ~IAudioService() = default;
    /// Chooses the music for a level: the main theme by level number, or the extra theme.
    virtual void InitLevelMusic(const EventData& levelEvent) = 0;
    virtual void PlaySource(int id, AudioServiceData& data, bool loop) = 0;
    virtual void PlaySource(std::string_view name, AudioServiceData& data, bool loop) = 0;
    virtual void PlaySourceOnce(int id, AudioServiceData& data) = 0;
    virtual void PlaySourceOnce(std::string_view name, AudioServiceData& data) = 0;
    /// Plays once after `delay` real seconds; the clip is chosen now.
    virtual void PlaySourceOnce(std::string_view name, AudioServiceData& data, float delay) = 0;
    virtual void StopSource(std::string_view name) = 0;
    virtual void StopSource(int id) = 0;
    /// Plays once on the sound-effects source.
    virtual void PlayFX(AudioServiceData& data) = 0;
    /// Plays once on the sound-effects source after `delay` real seconds.
    virtual void PlayFX(AudioServiceData& data, float delay) = 0;
    virtual void SetFloatParam(std::string_view name, float val) = 0;
    virtual void SetActiveSnapshot(std::string_view name, float time) = 0;
    /// The sound-effect switch: mutes every listed source, never the music.
    [[nodiscard]] virtual bool Mute() const = 0;
    virtual void SetMute(bool mute) = 0;
    virtual void Clear() = 0;
    [[nodiscard]] virtual int GetSourceId(const engine::AudioSource& source) const = 0;
    virtual void ReloadAudioObject() = 0;
    /// Mutes both music sources unless the saved music switch is on.
    virtual void UpdateMainMusicState() = 0;
    /// The listed source of that name, made when there is none; null before initialisation.
    virtual engine::Ref<engine::AudioSource> GetSource(std::string_view name) = 0;
};
