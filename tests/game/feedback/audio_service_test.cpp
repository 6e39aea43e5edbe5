/*
 * Checks how the audio service picks clips, plays effects and named sources, fades between music
 * themes and obeys the sound and music switches. Sound is judged by number: a fake decoder gives
 * every file the same constant level, so one sample of the mix tells how many voices play and how
 * loud. Most tests first run a few frames until the service has built its sources, then mute the
 * music where only effects should count. The last test goes through the whole path, from a finger
 * on the screen through a button or touch area to the mix.
 */
#include "game/feedback/audio_service.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/feedback/ui_button_sound.h"
#include "game/feedback/ui_trigger_sound.h"
#include "game/framework/configs/config.h"
#include "game/framework/storage/storages.h"
#include "game/framework/utils/debug.h"
#include "support/memory_files.h"
#include "support/rig.h"

#include <map>

using Drovi::Configs::Configs;
using Drovi::Storages::Storages;

namespace {

/// Makes a steady clip for every file it is asked for, named after the file, so a test can tell
/// which clip a source holds and hear every voice in the mix at the clip's level.
class FakeDecoder final : public engine::AudioDecoder {
public:
    // One voice at volume 1 adds this much to the mix, at volume 0.5 half as much.
    float level = 0.1f;
    // Keyed by file name with its extension, while the clip's own name drops it: "main0.ogg" is
    // counted here, "main0" is what a source's clip reports.
    std::map<std::string, int> loads;
    std::shared_ptr<engine::AudioClip> Load(const std::filesystem::path& path) override {
        ++loads[path.filename().string()];
        // 4800 samples at 48000 a second last a tenth of a second, so a step of 0.2 seconds
        // outlives any effect that does not loop.
        std::vector<float> samples(4800, level);
        return std::make_shared<engine::AudioClip>(path.stem().string(), 1, 48000, std::move(samples));
    }
};

// Leaves the set enabled and at its default volume, which the tests below rely on as 1.
AudioServiceData Set(std::vector<std::string> clips,
                     AudioServiceData::PlaybackMethod playback = AudioServiceData::PlaybackMethod::Default) {
    AudioServiceData data;
    data.clips = std::move(clips);
    data.Playback = playback;
    return data;
}

/// The audio service on its own, with three main themes, a fake decoder and a saved record in memory.
class Audio : public testing_support::Rig {
protected:
    // The devices and the config are in place before the service is created, so it finds the fakes
    // from its first frame on.
    Audio() {
        files = std::make_shared<testing_support::MemoryFiles>();
        app.SetDevice<engine::FileStore>(files);
        app.SetDevice<engine::Preferences>(std::make_shared<engine::Preferences>(files));
        app.SetDevice<engine::AudioDecoder>(decoder);
        auto config = std::make_unique<AudioConfig>();
        config->MainTheme = Set({"main0.ogg", "main1.ogg", "main2.ogg"});
        config->ExtraTheme = Set({"extra.ogg"});
        config->ButtonSounds = Set({"click.ogg"});
        Configs::Set(std::move(config));
        // Configs, Storages and Debug are reached through static calls and would carry over into
        // the next test, so they are cleared when the application ends.
        engine::Application::AtEnd([] {
            Configs::Reset();
            Storages::Reset();
            Debug::Reset();
        });
        service = &engine::SceneObject::Create("AudioService").Add<AudioService>();
    }

    // The service builds its sources over its first frames, not when it is added; three are
    // enough.
    void Initialise() {
        Step(3);
        ASSERT_TRUE(service->IsInitialized());
    }
    // Takes the last child of the service's object, so call it after Initialise and add nothing to
    // that object behind the container.
    [[nodiscard]] const engine::SceneObject& Container() const { return *service->Owner().Children().back(); }
    // Throws on an unknown name, so a misspelt or missing source fails the test with its name in
    // the message.
    engine::AudioSource& Music(std::string_view name) {
        for (const auto& child : Container().Children()) {
            if (child->Name() == name) return *child->Get<engine::AudioSource>();
        }
        throw std::logic_error("no source " + std::string(name));
    }
    /// The level of the mix now: the sum of every voice heard.
    float Heard() {
        std::vector<float> out(2 * 64);
        audio.Mix(out.data(), 64);
        return out[0];
    }
    // Changes the saved level only. The tests also pass the level in the event, so that both agree
    // when the music is chosen.
    void SetLevel(int level) { Storages::Get<GameStorage>().Data.Level = level; }

