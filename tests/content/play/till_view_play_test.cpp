/*
 * Plays the customers tutorial at several window sizes and judges, while it runs, whether what
 * must be tapped can be seen. The test's waits poll `reached`, which calls `Watch`; that picks the
 * one stage the till is in and passes its targets to `Check`. Results gather in two maps keyed by
 * the check's name, one counting looks and one keeping faults, and become test failures only after
 * play ends. Tutorial progress arrives separately, through an event handler that appends step
 * names for `reached` to find.
 */
#include "content/on_screen.h"
#include "content/play/play_rig.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "game/framework/events/game_events.h"
#include "game/till/camera_mover.h"
#include "game/tutorials/tutorial_base.h"
#include "support/tutorial_guide.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

using namespace play_testing;
using on_screen::Drawn;
using on_screen::ScreenBox;
using on_screen::Solid;

namespace {

/// The checkouts of the customers tutorial (a cash, a card and a cash shopper) played by
/// touch on a window of the given size, watching the screen as the player must use it: the belt's
/// front product, the shopper's cash or card, the register's keys and drawer and the terminal's
/// keys each lie wholly on the screen when they are to be tapped, and the tutorial's finger lies on
/// what it asks the player to tap.
class TillView : public PlayRig, public testing::WithParamInterface<engine::Vec2> {
protected:
    // The handler captures `this`, so it must be gone before the fixture is. A start that fails
    // returns before subscribing, and the flag then skips the removal.
    ~TillView() override {
        if (listening) GameEvents::OnTutorialStepCompleted.UnsubscribeFull(this, 1);
    }

    /// Notes the first fault of each kind.
    void Check(const std::string& what, bool ok, const std::string& detail) {
        // Counted whether the check passes or fails, so the end of the test can tell a check that
        // passed from one that never ran.
        ++checked[what];
        if (!ok && !faults.contains(what)) faults[what] = detail;
    }
    void ExpectOnScreen(const std::string& what, const ScreenBox& box) {
        Check(what + " on the screen", box.Inside(screen), box.Text());
    }
    /// The finger shows, and on `box`.
    void ExpectFingerOn(const std::string& what, const ScreenBox& box) {
        const UIFinger* finger = TutorialSteps::Finger();
        // Returning here leaves the count untouched, so a finger that is missing throughout shows
        // up as a check never made.
        if (!finger || !finger->_fingerAnimator) return;
        const engine::Vec2 at(finger->GetTransform().Position());
        Check("the finger on " + what, finger->_fingerAnimator->GetBool("Show") && box.Holds(at),
              engine::Format("finger at {0:F0},{1:F0} showing {2}, target ", at.x, at.y,
                             finger->_fingerAnimator->GetBool("Show") ? 1 : 0) +
                  box.Text());
    }

    // Compares addresses: the finger must track this very transform, not a parent or child of it.
    static bool FingerOn(const engine::Transform& target) {
        const UIFinger* finger = TutorialSteps::Finger();
        return finger && finger->IsTracking() && finger->Target() == &target;
    }

