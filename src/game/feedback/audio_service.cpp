/*
 * Plays sound effects and level music through audio sources it creates under one audio object. The
 * first frame starts a routine that calls ReloadAudioObject, and until that has finished, calls
 * that play, stop or fetch a source are refused with a warning. Effects use the sources in
 * _audioSources, found by name or by index, and take their clips from a shared cache. The two
 * music sources stay outside that list: LevelMusic either changes the main theme or cross-fades
 * between the main and extra themes, and the stored music setting mutes them.
 */
#include "game/feedback/audio_service.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/assets.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "game/framework/configs/config.h"
#include "game/framework/services/game_service.h"
#include "game/framework/storage/storages.h"
#include "game/framework/utils/debug.h"
#include "game/publisher/remote_service.h"

#include <algorithm>

using Drovi::Configs::Configs;

namespace {

float FrameTime() { return engine::Application::Get().GetTime().deltaTime; }

// The clamp lets the fade loops step past their ends: a volume of -0.03 is set as 0. A missing
// source is skipped.
void SetVolume(const engine::Ref<engine::AudioSource>& source, float volume) {
    if (source) source->volume = std::clamp(volume, 0.0f, 1.0f);
}

// A missing source counts as silent, so a fade starting from it has nothing to lower.
float VolumeOf(const engine::Ref<engine::AudioSource>& source) { return source ? source->volume : 0.0f; }

} // namespace

void AudioService::OnCreate() { Instance = this; }

void AudioService::OnDestroy() {
    // If another instance has registered itself since, it stays registered.
    if (Instance == this) Instance = nullptr;
}

void AudioService::OnFirstFrame() { StartRoutine(StartUp()); }

engine::Routine AudioService::StartUp() {
    co_await engine::NextFrame();
    // Must be set before the reload, which starts LevelMusic: that routine compares kinds with
    // this event to choose between a theme change and a cross-fade.
    _currentEvent = EventData(1);
    ReloadAudioObject();
}

int AudioService::Level() const {
    if (IGameService* game = GameService::Instance) return game->Level();
    return Drovi::Storages::Storages::Get<GameStorage>().Data.Level;
}

bool AudioService::Ready(std::string_view action, std::string_view name) const {
    if (_isInitialized) return true;
    Debug::LogWarning(std::string(action) + " audio source " + std::string(name) +
                      " failed. AudioService not initialized yet!");
    return false;
}

// Can be called again to rebuild the sources. The clip cache and the mixer are kept, but source
// indices handed out earlier no longer hold.
void AudioService::ReloadAudioObject() {
    _isInitialized = false;
    if (_audioObject) {
        Clear();
        engine::Destroy(*_audioObject);
        _audioObject = nullptr;
    }
    // Looked up until it succeeds once; with no audio system the mixer stays null and the next
    // reload tries again.
    if (!_master) {
        engine::Application* app = engine::Application::Current();
        if (auto* system = app ? app->Module<engine::AudioSystem>() : nullptr) {
            _master = system->MixerPtr();
            _musicGroup = _master->FindGroup("Music");
            _sfxGroup = _master->FindGroup("SFX");
        }
    }
    _audioObject = engine::SceneObject::Create(std::string(AUDIO_OBJECT_NAME), &GetTransform());

    _mainMusicSource = MakeSource(MAIN_MUSIC_SOURCE_NAME, _musicGroup.Get());
    _mainMusicSource->loop = true;
    // No clip is set here; ChangeMainTheme supplies it and takes this volume as the level to fade
    // back up to.
    _mainMusicSource->volume = 1;

    _extraMusicSource = MakeSource(EXTRA_MUSIC_SOURCE_NAME, _musicGroup.Get());
    _extraMusicSource->loop = true;
    if (const AudioConfig* config = Configs::Get<AudioConfig>()) {
        // The extra theme always runs and is only faded in and out.
        if (!config->ExtraTheme.clips.empty()) {
            _extraMusicSource->clip = Clip(config->ExtraTheme.clips.data());
            _extraMusicSource->volume = 0;
            _extraMusicSource->Play();
        }
        // Decoding a theme takes a good part of a second: do it now, not when a later day changes it.
        for (const std::string& file : config->MainTheme.clips)
            (void)Clip(&file);
    }

    _sfxSource = MakeSource(SFX_SOURCE_NAME, _sfxGroup.Get());
    // The effects source is the first entry after a reload, so its index is 0. The music sources
    // are not added, which keeps them out of reach of SetMute and of the calls by index.
    _audioSources.push_back(_sfxSource);

    StartRoutine(LevelMusic(EventData(Level())));
    // MakeSource gave the music sources the general mute flag; this replaces it with the stored
    // music setting.
    UpdateMainMusicState();
    _isInitialized = true;
}