    std::shared_ptr<testing_support::MemoryFiles> files;
    // Set by its initialiser, before the constructor's body hands it to the application. The
    // fixture keeps its own pointer so that tests can read the load counts.
    std::shared_ptr<FakeDecoder> decoder = std::make_shared<FakeDecoder>();
    AudioService* service = nullptr;
};

} // namespace

TEST(AudioClipSets, PlaybackOrdersChooseAsTheySay) {
    AudioServiceData inTurn = Set({"a", "b", "c"}, AudioServiceData::PlaybackMethod::OneAfterAnother);
    std::string order;
    for (int i = 0; i < 7; ++i)
        order += *inTurn.GetClip();
    EXPECT_EQ(order, "abcabca");

    // With two clips the rule forces strict alternation, so twenty picks would catch any repeat.
    // The first comparison is against an empty name and passes whichever clip comes first.
    AudioServiceData noRepeat = Set({"a", "b"}, AudioServiceData::PlaybackMethod::DontRepeatLastClip);
    std::string last;
    for (int i = 0; i < 20; ++i) {
        const std::string now = *noRepeat.GetClip();
        EXPECT_NE(now, last);
        last = now;
    }
    // With a single clip there is nothing else to choose, so the rule gives way and the same clip
    // comes back.
    AudioServiceData single = Set({"only"}, AudioServiceData::PlaybackMethod::DontRepeatLastClip);
    EXPECT_EQ(*single.GetClip(), "only");
    EXPECT_EQ(*single.GetClip(), "only");

    AudioServiceData random = Set({"a", "b", "c"});
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(random.GetClip(), nullptr);
    // Random picks leave the remembered index alone. An empty set, checked next, yields null and
    // not a pointer to an empty name, so callers have to test for it.
    EXPECT_EQ(random._lastClip, 0);
    EXPECT_EQ(Set({}).GetClip(), nullptr);
}

TEST_F(Audio, RequestsBeforeTheSourcesAreBuiltAreDroppedWithAWarning) {
    // The warnings are part of what is checked, so they are switched on and collected. Comparing
    // the whole list also shows that nothing else warned and that each call names its source, with
    // effects going by "SFX".
    Debug::SetEnabled(true);
    std::vector<std::string> warnings;
    Debug::OnWarning = [&](const std::string& text) { warnings.push_back(text); };
    AudioServiceData click = Set({"click.ogg"});
    service->PlayFX(click);
    service->StopSource("Radio");
    EXPECT_EQ(service->GetSource("Radio"), nullptr);
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "Warning: Play audio source SFX failed. AudioService not initialized yet!",
                            "Warning: Stop audio source Radio failed. AudioService not initialized yet!",
                            "Warning: Get audio source Radio failed. AudioService not initialized yet!",
                        }));
    Initialise();
    // Nothing is muted here, so a zero also means that the music is still silent this early.
    EXPECT_EQ(Heard(), 0.0f) << "the dropped effect never plays";
    EXPECT_EQ(Container().Name(), "Audio Container");
    std::vector<std::string> names;
    for (const auto& child : Container().Children())
        names.push_back(child->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"MainMusic", "ExtraLevelMusic", "SFX"}));
}

TEST_F(Audio, EffectsPlayOnceAtTheirSetsVolumeUnlessDisabled) {
    Initialise();
    Music("MainMusic").mute = Music("ExtraLevelMusic").mute = true; // hear the effects alone
    AudioServiceData click = Set({"click.ogg"});
    click.volume = 0.5f;
    service->PlayFX(click);
    EXPECT_NEAR(Heard(), 0.05f, 1e-6f);
    service->PlayFX(click);
    EXPECT_NEAR(Heard(), 0.1f, 1e-6f) << "two voices over one another";
    StepSeconds(0.2f);
    EXPECT_EQ(Heard(), 0.0f) << "both have ended";

    click.enabled = false;
    service->PlayFX(click);
    // Disabling the set has to stop both ways of playing, the one-off effect and the named source.
    service->PlaySource("Radio", click, true);
    EXPECT_EQ(Heard(), 0.0f);

    click.enabled = true;
    service->PlaySource("Radio", click, true);
    const engine::Ref<engine::AudioSource> radio = service->GetSource("Radio");
    EXPECT_EQ(service->GetSourceId(*radio), 1);
    EXPECT_TRUE(radio->loop);
    // Three times the clip's length, so only a loop can still be heard.
    StepSeconds(0.3f);
    EXPECT_NEAR(Heard(), 0.05f, 1e-6f) << "a looping source keeps playing";
    service->StopSource(1);
    EXPECT_EQ(Heard(), 0.0f);
    // The count covers every play above, through the effects source and through "Radio", so the
    // decoded clip is shared between them.
    EXPECT_EQ(decoder->loads["click.ogg"], 1) << "a clip is decoded once";
}

