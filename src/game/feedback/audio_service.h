#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"
#include "game/feedback/i_audio_service.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class SceneObject;
}

/// Plays the music and the sound effects. It keeps one container object with two music sources,
/// which always loop and are only faded, and a list of effect sources: "SFX" first, then any made
/// by name. The main theme follows the level number; an extra level cross-fades to the extra theme.
/// Nothing plays before the first frame after start-up has built the sources.
class AudioService final : public engine::Component, public IAudioService {
public:
    static inline IAudioService* Instance = nullptr;

    static constexpr std::string_view AUDIO_OBJECT_NAME = "Audio Container";
    static constexpr std::string_view MAIN_MUSIC_SOURCE_NAME = "MainMusic";
    static constexpr std::string_view EXTRA_MUSIC_SOURCE_NAME = "ExtraLevelMusic";
    static constexpr std::string_view SFX_SOURCE_NAME = "SFX";
    /// Where the clip files of the clip sets are, under the assets.
    static constexpr std::string_view CLIP_FOLDER = "audio/";

    void InitLevelMusic(const EventData& levelEvent) override;
    void PlaySource(int id, AudioServiceData& data, bool loop) override;
    void PlaySource(std::string_view name, AudioServiceData& data, bool loop) override;
    void PlaySourceOnce(int id, AudioServiceData& data) override;
    void PlaySourceOnce(std::string_view name, AudioServiceData& data) override;
    void PlaySourceOnce(std::string_view name, AudioServiceData& data, float delay) override;
    void StopSource(std::string_view name) override;
    void StopSource(int id) override;
    void PlayFX(AudioServiceData& data) override;
    void PlayFX(AudioServiceData& data, float delay) override;
    void SetFloatParam(std::string_view name, float val) override;
    void SetActiveSnapshot(std::string_view name, float time) override;
    [[nodiscard]] bool Mute() const override { return _mute; }
    void SetMute(bool mute) override;
    void Clear() override;
    [[nodiscard]] int GetSourceId(const engine::AudioSource& source) const override;
    void ReloadAudioObject() override;
    void UpdateMainMusicState() override;
    engine::Ref<engine::AudioSource> GetSource(std::string_view name) override;

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    /// The main-theme clip in use, or -1 before the first.
    [[nodiscard]] int CurrentMainThemeId() const { return _currentMainThemeId; }
    [[nodiscard]] const EventData& CurrentEvent() const { return _currentEvent; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFirstFrame() override;

private:
    engine::Routine StartUp();
    engine::Routine LevelMusic(EventData levelEvent);
    engine::Routine ChangeMainTheme();
    engine::Routine CrossFade(EventData::EventType kind);
    engine::Routine PlayLater(std::string name, engine::AudioClipPtr clip, float volume, float delay);

    engine::Ref<engine::AudioSource> MakeSource(std::string_view name, engine::AudioMixerGroup* group);
    void Play(engine::AudioSource& source, AudioServiceData& data, bool loop);
    void PlayOnce(engine::AudioSource& source, AudioServiceData& data);
    static void PlayOnce(engine::AudioSource& source, const engine::AudioClipPtr& clip, float volume);
    /// Warns and answers false while the sources are not built yet.
    [[nodiscard]] bool Ready(std::string_view action, std::string_view name) const;
    /// The decoded clip of a file under the clip folder, decoded once; null when there is none.
    engine::AudioClipPtr Clip(const std::string* file);
    [[nodiscard]] int Level() const;

    std::shared_ptr<engine::AudioMixer> _master;
    engine::Ref<engine::AudioMixerGroup> _musicGroup;
    engine::Ref<engine::AudioMixerGroup> _sfxGroup;
    std::vector<engine::Ref<engine::AudioSource>> _audioSources; ///< "SFX" first; not the music.
    engine::Ref<engine::SceneObject> _audioObject;
    bool _mute = false;
    int _currentMainThemeId = -1;
    EventData _currentEvent;
    engine::Ref<engine::AudioSource> _mainMusicSource;
    engine::Ref<engine::AudioSource> _extraMusicSource;
    engine::Ref<engine::AudioSource> _sfxSource;
    bool _isInitialized = false;
    std::unordered_map<std::string, engine::AudioClipPtr> _clips;
};