engine::Ref<engine::AudioSource> AudioService::MakeSource(std::string_view name, engine::AudioMixerGroup* group) {
    engine::SceneObject& object = engine::SceneObject::Create(std::string(name), &_audioObject->GetTransform());
    auto& source = object.Add<engine::AudioSource>();
    source.playOnAwake = false;
    source.mute = _mute;
    source.output = group;
    return source;
}

// An unknown name gets a new source on the effects group, even when the caller only wants to stop
// it. New sources go at the end, so existing indices stay valid.
engine::Ref<engine::AudioSource> AudioService::GetSource(std::string_view name) {
    if (!Ready("Get", name)) return nullptr;
    for (const auto& source : _audioSources) {
        if (source && source->Owner().Name() == name) return source;
    }
    engine::Ref<engine::AudioSource> made = MakeSource(name, _sfxGroup.Get());
    _audioSources.push_back(made);
    return made;
}

// The index holds until Clear empties the list. A source outside the list gives -1, which the
// overloads taking an index ignore.
int AudioService::GetSourceId(const engine::AudioSource& source) const {
    for (std::size_t i = 0; i < _audioSources.size(); ++i) {
        if (_audioSources[i].Get() == &source) return static_cast<int>(i);
    }
    return -1;
}

// Each file is loaded at most once and then shared by every source that plays it.
engine::AudioClipPtr AudioService::Clip(const std::string* file) {
    if (!file || file->empty()) return nullptr;
    if (const auto it = _clips.find(*file); it != _clips.end()) return it->second;
    engine::AudioClipPtr clip;
    engine::Application* app = engine::Application::Current();
    if (engine::AudioDecoder* decoder = app ? app->Device<engine::AudioDecoder>() : nullptr) {
        clip = decoder->Load(engine::Assets::Resolve(std::string(CLIP_FOLDER) + *file));
    }
    // A file that cannot be read is reported once by the decoder and then stays silent.
    _clips.emplace(*file, clip);
    return clip;
}

void AudioService::Play(engine::AudioSource& source, AudioServiceData& data, bool loop) {
    // A disabled set leaves the source as it was; a missing clip changes only the loop flag, so
    // the source keeps its earlier clip and volume.
    if (!data.enabled) return;
    source.loop = loop;
    engine::AudioClipPtr clip = Clip(data.GetClip());
    if (!clip) return;
    source.clip = std::move(clip);
    source.volume = data.volume;
    source.Play();
}

void AudioService::PlayOnce(engine::AudioSource& source, const engine::AudioClipPtr& clip, float volume) {
    // The scale is taken relative to the source, so the effect is heard at the set's own volume.
    if (clip) source.PlayOneShot(clip, volume / source.volume);
}

void AudioService::PlayOnce(engine::AudioSource& source, AudioServiceData& data) {
    if (data.enabled) PlayOnce(source, Clip(data.GetClip()), data.volume);
}

void AudioService::PlaySource(std::string_view name, AudioServiceData& data, bool loop) {
    if (!Ready("Play", name)) return;
    if (auto source = GetSource(name)) Play(*source, data, loop);
}