TEST_F(Audio, TheSoundSwitchMutesEffectsAndTheMusicSwitchTheMusic) {
    Initialise();
    AudioServiceData click = Set({"click.ogg"});
    service->PlaySource("Radio", click, true);
    service->SetMute(true);
    // Asking for an unknown name makes the source once the service is ready, unlike the early
    // request that got null.
    const engine::Ref<engine::AudioSource> later = service->GetSource("Later");
    EXPECT_TRUE(service->GetSource("SFX")->mute);
    EXPECT_TRUE(service->GetSource("Radio")->mute);
    EXPECT_TRUE(later->mute) << "a new source starts with the switch";
    EXPECT_FALSE(Music("MainMusic").mute);
    EXPECT_FALSE(Music("ExtraLevelMusic").mute);

    service->SetMute(false);
    // The music switch is a saved flag, and UpdateMainMusicState is what carries it to both music
    // sources. The sound switch was turned off just before, so the effects show that neither
    // switch touches the other's sources.
    Storages::Get<GameStorage>().Data.MusicEnabled = false;
    service->UpdateMainMusicState();
    EXPECT_TRUE(Music("MainMusic").mute);
    EXPECT_TRUE(Music("ExtraLevelMusic").mute);
    EXPECT_FALSE(service->GetSource("SFX")->mute);
    EXPECT_FALSE(service->GetSource("Radio")->mute);
}

TEST_F(Audio, TheMainThemeFollowsTheLevelAndChangesWithAFade) {
    // The cases agree with level / 20, wrapped over the three themes: 19 gives 0, 20 gives 1, 45
    // gives 2, and 65 gives 3, which wraps back to 0.
    const struct {
        int level;
        int theme;
    } cases[] = {{1, 0}, {19, 0}, {20, 1}, {45, 2}, {65, 0}};
    Initialise();
    StepSeconds(0.6f);
    EXPECT_EQ(Music("MainMusic").clip->Name(), "main0");
    EXPECT_FLOAT_EQ(Music("MainMusic").volume, 1);
    EXPECT_EQ(Music("ExtraLevelMusic").clip->Name(), "extra") << "the extra theme always runs";
    EXPECT_FLOAT_EQ(Music("ExtraLevelMusic").volume, 0);
    EXPECT_TRUE(Music("ExtraLevelMusic").IsPlaying());
    for (const auto& c : cases) {
        SetLevel(c.level);
        service->InitLevelMusic(EventData(c.level));
        StepSeconds(0.6f);
        EXPECT_EQ(service->CurrentMainThemeId(), c.theme) << "level " << c.level;
        EXPECT_EQ(Music("MainMusic").clip->Name(), "main" + std::to_string(c.theme)) << "level " << c.level;
        EXPECT_FLOAT_EQ(Music("MainMusic").volume, 1) << "level " << c.level;
    }

    // Half the change time down, then the new clip comes up over the other half.
    SetLevel(20);
    service->InitLevelMusic(EventData(20));
    StepSeconds(0.2f);
    EXPECT_LT(Music("MainMusic").volume, 0.5f);
    EXPECT_EQ(Music("MainMusic").clip->Name(), "main0");
    StepSeconds(0.2f);
    EXPECT_EQ(Music("MainMusic").clip->Name(), "main1");
    EXPECT_GT(Music("MainMusic").volume, 0.0f);
    EXPECT_LT(Music("MainMusic").volume, 1.0f);
}

TEST_F(Audio, AnExtraLevelCrossFadesToTheExtraThemeAndBack) {
    Initialise();
    StepSeconds(0.6f);
    EventData extra(1);
    extra.Type = EventData::EventType::ExtraLevel;
    service->InitLevelMusic(extra);
    StepSeconds(0.3f);
    EXPECT_GT(Music("ExtraLevelMusic").volume, 0.2f);
    EXPECT_LT(Music("ExtraLevelMusic").volume, 0.8f);
    // The two volumes add up to one throughout the cross-fade, so one theme rises exactly as the
    // other falls.
    EXPECT_NEAR(Music("MainMusic").volume + Music("ExtraLevelMusic").volume, 1, 1e-5f);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(Music("MainMusic").volume, 0);
    EXPECT_FLOAT_EQ(Music("ExtraLevelMusic").volume, 1);
    EXPECT_EQ(service->CurrentEvent().Type, EventData::EventType::ExtraLevel);

    // Another extra level on the next stage swaps the main clip under the extra theme, unheard.
    SetLevel(20);
    extra.Level = 20;
    service->InitLevelMusic(extra);
    StepSeconds(0.6f);
    EXPECT_EQ(Music("MainMusic").clip->Name(), "main1");
    EXPECT_FLOAT_EQ(Music("MainMusic").volume, 0);
    EXPECT_FLOAT_EQ(Music("ExtraLevelMusic").volume, 1);

    // The main clip was already swapped for this level, so going back only has to move the
    // volumes.
    service->InitLevelMusic(EventData(20));
    StepSeconds(0.7f);
    EXPECT_FLOAT_EQ(Music("MainMusic").volume, 1);
    EXPECT_FLOAT_EQ(Music("ExtraLevelMusic").volume, 0);
    EXPECT_EQ(service->CurrentEvent().Type, EventData::EventType::Default);
}

