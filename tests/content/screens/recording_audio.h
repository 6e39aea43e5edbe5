#pragma once

#include "engine/audio/audio_source.h"
#include "game/feedback/audio_service.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testing_support {

/// An audio service that plays nothing and keeps, in order, the clip each one-shot request chose,
/// through either the effects call or the named-source call. It stands in for the service while it
/// lives.
class RecordingAudio final : public IAudioService {
public:
    RecordingAudio() { AudioService::Instance = this; }
    ~RecordingAudio() override {
        if (AudioService::Instance == this) AudioService::Instance = nullptr;
    }
    RecordingAudio(const RecordingAudio&) = delete;
    RecordingAudio& operator=(const RecordingAudio&) = delete;

    /// How many one-shots asked for `clip`.
    [[nodiscard]] int Count(const std::string& clip) const {
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }

    std::vector<std::string> played;

    void InitLevelMusic(const EventData& /*levelEvent*/) override {}
    void PlaySource(int /*id*/, AudioServiceData& /*data*/, bool /*loop*/) override {}
    void PlaySource(std::string_view /*name*/, AudioServiceData& /*data*/, bool /*loop*/) override {}
    void PlaySourceOnce(int /*id*/, AudioServiceData& data) override { Record(data); }
    void PlaySourceOnce(std::string_view /*name*/, AudioServiceData& data) override { Record(data); }
    void PlaySourceOnce(std::string_view /*name*/, AudioServiceData& data, float /*delay*/) override { Record(data); }
    void StopSource(std::string_view /*name*/) override {}
    void StopSource(int /*id*/) override {}
    void PlayFX(AudioServiceData& data) override { Record(data); }
    void PlayFX(AudioServiceData& data, float /*delay*/) override { Record(data); }
    void SetFloatParam(std::string_view /*name*/, float /*val*/) override {}
    void SetActiveSnapshot(std::string_view /*name*/, float /*time*/) override {}
    [[nodiscard]] bool Mute() const override { return false; }
    void SetMute(bool /*mute*/) override {}
    void Clear() override {}
    [[nodiscard]] int GetSourceId(const engine::AudioSource& /*source*/) const override { return -1; }
    void ReloadAudioObject() override {}
    void UpdateMainMusicState() override {}
    engine::Ref<engine::AudioSource> GetSource(std::string_view /*name*/) override { return {}; }

private:
    /// What the service would play: a disabled set or a set without clips plays nothing.
    void Record(AudioServiceData& data) {
        if (!data.enabled) return;
        if (const std::string* clip = data.GetClip()) played.push_back(*clip);
    }
};

} // namespace testing_support
