/*
 * Checks listeners read from JSON that tie named game events to sounds and vibrations. Text is
 * parsed into a listener, Subscribe binds each entry to its events, invoking an event reaches the
 * audio or feedback service, and the fake decoder and haptics show the outcome. The later tests
 * cover bad input, the files shipped with the game, which the events service binds by itself, and
 * the list of event names.
 */
#include "game/feedback/listener_assets.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/haptics.h"
#include "engine/core/assets.h"
#include "engine/scene/scene_object.h"
#include "game/feedback/audio_service.h"
#include "game/feedback/sounds_listener.h"
#include "game/feedback/vibration_listener.h"
#include "game/framework/configs/config.h"
#include "game/framework/events/events_extension.h"
#include "game/framework/events/game_events.h"
#include "game/framework/storage/storages.h"
#include "support/memory_files.h"
#include "support/rig.h"

#include <filesystem>

using namespace Drovi::Events;

namespace {

/// A steady clip of the same level for every file, so the mix tells how many voices play.
class FlatDecoder final : public engine::AudioDecoder {
public:
    std::shared_ptr<engine::AudioClip> Load(const std::filesystem::path& path) override {
        // 9600 samples at 48000 a second last 0.2 seconds, so the 0.3 second steps below let one
        // event's sound end before the next is fired.
        return std::make_shared<engine::AudioClip>(path.stem().string(), 1, 48000, std::vector<float>(9600, 0.1f));
    }
};

// Counts only presets and pulses, the two kinds of output that the entries tested here produce.
class RecordingHaptics final : public engine::Haptics {
public:
    std::vector<engine::HapticPreset> played;
    int pulses = 0;
    void Play(engine::HapticPreset preset) override { played.push_back(preset); }
    void PlayConstant(float, float, float) override {}
    void PlayEmphasis(float, float) override { ++pulses; }
    void Stop() override {}
};

/// The audio and haptics services running, with the events named.
class Listeners : public testing_support::Rig {
protected:
    Listeners() {
        auto files = std::make_shared<testing_support::MemoryFiles>();
        app.SetDevice<engine::FileStore>(files);
        app.SetDevice<engine::AudioDecoder>(std::make_shared<FlatDecoder>());
        app.SetDevice<engine::Haptics>(haptics);
        // Assets refer to events by name, so the names have to be collected before a listener
        // subscribes.
        EventsService::CollectEvents();
        // Events, configs and storages are held statically. Clearing them keeps a subscription or
        // setting from reaching the next test.
        engine::Application::AtEnd([] {
            EventsService::Reset();
            Drovi::Configs::Configs::Reset();
            Drovi::Storages::Storages::Reset();
        });
        engine::SceneObject& services = engine::SceneObject::Create("Services");
        services.Add<AudioService>();
        services.Add<FeedbackService>().SetEnabled(true);
        // The audio service builds its sources during its first frames, so they can be looked up
        // and muted only after these.
        Step(3);
        // The music is heard too: mute it so that the mix holds only the effects.
        for (const char* name : {"MainMusic", "ExtraLevelMusic"}) {
            for (const auto& child : services.Children().back()->Children()) {
                if (child->Name() == name) child->Get<engine::AudioSource>()->mute = true;
            }
        }
    }
    // Every voice adds 0.1 times its volume, so the sum tells which entries played.
    float Heard() {
        std::vector<float> out(2 * 64);
        audio.Mix(out.data(), 64);
        return out[0];
    }

    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
};

// The first two entries share an event, the first also names one that does not exist in the middle
// of its list, and the last has a disabled clip set.
constexpr std::string_view kSounds = R"({
  "Type": "SoundsListener",
  "ListenDatas": [
    { "name": "keys", "EventDatas": [ { "EventName": "OnCashButtonClicked" }, { "EventName": "NoSuchEvent" },
                                       { "EventName": "OnTerminalButtonClicked" } ],
      "SoundData": { "volume": 1, "clips": [ { "file": "key.ogg" } ] } },
    { "name": "cash", "EventDatas": [ { "EventName": "OnCashButtonClicked" } ],
      "SoundData": { "volume": 0.5, "clips": [ { "file": "note.ogg" } ] } },
    { "name": "level", "EventDatas": [ { "EventName": "OnLevelUp" } ],
      "SoundData": { "enabled": false, "clips": [ { "file": "level.ogg" } ] } }
  ]
})";

} // namespace