    /// Looks at the till as it stands this frame, once the camera has come to rest.
    void Watch() {
        CashDeskSystem* till = SystemLocator::SystemsScope::Get<CashDeskSystem>();
        if (!till || !till->CameraMover() || till->CameraMover()->IsMoving()) return;
        // A walking player's view is still changing, so nothing is judged until the walk ends.
        if (Player::Instance && Player::Instance->IsMoving()) return;
        ProductsOnBelt* belt = till->Belt();
        Customer* front = till->CheckoutController()->FirstQueCustomer();
        MiniGamesSelector& games = *till->MiniGamesSelector();
        // The branches exclude one another, so while the register or the terminal takes input,
        // neither the belt nor the shopper's payment is judged.
        if (games.Register()->AcceptsCash()) {
            for (const auto& b : games.Register()->Owner().GetAllInChildren<CashButton>())
                ExpectOnScreen("the register's " + b->Owner().Name(), Solid(*b->Owner().Get<engine::Collider>()));
        } else if (games.GetTerminal()->AcceptsInput()) {
            for (const auto& k : games.GetTerminal()->Owner().GetAllInChildren<TerminalButton>())
                ExpectOnScreen("the terminal's " + k->Owner().Name(), Solid(*k->Owner().Get<engine::Collider>()));
        } else if (till->_interactionTrigger->IsPlayerPlaced() && belt && belt->ProductsInFlight() == 0 &&
                   !belt->IsEmpty()) {
            // From the till point the view is the one the till gives: the placed pitch, or a player's
            // own look once freed at the end of a sale, which the player may lower.
            const engine::Transform& eye = *Player::Instance->Camera;
            // A camera parented elsewhere than `CameraPlace` counts as the till's view. Otherwise
            // the pitches must differ by less than one degree: with a default of 30, 30.6 is
            // judged and 32 is not.
            const bool tillView = eye.Parent() != Player::Instance->CameraPlace ||
                                  std::abs(Player::Instance->CameraPlace->LocalEulerAngles().x -
                                           till->CameraMover()->DefaultCamera()->LocalEulerAngles().x) < 1;
            const auto products = belt->Owner().GetAllInChildren<ContainerProduct>(false);
            if (tillView) {
                const engine::SceneObject& product = products.front()->Owner();
                const ScreenBox box = Drawn(product);
                ExpectOnScreen("the belt's front product", box);
                // Nor does the till's own kit stand in front of it.
                const engine::Vec3 eye = engine::Camera::Main()->GetTransform().Position();
                // `eye` is now the camera's position, hiding the outer transform of that name.
                // Distances run to each object's origin, not to its nearest surface.
                const float away = glm::distance(eye, product.GetTransform().Position());
                for (const engine::Component* kit : {static_cast<const engine::Component*>(games.Register()),
                                                     static_cast<const engine::Component*>(games.GetTerminal())}) {
                    if (!kit->Owner().ActiveInHierarchy()) continue;
                    const ScreenBox in = Drawn(kit->Owner());
                    // Overlap alone is no fault. With the product 1.2 away, a terminal at 0.9 must
                    // not overlap it, while one at 1.5 may.
                    const bool nearer = glm::distance(eye, kit->GetTransform().Position()) < away;
                    Check("the belt's front product in the clear of the " + kit->Owner().Name(),
                          !nearer || !box.Overlaps(in), box.Text() + " behind " + in.Text());
                }
            }
            // Outside the `tillView` test, so the finger is checked even when the player has
            // lowered the look. Its target is the tap receiver's box, not the drawn product.
            if (FingerOn(belt->GetTransform())) ExpectFingerOn("the belt", Solid(*belt->_tapReceiver));
        } else if (!till->IsPaymentInProgress() && front && front->CustomerPaymentInHand() &&
                   front->CustomerPaymentInHand()->Owner().ActiveInHierarchy()) {
            const ScreenBox payment = Drawn(front->CustomerPaymentInHand()->Owner());
            // These words become part of the check names that the test's closing list looks up, so
            // both must change together.
            const std::string kind = front->PayType() == CustomerPayType::Cash ? "cash" : "card";
            ExpectOnScreen("the shopper's " + kind, payment);
            if (FingerOn(front->CustomerPaymentInHand()->GetTransform()))
                ExpectFingerOn("the shopper's " + kind, payment);
        }
    }

