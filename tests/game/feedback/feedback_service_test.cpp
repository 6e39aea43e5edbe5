/*
 * Checks that the feedback service passes haptic requests on to the device only when it is
 * switched on, limits how often impacts repeat and plays custom haptics over time. A recording
 * device stands in for the real one and keeps each call as text, in order. The service starts
 * switched off, so a test that expects output enables it first. The last test goes through a
 * control, which reaches the service without being given it.
 */
#include "game/feedback/feedback_service.h"
#include "game/widgets/haptic_ui.h"

#include "engine/audio/haptics.h"
#include "engine/scene/scene_object.h"
#include "support/rig.h"

namespace {

/// Haptics that write down what they are asked to play.
class RecordingHaptics final : public engine::Haptics {
public:
    std::vector<std::string> played;
    void Play(engine::HapticPreset preset) override {
        // The preset is kept as its enum number, so reordering the enum changes the expected
        // texts.
        played.push_back("preset " + std::to_string(static_cast<int>(preset)));
    }
    void PlayConstant(float, float, float seconds) override { played.push_back("constant " + std::to_string(seconds)); }
    void PlayEmphasis(float, float) override { played.push_back("pulse"); }
    void Stop() override { played.push_back("stop"); }
};

class Feedback : public testing_support::Rig {
protected:
    Feedback() {
        app.SetDevice<engine::Haptics>(haptics);
        service = &engine::SceneObject::Create("feedback").Add<FeedbackService>();
    }
    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
    FeedbackService* service = nullptr;
};

} // namespace

TEST_F(Feedback, NothingPlaysWhileSwitchedOffAndNoneNeverPlays) {
    service->Haptic(FeedbackHapticTypes::Success);
    service->Haptic(HapticData(FeedbackHapticTypes::Warning));
    // Gives a request made with HapticData some frames to play, so the empty list is not just a
    // matter of checking too early.
    Step(3);
    EXPECT_TRUE(haptics->played.empty());
    service->SetEnabled(true);
    service->Haptic(FeedbackHapticTypes::None);
    service->Haptic(FeedbackHapticTypes::Soft);
    EXPECT_EQ(haptics->played, std::vector<std::string>{"preset 7"});
}

TEST_F(Feedback, ImpactsAreRateLimitedByKind) {
    service->SetEnabled(true);
    service->HapticLimited(FeedbackHapticTypes::LightImpact);
    // The light impact comes at 0, 0.05 and 0.15 seconds. The second is dropped, not held back for
    // later, and the third is far enough from the first to play.
    StepSeconds(0.05f);
    service->HapticLimited(FeedbackHapticTypes::LightImpact);
    EXPECT_EQ(haptics->played.size(), 1u);
    StepSeconds(0.1f);
    service->HapticLimited(FeedbackHapticTypes::LightImpact);
    EXPECT_EQ(haptics->played.size(), 2u);
    service->HapticLimited(FeedbackHapticTypes::MediumImpact);
    StepSeconds(0.2f);
    service->HapticLimited(FeedbackHapticTypes::MediumImpact);
    // Of the two medium impacts 0.2 seconds apart, exactly one gets through: the count goes from 2
    // to 3.
    EXPECT_EQ(haptics->played.size(), 3u);
    service->HapticLimited(FeedbackHapticTypes::Selection); // not an impact: never plays here
    EXPECT_EQ(haptics->played.size(), 3u);
}

TEST_F(Feedback, CustomHapticsAreConstantOrPulseUntilTheirEnd) {
    service->SetEnabled(true);
    service->Haptic(HapticData(0.5f, 0.5f, 0.4f));
    Step(2);
    EXPECT_EQ(haptics->played, (std::vector<std::string>{"stop", "constant 0.400000"}));
    haptics->played.clear();
    service->Haptic(HapticData(engine::Curve::Linear(0, 0, 1, 1), engine::Curve::Constant(1), 0.1f));
    // Runs for 18 frames, three times the haptic's length, so the upper bound of 7 shows that the
    // pulses end by themselves.
    StepSeconds(0.3f);
    const auto pulses = std::count(haptics->played.begin(), haptics->played.end(), "pulse");
    EXPECT_GE(pulses, 5); // one a frame over a tenth of a second at 60 frames a second
    EXPECT_LE(pulses, 7);
}

TEST_F(Feedback, AControlsHapticPlaysItsKindThroughTheService) {
    auto& control = engine::SceneObject::Create("button").Add<HapticUI>();
    control._type = FeedbackHapticTypes::Success;
    control.Haptic();
    EXPECT_TRUE(haptics->played.empty()) << "switched off";
    service->SetEnabled(true);
    control.Haptic();
    control._type = FeedbackHapticTypes::Soft;
    control.Haptic();
    ASSERT_EQ(haptics->played.size(), 2u);
    EXPECT_NE(haptics->played[0], haptics->played[1]) << "each kind its own preset";
    EXPECT_EQ(haptics->played[1], "preset 7");
}