TEST_F(Listeners, SoundEntriesPlayOnEveryEventTheyNameWhateverItsArguments) {
    std::unique_ptr<IListener> listener = ListenerAssets::Parse(kSounds, "listeners/test.json");
    ASSERT_NE(listener, nullptr);
    listener->Subscribe();

    GameEvents::OnCashButtonClicked.Invoke();
    // The entry at volume 1 adds 0.1 and the one at 0.5 adds 0.05, so 0.15 in all can only come
    // from both.
    EXPECT_NEAR(Heard(), 0.1f + 0.05f, 1e-6f) << "both entries on the event play, each at its volume";
    StepSeconds(0.3f);
    // This name comes after the unknown one in its entry, so hearing it shows that an unknown
    // event is passed over and the rest are still bound.
    GameEvents::OnTerminalButtonClicked.Invoke();
    EXPECT_NEAR(Heard(), 0.1f, 1e-6f);
    StepSeconds(0.3f);
    // This event carries a number, while the others here carry nothing; one listener takes both
    // kinds.
    GameEvents::OnLevelUp.Invoke(3);
    EXPECT_EQ(Heard(), 0.0f) << "a disabled clip set plays nothing";

    listener->Unsubscribe();
    GameEvents::OnCashButtonClicked.Invoke();
    EXPECT_EQ(Heard(), 0.0f);
}

TEST_F(Listeners, VibrationEntriesPlayPresetsAndCurves) {
    std::unique_ptr<IListener> listener = ListenerAssets::Parse(R"({
      "Type": "VibrationListener",
      "ListenDatas": [
        { "EventDatas": [ { "EventName": "OnSignBoardClicked" } ], "HapticData": { "HapticType": "MediumImpact" } },
        { "EventDatas": [ { "EventName": "OnLevelUp" } ],
          "HapticData": { "IsCustomHaptic": true, "CustomDuration": 0.1,
                          "CustomIntensity": [ { "time": 0, "value": 0.2 }, { "time": 1, "value": 1 } ] } }
      ]
    })",
                                                                "listeners/test.json");
    ASSERT_NE(listener, nullptr);
    listener->Subscribe();
    GameEvents::OnSignBoardClicked.Invoke();
    // The haptic plays in a frame after the event, not inside Invoke.
    Step();
    EXPECT_EQ(haptics->played, std::vector<engine::HapticPreset>{engine::HapticPreset::MediumImpact});
    GameEvents::OnLevelUp.Invoke(2);
    // At 60 frames a second a tenth of a second holds about six pulses. The step runs for twice
    // that, so the haptic has time to finish.
    StepSeconds(0.2f);
    EXPECT_GE(haptics->pulses, 5) << "the curve pulses every frame over its tenth of a second";
    listener->Unsubscribe();
}