    /// Pixels.
    engine::Vec2 screen{0};
    std::map<std::string, int> checked;
    std::map<std::string, std::string> faults;
    std::vector<std::string> reported;
    bool listening = false;
};

TEST_P(TillView, EverythingToTapAtTheTillIsWhollyOnTheScreenWithTheFingerOnIt) {
    screen = GetParam();
    game.screen = screen;
    files->files["preferences.json"] = R"({"Storages_data_version":3,"priceDataVersion":2})";
    // The inner pairs begin with strings and so become object members, while `{0, 1}` becomes an
    // array.
    files->files["GameStorage.json"] =
        nlohmann::json{{"IsInitialLaunch", false}, {"CompletedTutorialsIndexes", {0, 1}}}.dump();
    ASSERT_NO_FATAL_FAILURE(StartInTheShop());
    GameEvents::OnTutorialStepCompleted.SubscribeFull(
        this, 1, [this](TutorialBase&, int step, int, const std::string& name) {
            // Step 3 is recorded with the prefix "030_", the form in which `reached` is asked for
            // it.
            reported.push_back(engine::Format("{0:D3}", step * 10) + "_" + name);
        });
    listening = true;
    testing_support::TutorialGuide guide(bot(), [this] { Step(); });
    // Watching is a side effect of asking: a wait whose predicate omits `reached` leaves its
    // frames unchecked.
    const auto reached = [&](const char* step) {
        Watch();
        return std::find(reported.begin(), reported.end(), step) != reported.end();
    };
    const auto placed = [] {
        return SystemLocator::SystemsScope::Get<CashDeskSystem>()->_interactionTrigger->IsPlayerPlaced();
    };
    // `reached` stands first so that `Watch` runs on every poll; behind `placed()` it would be
    // skipped until the player stood at the till.
    ASSERT_TRUE(guide.PlayUntil([&] { return reached("030_FirstCustomerReachedCashDesk") && placed(); }, 300))
        << guide.Describe();
    // The first checkout as a new player makes it: a tap wherever the finger shows.
    const auto tapTheFinger = [&](const char* until) {
        // The cap makes a finger that leads nowhere fail the expectation after 12 taps instead of
        // looping forever.
        for (int taps = 0; taps < 12 && !reached(until); ++taps) {
            const bool shown = RunUntil(
                [&] {
                    const UIFinger* finger = TutorialSteps::Finger();
                    // The step may complete without another tap, so that ends the wait too; the
                    // check after the wait then prevents a stray tap.
                    return reached(until) ||
                           (finger->IsTracking() && finger->_fingerAnimator->GetBool("Show") &&
                            !SystemLocator::SystemsScope::Get<CashDeskSystem>()->CameraMover()->IsMoving());
                },
                10);
            if (!shown || reached(until)) break;
            // The finger's position is read after this pause, so the tap goes to where it points
            // by then.
            StepSeconds(0.4f);
            bot().Tap(engine::Vec2(TutorialSteps::Finger()->GetTransform().Position()));
            StepSeconds(0.4f);
        }
        return reached(until);
    };
    EXPECT_TRUE(tapTheFinger("040_AllProductsCheckedOut")) << "ringing up where the finger shows";
    EXPECT_TRUE(tapTheFinger("050_PaymentTapped")) << "taking the payment where the finger shows";
    // Kept rather than asserted at once, because a fatal failure here would return before the
    // gathered faults are reported.
    const bool served = guide.PlayUntil([&] { return reached("070_ThreeCustomersServed"); }, 600);
    for (const auto& [what, detail] : faults)
        ADD_FAILURE() << what << ": " << detail;
    ASSERT_TRUE(served) << guide.Describe();
    // Guards against passing without having looked. The names must match those built in `Watch`
    // letter for letter, since `checked[what]` yields zero for an unknown one.
    for (const char* what :
         {"the belt's front product on the screen", "the finger on the belt", "the shopper's cash on the screen",
          "the finger on the shopper's cash", "the shopper's card on the screen", "the register's OK on the screen",
          "the terminal's key.ok on the screen"})
        EXPECT_GT(checked[what], 0) << what << " was never looked at";
}

// The first two windows share one shape, about 0.46 wide to 1 high, at different sizes; the others
// are a wider portrait and a landscape.
INSTANTIATE_TEST_SUITE_P(Windows, TillView,
                         testing::Values(engine::Vec2(450, 975), engine::Vec2(540, 1170), engine::Vec2(900, 1200),
                                         engine::Vec2(1280, 720)),
                         [](const testing::TestParamInfo<engine::Vec2>& info) {
                             // Rounding to whole pixels keeps the decimal point, which a test name
                             // may not contain, out of names such as "450x975".
                             return engine::Format("{0:F0}x{1:F0}", info.param.x, info.param.y);
                         });

} // namespace