TEST_F(Audio, ADelayedEffectWaitsInRealTime) {
    Initialise();
    Music("MainMusic").mute = Music("ExtraLevelMusic").mute = true;
    // At a tenth of the speed, the 0.55 seconds stepped below are only 0.055 of scaled time, so a
    // delay counted in scaled time would still be silent at the end.
    app.GetTime().timeScale = 0.1f;
    AudioServiceData click = Set({"click.ogg"});
    service->PlayFX(click, 0.5f);
    StepSeconds(0.4f);
    EXPECT_EQ(Heard(), 0.0f);
    // The clip starts at 0.5 and lasts until 0.6 seconds, so listening at 0.55 falls inside it. A
    // longer step could miss it.
    StepSeconds(0.15f);
    EXPECT_GT(Heard(), 0.0f);
}

TEST_F(Audio, ButtonsAndTouchAreasSoundTheConfiguredClickOrTheirOwn) {
    Initialise();
    Music("MainMusic").mute = Music("ExtraLevelMusic").mute = true;
    engine::RectTransform& root = engine::CreateUiObject("UI");
    root.Owner().Add<engine::Canvas>();
    root.Owner().Add<engine::GraphicRaycaster>();
    const auto control = [&](engine::Vec2 centre) -> engine::SceneObject& {
        engine::RectTransform& rt = engine::CreateUiObject("control", &root.GetTransform());
        // Both anchors sit in the lower left corner, so the anchored position is the control's
        // centre as measured from there. Centres 300 apart with a width of 200 leave gaps, so each
        // tap meets one control at most.
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetSizeDelta({200, 120});
        rt.SetAnchoredPosition(centre);
        rt.Owner().Add<engine::Image>();
        return rt.Owner();
    };
    engine::SceneObject& plain = control({200, 300});
    plain.Add<engine::Button>();
    plain.Add<UIButtonSound>();
    engine::SceneObject& own = control({500, 300});
    own.Add<engine::Button>();
    auto& ownSound = own.Add<UIButtonSound>();
    ownSound._custom = true;
    ownSound._customSound = Set({"chime.ogg"});
    ownSound._customSound.volume = 0.5f;
    engine::SceneObject& locked = control({800, 300});
    locked.Add<engine::Button>().SetInteractable(false);
    locked.Add<UIButtonSound>();
    engine::SceneObject& area = control({200, 700});
    area.Add<engine::EventTrigger>();
    area.Add<UITriggerSound>();
    // Gives the new components a frame to start before the first tap.
    Step();

    // The configured button sound plays at its set's volume 1, the button's own at 0.5.
    const struct {
        const char* what;
        engine::Vec2 at;
        float heard;
    } taps[] = {{"a plain button", {200, 300}, 0.1f},
                {"a button with its own sound", {500, 300}, 0.05f},
                {"a button that cannot be pressed", {800, 300}, 0},
                {"a touch area", {200, 700}, 0.1f},
                {"nothing", {800, 700}, 0}};
    for (const auto& tap : taps) {
        Tap(tap.at);
        EXPECT_NEAR(Heard(), tap.heard, 1e-6f) << tap.what;
        // Lets the clip run out, so that one tap's sound does not add to the next reading.
        StepSeconds(0.2f);
    }
    EXPECT_EQ(decoder->loads["chime.ogg"], 1);

    // The touch area sounds when the finger lifts, not when it goes down.
    input.FingerDown(0, {200, 700});
    Step();
    EXPECT_EQ(Heard(), 0.0f);
    input.FingerUp(0, {200, 700});
    Step();
    EXPECT_NEAR(Heard(), 0.1f, 1e-6f);
    StepSeconds(0.2f);

    service->SetMute(true);
    Tap({200, 300});
    Tap({200, 700});
    EXPECT_EQ(Heard(), 0.0f) << "the sound switch is off";
}