TEST_F(Listeners, AnEventTwiceInOneEntryIsAnErrorAndOtherFilesAreNotListeners) {
    std::unique_ptr<IListener> twice = ListenerAssets::Parse(R"({ "Type": "SoundsListener", "ListenDatas": [
        { "EventDatas": [ { "EventName": "OnBoxTaken" }, { "EventName": "OnBoxTaken" } ], "SoundData": {} } ] })",
                                                             "listeners/twice.json");
    // Caught by hand and not with EXPECT_THROW, so that the message can be checked as well.
    try {
        twice->Subscribe();
        ADD_FAILURE() << "subscribed twice";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("already has subscriber"), std::string::npos) << e.what();
    }
    // Subscribe threw part of the way through, so Unsubscribe also has to cope with an entry that
    // is only partly bound.
    twice->Unsubscribe();

    // A file of another type is no error: Parse answers null, so that such files can be told apart
    // from broken listeners.
    EXPECT_EQ(ListenerAssets::Parse(R"({ "Type": "ShopOffers", "ListenDatas": [] })", "listeners/other.json"), nullptr);
    try {
        (void)ListenerAssets::Parse(
            R"({ "Type": "SoundsListener", "ListenDatas": [ { "SoundData": { "volume": 3 } } ] })",
            "listeners/loud.json");
        ADD_FAILURE() << "a volume above 1 was taken";
    } catch (const Drovi::Configs::ConfigError& e) {
        // The error has to name both the file and the field, so that whoever edits the asset can
        // find the bad value.
        EXPECT_NE(std::string(e.what()).find("loud.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("volume"), std::string::npos) << e.what();
    }
}

TEST_F(Listeners, TheShippedAssetsNameRealEventsAndClipsAndAreBoundByTheEventsService) {
    const auto listeners = ListenerAssets::LoadAll();
    // An exact count: a further listener file among the assets has to be reflected here. The entry
    // counts below are lower bounds, so adding entries needs no change.
    ASSERT_EQ(listeners.size(), 2u);
    int sounds = 0, vibrations = 0;
    for (const auto& listener : listeners) {
        if (const auto* s = dynamic_cast<const SoundsListener*>(listener.get())) {
            for (const SoundListenData& entry : s->ListenDatas) {
                ++sounds;
                for (const DEventAsset& e : entry.EventDatas)
                    EXPECT_NE(EventsService::Find(e.EventName), nullptr) << e.EventName;
                ASSERT_FALSE(entry.SoundData.clips.empty()) << entry.name;
                // The fake decoder makes a clip without opening the file, so a missing one would
                // never show in the mix. Looking on disk is what catches it.
                for (const std::string& clip : entry.SoundData.clips)
                    EXPECT_TRUE(std::filesystem::exists(engine::Assets::Resolve("audio/" + clip))) << clip;
            }
        } else if (const auto* v = dynamic_cast<const VibrationListener*>(listener.get())) {
            for (const VibrationListenData& entry : v->ListenDatas) {
                ++vibrations;
                for (const DEventAsset& e : entry.EventDatas)
                    EXPECT_NE(EventsService::Find(e.EventName), nullptr) << e.EventName;
            }
        }
    }
    EXPECT_GE(sounds, 14);
    EXPECT_GE(vibrations, 5);

    engine::SceneObject& events = engine::SceneObject::Create("EventsService");
    // The listeners loaded above were never subscribed, so what plays from here on comes from the
    // bindings that the service makes for itself.
    events.Add<EventsService>();
    GameEvents::OnSignBoardClicked.Invoke();
    Step();
    EXPECT_GT(Heard(), 0.0f);
    // Exactly one preset: a listener bound twice would have played it twice.
    EXPECT_EQ(haptics->played, std::vector<engine::HapticPreset>{engine::HapticPreset::MediumImpact});
    engine::DestroyImmediate(events);
    haptics->played.clear();
    GameEvents::OnSignBoardClicked.Invoke();
    Step();
    EXPECT_TRUE(haptics->played.empty()) << "the bindings go with the events service";
}

// Runs without the fixture, so the names have to be available with no collected events and no
// services. The count and both ends are exact and change whenever an event is added or removed
// there.
TEST(EventNames, AreListedInDeclarationOrderAndFilteredIgnoringCase) {
    const std::vector<std::string> all = EventsExtension::GetAppEventsNames();
    ASSERT_EQ(all.size(), 67u);
    EXPECT_EQ(all.front(), "OnCashRegisterOpened");
    EXPECT_EQ(all.back(), "OnLevelStartedFirstTime");
    // The lower-case filter has to match the capital in "Wallet".
    EXPECT_EQ(EventsExtension::GetAppEventsNamesSorted("wallet"),
              (std::vector<std::string>{"OnWalletCoinsAdded", "OnWalletCoinsRemoved"}));

    EventListenData entry;
    // With neither a name nor events the entry gets a placeholder, which the second Validate
    // replaces with the name of the first event.
    entry.Validate();
    EXPECT_EQ(entry.name, "NewEvent");
    entry.EventDatas = {{"OnBoxTaken"}, {"OnBoxThrown"}};
    entry.Validate();
    EXPECT_EQ(entry.name, "OnBoxTaken");
}
