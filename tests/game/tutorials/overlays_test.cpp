/*
 * Checks the on-screen guidance for the player: a task banner that types its text, a finger with a
 * message bubble that tracks world objects, and a mask that closes in on a control. The fixture
 * takes the widgets from the real screens and adds a camera, and the tests then step frames and
 * read animator flags, texts and rectangles. Typing starts only after the banner's opening clip,
 * so tests that look at single letters wait for that clip first. The mask's size is static and
 * thus shared by all masks.
 */
#include "content/screens/screens_fixture.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/ui/graphic.h"
#include "game/floor/base_interactable.h"
#include "game/framework/events/game_events.h"
#include "game/screens/game_ui.h"
#include "game/tutorials/instruction.h"
#include "game/tutorials/task_widget.h"
#include "game/tutorials/tutorial_mask_plane.h"
#include "game/tutorials/ui_finger.h"
#include "game/tutorials/ui_tutorial.h"

#include <string>

using engine::Vec3;

namespace {

/// The HUD's banner and finger and the focus overlay as the screens scene builds them, with a
/// camera at the origin looking along +z.
class Overlays : public testing_support::Screens {
protected:
    // The HUD has to be active before a task can open on it. The camera gets its tag and component
    // before the first step, so tracking has a view to work with from then on.
    Overlays() {
        Screen<GameUI>().SetActive(true);
        engine::SceneObject& eye = engine::SceneObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        eye.Add<engine::Camera>();
        Step();
    }

    // The screen's field is used only to reach the object; the widget itself is then looked up
    // among that object's components.
    TaskWidget& Banner() { return *Screen<GameUI>().TaskWidget->Owner().Get<TaskWidget>(); }
    UIFinger& Finger() { return *Screen<GameUI>().UIFinger->Owner().Get<UIFinger>(); }
    engine::Text& BannerText() { return *Banner()._text; }
    // Counts characters and not UTF-8 bytes: "Serve " plus one Cyrillic letter gives 7, where the
    // bytes would give 8.
    std::size_t Typed() { return BannerText().VisibleText().size(); }
    /// Runs until the banner's opening clip has ended.
    void OpenClipEnds() {
        // A failed ASSERT leaves only this helper; the calling test goes on, with the failure
        // recorded.
        ASSERT_TRUE(RunUntil([&] { return !Banner()._animation->IsPlaying(); }, 2));
    }

