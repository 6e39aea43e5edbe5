/*
 * Feeds the remote service three JSON texts through a recording publisher and checks what it makes
 * of them. A test writes the texts into the publisher's config, then Fetch creates the service and
 * steps it until it should be ready. Sound texts show up in the service's data; a text with a
 * number out of range is dropped whole, its defaults are used and one error is logged.
 */
#include "engine/scene/scene_object.h"
#include "game/framework/configs/config.h"
#include "game/framework/utils/debug.h"
#include "game/publisher/recording_publisher.h"
#include "game/publisher/remote_service.h"
#include "support/rig.h"

using Drovi::Remote::RemoteService;
using testing_support::RecordingPublisher;

namespace {

/// The remote service alone in a scene, fetching the texts of a recording publisher.
class Remote : public testing_support::Rig {
protected:
    Remote() {
        engine::Application::AtEnd([] {
            Drovi::Configs::Configs::Reset();
            Debug::Reset();
        });
        publisher = std::make_shared<RecordingPublisher>();
        app.SetDevice<platform::Publisher>(publisher);
    }

    RemoteService& Fetch() {
        auto& remote = engine::SceneObject::Create("RemoteService").Add<RemoteService>();
        // The texts must be in config before this call, since the service takes them in during
        // these steps. The check below is an EXPECT because a gtest ASSERT needs a function that
        // returns nothing.
        Step(3);
        EXPECT_TRUE(remote.Inited());
        return remote;
    }

    std::shared_ptr<RecordingPublisher> publisher;
};

} // namespace

TEST_F(Remote, SoundTextsAreTaken) {
    // Both spellings of a number are accepted: 7.0 arrives as the whole 7, and 5 as the float 5.0.
    publisher->config.RemoteConfigData = R"({"ShowUpdateLevel": 7.0, "SkipButtonShowDelayInS": 5, "ControlType": 1})";
    publisher->config.OrderOfLevels = R"({"OrderOfLevels": [1, 0]})";
    publisher->config.LevelEvents = R"({"Data": [{"Type": 1, "Level": 2, "Id": "extra", "Cost": 50, "PriceType": 1}]})";
    const RemoteService& remote = Fetch();
    EXPECT_EQ(remote.Data().ShowUpdateLevel, 7);
    EXPECT_FLOAT_EQ(remote.Data().SkipButtonShowDelayInS, 5.0f);
    EXPECT_EQ(remote.Data().ControlType, 1);
    EXPECT_EQ(remote.LevelsData().OrderOfLevels, (std::vector<int>{1, 0}));
    ASSERT_EQ(remote.EventsData().Data.size(), 1u);
    EXPECT_EQ(remote.EventsData().Data[0].Level, 2);
    EXPECT_EQ(remote.EventsData().Data[0].Cost, 50);
}

// A number that its field cannot hold makes the whole text fall back, with the error logged, rather
// than overflow the conversion.
TEST_F(Remote, NumbersOutOfRangeFallBack) {
    publisher->config.RemoteConfigData = R"({"ShowUpdateLevel": 1e300})";
    // 4294967296 is 2 to the 32nd, which cut to 32 bits would be 0 and look like a valid entry.
    // The sound 0 before it is dropped along with it.
    publisher->config.OrderOfLevels = R"({"OrderOfLevels": [0, 4294967296]})";
    publisher->config.LevelEvents = R"({"Data": [{"Type": 1, "Level": -1e300}]})";
    const RemoteService& remote = Fetch();
    EXPECT_EQ(TakeErrors().size(), 3u);
    EXPECT_EQ(remote.Data().ShowUpdateLevel, Drovi::Remote::RemoteConfigData().ShowUpdateLevel);
    EXPECT_TRUE(remote.LevelsData().OrderOfLevels.empty()) << "no level scenes: the default order is empty";
    EXPECT_TRUE(remote.EventsData().Data.empty());
}

TEST_F(Remote, FloatOutOfRangeFallsBack) {
    publisher->config.RemoteConfigData = R"({"SkipButtonShowDelayInS": -1e300, "ShowUpdateLevel": 3})";
    const RemoteService& remote = Fetch();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FLOAT_EQ(remote.Data().SkipButtonShowDelayInS, Drovi::Remote::RemoteConfigData().SkipButtonShowDelayInS);
    // The 3 would fit its field, but it shares a text with the bad number, so the default is
    // expected.
    EXPECT_EQ(remote.Data().ShowUpdateLevel, Drovi::Remote::RemoteConfigData().ShowUpdateLevel);
}