void AudioService::PlaySource(int id, AudioServiceData& data, bool loop) {
    if (!Ready("Play", Owner().Name())) return;
    if (id < 0 || id >= static_cast<int>(_audioSources.size())) return;
    if (const auto& source = _audioSources[static_cast<std::size_t>(id)]) Play(*source, data, loop);
}

void AudioService::PlaySourceOnce(std::string_view name, AudioServiceData& data) {
    if (!Ready("Play", name)) return;
    if (auto source = GetSource(name)) PlayOnce(*source, data);
}

void AudioService::PlaySourceOnce(int id, AudioServiceData& data) {
    if (!Ready("Play", Owner().Name())) return;
    if (id < 0 || id >= static_cast<int>(_audioSources.size())) return;
    if (const auto& source = _audioSources[static_cast<std::size_t>(id)]) PlayOnce(*source, data);
}

void AudioService::PlaySourceOnce(std::string_view name, AudioServiceData& data, float delay) {
    if (!Ready("Play", name) || !data.enabled) return;
    // The clip and volume are taken now, and the name is copied, so the delayed routine does not
    // depend on the caller's data still existing.
    engine::AudioClipPtr clip = Clip(data.GetClip());
    if (clip) StartRoutine(PlayLater(std::string(name), std::move(clip), data.volume, delay));
}

engine::Routine AudioService::PlayLater(std::string name, engine::AudioClipPtr clip, float volume, float delay) {
    co_await engine::RealSeconds(delay);
    // Looked up after the wait, because a reload in between replaces the sources.
    if (auto source = GetSource(name)) PlayOnce(*source, clip, volume);
}

void AudioService::PlayFX(AudioServiceData& data) { PlaySourceOnce(SFX_SOURCE_NAME, data); }

void AudioService::PlayFX(AudioServiceData& data, float delay) { PlaySourceOnce(SFX_SOURCE_NAME, data, delay); }

void AudioService::StopSource(std::string_view name) {
    if (!Ready("Stop", name)) return;
    if (auto source = GetSource(name)) source->Stop();
}

void AudioService::StopSource(int id) {
    if (!Ready("Stop", Owner().Name())) return;
    if (id < 0 || id >= static_cast<int>(_audioSources.size())) return;
    if (const auto& source = _audioSources[static_cast<std::size_t>(id)]) source->Stop();
}

void AudioService::SetFloatParam(std::string_view name, float val) {
    if (_master) _master->SetFloat(name, val);
}

void AudioService::SetActiveSnapshot(std::string_view name, float time) {
    // An unknown snapshot name leaves the mix unchanged.
    if (_master && _master->HasSnapshot(name)) _master->TransitionTo(name, time);
}

void AudioService::SetMute(bool mute) {
    // Remembered as well as applied, because MakeSource gives it to sources created later.
    _mute = mute;
    for (const auto& source : _audioSources) {
        if (source) source->mute = mute;
    }
}

void AudioService::Clear() {
    for (const auto& source : _audioSources) {
        if (source) engine::Destroy(source->Owner());
    }
    _audioSources.clear();
}

void AudioService::UpdateMainMusicState() {
    // Muting leaves the themes running and their volumes alone, so a fade can go on unheard and
    // music returns at the right level.
    const bool mute = !Drovi::Storages::Storages::Get<GameStorage>().Data.MusicEnabled;
    if (_mainMusicSource) _mainMusicSource->mute = mute;
    if (_extraMusicSource) _extraMusicSource->mute = mute;
}

void AudioService::InitLevelMusic(const EventData& levelEvent) { StartRoutine(LevelMusic(levelEvent)); }