    engine::Transform& Target(Vec3 at) {
        engine::SceneObject& target = engine::SceneObject::Create("Target");
        target.GetTransform().SetPosition(at);
        return target.GetTransform();
    }
    // Reads the flag that drives the animation, so it tells what the finger is heading for, even
    // while a transition is still running.
    bool FingerShown() { return Finger()._fingerAnimator->GetBool("Show"); }
    bool BubbleShown() { return Finger()._instruction->_animator->GetBool("Show"); }
};

TEST_F(Overlays, TheBannerTypesATaskOneCharacterAFrameTwentiethAfterItsOpeningClip) {
    Banner().OpenNewTask("Pick up the box now!", false, 0, 1); // 20 characters
    EXPECT_EQ(Typed(), 0u);
    OpenClipEnds();
    // One character at a time, each 0.05 s of game time after the one before.
    const float start = app.GetTime().time;
    std::size_t typed = 0;
    // The two-second limit ends the loop if typing stalls, so a broken typewriter fails the checks
    // below instead of hanging the test.
    while (!Banner().IsReady() && app.GetTime().time - start < 2) {
        Step();
        ASSERT_LE(Typed(), typed + 1);
        typed = Typed();
    }
    const float took = app.GetTime().time - start;
    EXPECT_GE(took, 20 * TaskWidget::LETTER_TIME);
    // Twenty letters at 0.05 s take at least 1 s. Each wait can end up to one frame late, which
    // allows twenty extra frames, plus one for the start.
    EXPECT_LE(took, 20 * TaskWidget::LETTER_TIME + 20 * kFrame + kFrame);
    EXPECT_EQ(BannerText().GetText(), "Pick up the box now!");
    EXPECT_TRUE(Banner().IsTaskOpen());
}

TEST_F(Overlays, ACounterShowsAtOnceWhileTypingGoesOnAndACyrillicLetterIsOneStep) {
    Banner().OpenNewTask("Serve \u0441lients", true, 0, 2);
    OpenClipEnds();
    // Stops in the middle of a word so that the counter changes while the typewriter is still at
    // work.
    ASSERT_TRUE(RunUntil([&] { return Typed() == 7; }, 2)) << "\"Serve \" and the Cyrillic letter";
    EXPECT_EQ(BannerText().GetText(), "Serve \u0441");
    Banner().IncrementCounter(1, 2);
    EXPECT_EQ(BannerText().GetText(), "Serve \u0441lients 1/2");
    // The typewriter appends the rest of what it was given to what the text holds.
    ASSERT_TRUE(RunUntil([&] { return Banner().IsReady(); }, 3));
    EXPECT_EQ(BannerText().GetText(), "Serve \u0441lients 1/2lients 0/2");
}

TEST_F(Overlays, ANewTaskStopsThePreviousTypewriter) {
    Banner().OpenNewTask("Put the groceries on the shelf", false, 0, 1);
    OpenClipEnds();
    Step(15);
    // Makes sure the first task is partly typed; without that there would be no running typewriter
    // to stop.
    ASSERT_GT(Typed(), 2u);
    Banner().OpenNewTask("Set the Price", false, 0, 1);
    ASSERT_TRUE(RunUntil([&] { return Banner().IsReady(); }, 3));
    // Gives a leftover typewriter time to add its letters after the new text is complete, which
    // would spoil the comparison below.
    StepSeconds(1);
    EXPECT_EQ(BannerText().GetText(), "Set the Price");
}

TEST_F(Overlays, ClosingATaskEmptiesTheBannerAndATaskCannotOpenOnAHiddenHud) {
    Banner().OpenNewTask("Open Store", false, 0, 1);
    ASSERT_TRUE(RunUntil([&] { return Banner().IsReady(); }, 3));
    Banner().CloseCurrentTask();
    EXPECT_EQ(BannerText().GetText(), "");
    EXPECT_FALSE(Banner().IsTaskOpen());
    EXPECT_TRUE(Banner()._animation->IsPlaying("Close"));
    Screen<GameUI>().SetActive(false);
    Banner().OpenNewTask("Take payment", false, 0, 1);
    EXPECT_FALSE(Banner().IsTaskOpen());
    // Closing emptied the visible text but kept the stored message. As it still reads "Open
    // Store", the call on the hidden HUD was ignored altogether and did not merely fail to show.
    EXPECT_EQ(Banner().TaskMessage(), "Open Store");
}

/// Where the tracked object stands, the finger's limit, and whether finger and bubble show.
struct TrackCase {
    Vec3 at;
    float distance;
    bool finger;
    bool bubble;
};

class FingerTracking : public Overlays, public testing::WithParamInterface<TrackCase> {};

TEST_P(FingerTracking, ShowsWhileTheObjectIsNearInViewAndWithinItsDistance) {
    const TrackCase c = GetParam();
    Finger().TrackObject(&Target(c.at), "Tap to take", c.distance, false);
    // The cases around 3.4 and 3.5 pin down where "near" ends, as their squares, 11.56 and 12.25,
    // lie on either side of the boundary.
    Step(2);
    EXPECT_EQ(FingerShown(), c.finger);
    EXPECT_EQ(BubbleShown(), c.bubble);
}

INSTANTIATE_TEST_SUITE_P(Tracking, FingerTracking,
                         testing::Values(TrackCase{{0, 0, 2}, 0, true, true},      // near, no limit
                                         TrackCase{{0, 0, 3.4f}, 0, true, true},   // 11.6 squared metres
                                         TrackCase{{0, 0, 3.5f}, 0, false, false}, // 12.25: not near
                                         TrackCase{{0, 0, 3.2f}, 3, false, true},  // near, past the limit
                                         TrackCase{{0, 0, 2.5f}, 3, true, true},
                                         TrackCase{{0, 0, -2}, 0, false, false})); // behind the camera

/// A shop object that takes taps only while its interaction runs.
class Handled final : public BaseInteractable {
protected:
    void OnInteractionStart() override {}
    void OnInteractionFinish() override {}
};

TEST_F(Overlays, AFingerOnAShopObjectNotYetInReachShowsThePlayerTheWay) {
    engine::Transform& target = Target({0, 0, 2.5f});
    target.Owner().Add<Handled>();
    Finger().TrackObject(&target, "Hold to place", 3, true);
    Step(2);
    EXPECT_TRUE(FingerShown()) << "near, in view and within its distance, though a touch would not reach it yet";
    EXPECT_TRUE(BubbleShown());
}

TEST_F(Overlays, AFingerTrackingAnObjectOffTheScreenWaitsAtTheEdgeAndNoTargetHidesIt) {
    // Far off to the right of the view, so the finger is held at the right margin of the 1080 by
    // 2340 screen. It is placed there without being shown.
    Finger().TrackObject(&Target({30, 0, 3}), "", 0, false);
    Step(2);
    const Vec3 at = Finger().GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 1080 - UIFinger::EDGE);
    EXPECT_GE(at.y, UIFinger::EDGE);
    EXPECT_LE(at.y, 2340 - UIFinger::EDGE);
    EXPECT_FALSE(FingerShown());

