/*
 * Checks the TutorialBase helpers that report a finished step and that raise or lower a UI object
 * in the sorting order. Probe makes those helpers callable, and the fixture gives each test a root
 * with a canvas to hang its elements under. The sorting tests lift or push an element, clear, and
 * then step the rig before they count the components left.
 */
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/game_events.h"
#include "game/tutorials/tutorial_base.h"
#include "support/rig.h"

#include <string>
#include <vector>

namespace {

/// A tutorial with no steps that lets the test use the base's helpers.
class Probe final : public TutorialBase {
public:
    // The co_return makes this a coroutine, so the caller gets a Routine that ends without running
    // any step.
    engine::Routine StartTutorial() override { co_return; }
    void TutorialFinished() override {}
    [[nodiscard]] std::string GetTutorialName() const override { return "Probe"; }

    using TutorialBase::ClearExtraComponents;
    using TutorialBase::CompleteStep;
    using TutorialBase::SetClickableAndUplayer;
    using TutorialBase::SetUnclicableAndUnderlayer;
};

class TutorialBaseTest : public testing_support::Rig {
protected:
    TutorialBaseTest() {
        root = &engine::CreateUiObject("UI");
        root->Owner().Add<engine::Canvas>();
        root->Owner().Add<engine::GraphicRaycaster>();
        Step();
    }
    engine::SceneObject& Element(const char* name) {
        engine::RectTransform& rt = engine::CreateUiObject(name, &root->GetTransform());
        rt.Owner().Add<engine::Image>();
        return rt.Owner();
    }
    // Collects every T on the object, because a lookup of a single component would not show a
    // duplicate.
    template <class T> static int Count(const engine::SceneObject& o) {
        std::vector<engine::Ref<T>> all;
        o.GetAll<T>(all);
        return static_cast<int>(all.size());
    }

    engine::RectTransform* root = nullptr;
    Probe probe;
};

TEST_F(TutorialBaseTest, AStepWithoutANameIsNamedByItsNumbersAndReachesTheStepListenersAndTheEvent) {
    std::vector<int> heard;
    probe.OnStepCompleted.Add([&](int step) { heard.push_back(step); });
    std::vector<std::string> raised;
    // The handler writes to a local list by reference, so it has to be unsubscribed, with the same
    // owner and number, before the test returns.
    GameEvents::OnTutorialStepCompleted.SubscribeFull(
        this, 1, [&](TutorialBase& t, int step, int extra, const std::string& name) {
            raised.push_back(t.GetTutorialName() + " " + std::to_string(step) + "." + std::to_string(extra) + " " +
                             name);
        });
    // The empty name is replaced by one built from both numbers, so 3 and 0 give "Step 3.0"; the
    // second call's own name passes through unchanged.
    probe.CompleteStep(3, 0, "");
    probe.CompleteStep(4, 0, "PriceSliderChanged");
    GameEvents::OnTutorialStepCompleted.UnsubscribeFull(this, 1);
    EXPECT_EQ(heard, (std::vector<int>{3, 4}));
    EXPECT_EQ(raised, (std::vector<std::string>{"Probe 3.0 Step 3.0", "Probe 4.0 PriceSliderChanged"}));
}

TEST_F(TutorialBaseTest, LiftingTwiceAddsOneCanvasAndOneHitTestAndKeepsTheLastOrder) {
    engine::SceneObject& button = Element("Button");
    // The second lift has to find the canvas that the first one added and only change its order
    // from 4 to 5.
    engine::Canvas& first = probe.SetClickableAndUplayer(button, 4);
    engine::Canvas& second = probe.SetClickableAndUplayer(button, 5);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(Count<engine::Canvas>(button), 1);
    EXPECT_EQ(Count<engine::GraphicRaycaster>(button), 1);
    EXPECT_TRUE(second.overrideSorting);
    EXPECT_EQ(second.sortingOrder, 5);
    EXPECT_TRUE(second.TakesTouches());

    probe.ClearExtraComponents();
    // Components are counted only after a step, so removal need not take effect within the
    // clearing call itself.
    Step();
    EXPECT_EQ(Count<engine::Canvas>(button), 0);
    EXPECT_EQ(Count<engine::GraphicRaycaster>(button), 0);
}

TEST_F(TutorialBaseTest, PushingBelowStopsTouchesAndClearingLeavesWhatWasThereBefore) {
    engine::SceneObject& screen = Element("Screen");
    auto& own = screen.Add<engine::Canvas>();
    screen.Add<engine::GraphicRaycaster>();
    engine::SceneObject& bare = Element("Bare");

    // A canvas already on the object is reused and set to order -1, and its raycaster is disabled
    // rather than removed.
    EXPECT_EQ(&probe.SetUnclicableAndUnderlayer(screen), &own);
    EXPECT_EQ(own.sortingOrder, -1);
    EXPECT_FALSE(own.TakesTouches());
    engine::Canvas& added = probe.SetUnclicableAndUnderlayer(bare);
    EXPECT_EQ(Count<engine::GraphicRaycaster>(bare), 0) << "nothing to switch off, nothing added";
    EXPECT_FALSE(added.TakesTouches());

    probe.ClearExtraComponents();
    Step();
    EXPECT_EQ(Count<engine::Canvas>(screen), 1) << "a canvas that was there stays, with its new order";
    EXPECT_EQ(own.sortingOrder, -1);
    // Clearing takes away only what the helpers added: the order of -1 and the disabled raycaster
    // are not put back.
    EXPECT_FALSE(screen.Get<engine::GraphicRaycaster>()->Enabled());
    EXPECT_EQ(Count<engine::Canvas>(bare), 0);
}

} // namespace