// The event is taken by value because the routine goes on after InitLevelMusic has returned and
// its reference may be gone.
engine::Routine AudioService::LevelMusic(EventData levelEvent) {
    auto remoteReady = engine::While([] {
        const Drovi::Remote::IRemoteService* remote = Drovi::Remote::RemoteService::Instance;
        // Waits only while a remote service exists and is not ready; with none, the music goes
        // ahead.
        return remote && !remote->Inited();
    });
    co_await std::move(remoteReady);
    co_await engine::NextFrame();
    if (levelEvent.Type == _currentEvent.Type) {
        auto change = ChangeMainTheme();
        co_await std::move(change);
        co_return;
    }
    // Stored before the fade, so a call that arrives during it is compared with the new kind. The
    // cross-fade leaves the clips alone; a theme change due at this level waits for a later call
    // of the same kind.
    _currentEvent = levelEvent;
    auto fade = CrossFade(levelEvent.Type);
    co_await std::move(fade);
}

engine::Routine AudioService::CrossFade(EventData::EventType kind) {
    const AudioConfig* config = Configs::Get<AudioConfig>();
    const float length = config ? config->ChangeThemesTime : 0.5f;
    // Each theme moves from where it is to its end: heard for its own kind of level, silent
    // otherwise. From one theme to the other this is the plain cross-fade.
    const float mainFrom = VolumeOf(_mainMusicSource), extraFrom = VolumeOf(_extraMusicSource);
    const float mainTo = kind == EventData::EventType::Default ? 1.0f : 0.0f;
    const float extraTo = kind == EventData::EventType::ExtraLevel ? 1.0f : 0.0f;
    float lerp = 0;
    for (;;) {
        // With a length of 0.5 s, a frame of 0.1 s adds 0.2. A length of zero reaches the end in
        // the first pass, without waiting a frame.
        lerp = length > 0 ? lerp + FrameTime() / length : 1.0f;
        const float t = std::min(lerp, 1.0f);
        // Starting from the present volumes avoids a jump when an earlier fade was cut short: a
        // main theme at 0.6 going to 0 is at 0.3 halfway.
        SetVolume(_mainMusicSource, mainFrom + (mainTo - mainFrom) * t);
        SetVolume(_extraMusicSource, extraFrom + (extraTo - extraFrom) * t);
        if (lerp >= 1) break;
        co_await engine::NextFrame();
    }
}

engine::Routine AudioService::ChangeMainTheme() {
    AudioConfig* config = Configs::Get<AudioConfig>();
    if (!config || config->MainTheme.clips.empty()) co_return;
    const int count = static_cast<int>(config->MainTheme.clips.size());
    // With a change every 10 levels and 3 clips, level 25 gives stage 2, while level 34 gives 3,
    // which wraps to 0. A negative result is raised to 0.
    int stage = Level() / config->ChangeMainThemeLevel;
    if (stage >= count) stage %= count;
    stage = std::max(stage, 0);
    if (stage == _currentMainThemeId) co_return;
    // Recorded before the fade, so a second call for the same stage returns at once instead of
    // starting a fade of its own.
    _currentMainThemeId = stage;

    const float half = config->ChangeThemesTime * 0.5f;
    // The theme comes back to the level it had: full on a normal level, silent under the extra theme.
    const float heard = VolumeOf(_mainMusicSource);
    float volume = heard;
    // The rate is that of a full-volume fade, so starting from 0.5 takes half as long. At volume 0
    // both loops are skipped and the clip changes in silence.
    while (volume > 0 && half > 0) {
        volume -= FrameTime() / half;
        SetVolume(_mainMusicSource, volume);
        co_await engine::NextFrame();
    }
    // Checked again because the source may have gone during the waits.
    if (!_mainMusicSource) co_return;
    _mainMusicSource->clip = Clip(&config->MainTheme.clips[static_cast<std::size_t>(stage)]);
    _mainMusicSource->volume = 0;
    _mainMusicSource->Play();
    volume = 0;
    while (volume < heard) {
        // A zero fade time jumps straight to the target; otherwise the cap below keeps the last
        // step from passing it, as when 0.95 + 0.1 would give 1.05.
        volume = half > 0 ? volume + FrameTime() / half : heard;
        SetVolume(_mainMusicSource, std::min(volume, heard));
        if (volume >= heard) break;
        co_await engine::NextFrame();
    }
}