    Finger().TrackObject(nullptr, "", 0, false);
    Step();
    EXPECT_FALSE(FingerShown());
    // One step may not be enough to finish the change of state, so a transition still in progress
    // is accepted too.
    EXPECT_TRUE(Finger()._fingerAnimator->IsInState("Hidden") || Finger()._fingerAnimator->IsInTransition());
}

TEST_F(Overlays, TheBubbleComesBackWithAMessageAfterAHintWithout) {
    // An empty message switches the bubble's object off. The next hint with a message must switch
    // it on again, since setting the animator flag alone would not bring it back.
    Finger().Swipe("");
    Step();
    EXPECT_FALSE(Finger()._instruction->Owner().ActiveSelf());
    Finger().TrackObject(&Target({0, 0, 2}), "Hold to place", 3, true);
    Step(2);
    EXPECT_TRUE(Finger()._instruction->Owner().ActiveSelf());
    EXPECT_TRUE(BubbleShown());
    // The last argument of TrackObject, true here, selects the holding pose.
    EXPECT_TRUE(Finger()._fingerAnimator->GetBool("holdIdle"));
}

TEST_F(Overlays, TheMaskClosesInOnItsTargetFromAThousandEachTimeAndWithoutATargetItVanishes) {
    UITutorial& overlay = Screen<UITutorial>();
    overlay.SetActive(true);
    TutorialMaskPlane& mask = *overlay._tutorialMask;
    mask.FocusOnUIElement(*overlay._target, 1);
    EXPECT_TRUE(mask._image->Enabled());
    Step();
    EXPECT_GT(TutorialMaskPlane::CurrentSize(), 900);
    // Slightly longer than the one-second focus, so the size has settled on its final value.
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(TutorialMaskPlane::CurrentSize(), mask._focusSize);
    mask.FocusOnUIElement(*overlay._target, 1);
    Step();
    EXPECT_GT(TutorialMaskPlane::CurrentSize(), 900) << "focusing again starts from the open screen";
    mask.UnFocus(0.5f);
    StepSeconds(0.6f);
    EXPECT_FALSE(mask._image->Enabled());

    // This mask has an image but no target. It has to clear at once, which is why no step comes
    // between UnFocus and the checks.
    auto& bare = engine::SceneObject::Create("Bare mask").Add<TutorialMaskPlane>();
    bare._image = mask._image;
    // The fade above left the image off; without turning it on again the last check would pass
    // whatever UnFocus did.
    mask._image->SetEnabled(true);
    bare.UnFocus(0.5f);
    EXPECT_FLOAT_EQ(TutorialMaskPlane::CurrentSize(), TutorialMaskPlane::CLEARED_SIZE);
    EXPECT_FALSE(mask._image->Enabled());
}

TEST_F(Overlays, TheOverlayFollowsItsControlAndGoesQuietlyWhenItsHintEnds) {
    UITutorial& overlay = Screen<UITutorial>();
    engine::RectTransform& button = *Screen<GameUI>().ProductsButton->Owner().Get<engine::RectTransform>();
    overlay.ShowTutorial(button, true, "IdleUI");
    Step();
    EXPECT_EQ(overlay._target->ScreenRect().Center(), button.ScreenRect().Center());
    EXPECT_EQ(overlay._target->ScreenRect().Size(), button.ScreenRect().Size());
    EXPECT_TRUE(overlay.GetFinger()->ActiveSelf());
    // Moving the control after the overlay was shown proves that its rectangle is followed, not
    // copied once at the start.
    button.SetAnchoredPosition(button.AnchoredPosition() + engine::Vec2(-300, -500));
    Step(2);
    EXPECT_EQ(overlay._target->ScreenRect().Center(), button.ScreenRect().Center());

    int closed = 0;
    GameEvents::OnUIClosed.SubscribeFull(this, 1, [&](BaseUI&) { ++closed; });
    overlay.HideTutorial();
    // Hiding takes some frames, so the test waits for the overlay to go inactive before it counts
    // closed events.
    ASSERT_TRUE(RunUntil([&] { return !overlay.ActiveSelf(); }, 3));
    EXPECT_FALSE(overlay.GetFinger()->ActiveSelf());
    EXPECT_EQ(closed, 0) << "a hint that ends by itself hides the overlay without the closed event";
    // The handler refers to a local counter, so it must be gone before the test returns. The same
    // owner and number as in the subscription identify it.
    GameEvents::OnUIClosed.UnsubscribeFull(this, 1);
}

} // namespace
