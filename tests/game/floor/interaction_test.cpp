#include "floor_rig.h"

#include "engine/core/time.h"
#include "engine/graphics/outline.h"
#include "engine/scene/application.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/floor/i_price_screen.h"
#include "game/floor/i_store_control.h"
#include "game/floor/i_tutorials.h"
#include "game/floor/outline_anim.h"
#include "game/floor/sign_board.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/clock_service.h"
#include "game/screens/base_ui.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using engine::Vec3;
using floor_testing::FloorRig;

namespace {

/// A trigger object that counts its interactions and the taps it gets, on the phase it asks for.
struct Probe final : BaseInteractionTrigger {
    int starts = 0;
    int finishes = 0;
    int taps = 0;
    ::TapMode mode = ::TapMode::OnUp;
    void TapInteract() override { ++taps; }
    [[nodiscard]] ::TapMode TapMode() const override { return mode; }

protected:
    void OnInteractionStart() override { ++starts; }
    void OnInteractionFinish() override { ++finishes; }
};

struct BlockingScreen final : BaseUI, ITapBlockingScreen {};

class Interaction : public FloorRig {
protected:
    Interaction() {
        auto& o = engine::SceneObject::Create("probe");
        o.SetLayer(engine::Layers::Interactive);
        o.GetTransform().SetPosition({0, 1.6f, 1.2f});
        o.Add<engine::BoxCollider>().SetSize({0.3f, 0.3f, 0.3f});
        auto& zone = engine::SceneObject::Create("zone", &o.GetTransform());
        auto& trigger = zone.Add<engine::BoxCollider>();
        trigger.SetSize({2, 2, 3});
        trigger.SetTrigger(true);
        o.Add<engine::Rigidbody>().SetKinematic(true);
        probe = &o.Add<Probe>();
    }
    void MovePlayer(engine::Vec3 p) {
        player->GetTransform().SetPosition(p);
        Step(2);
    }
    Probe* probe = nullptr;
};

TEST_F(Interaction, FacingTheObjectInsideItsZoneStartsTheInteractionAndTurningAwayOrLeavingEndsIt) {
    MovePlayer({0, 0.9f, -5}); // outside
    Face(180);
    MovePlayer({0, 0.9f, 0}); // inside, facing away
    EXPECT_EQ(probe->starts, 0);
    Face(20); // cos 20° = 0.94: facing
    Step(2);
    EXPECT_EQ(probe->starts, 1);
    EXPECT_TRUE(probe->IsInInteraction());
    Face(25); // cos 25° = 0.906: away
    Step(2);
    EXPECT_EQ(probe->finishes, 1);
    Face(0);
    Step(2);
    EXPECT_EQ(probe->starts, 2);
    MovePlayer({0, 0.9f, -5});
    EXPECT_EQ(probe->finishes, 2);
    EXPECT_FALSE(probe->IsPlayerEnter());

    // Made non-interactable before the player faces it: entered, but no interaction until the
    // player turns away and back.
    probe->SetInteractable(false);
    MovePlayer({0, 0.9f, 0});
    EXPECT_TRUE(probe->IsPlayerEnter());
    EXPECT_EQ(probe->starts, 2);
    probe->SetInteractable(true);
    Step(2);
    EXPECT_EQ(probe->starts, 2);
    Face(90);
    Step(2);
    Face(0);
    Step(2);
    EXPECT_EQ(probe->starts, 3);
    // Made non-interactable while in interaction: it goes on.
    probe->SetInteractable(false);
    Step(2);
    EXPECT_TRUE(probe->IsInInteraction());
}

// However its component and its object were switched while the player stood in the zone or came
// into it, the zone knows the player inside and starts the interaction of one facing it; and one
// switched off while the player left does not think the player is still there.
TEST_F(Interaction, AZoneKnowsThePlayerInsideItWhateverWasSwitchedOrMovedFirst) {
    engine::SceneObject& object = probe->Owner();
    const Vec3 home = object.GetTransform().Position();
    struct Order {
        const char* name;
        std::function<void()> play;
        bool inside;
    };
    const std::vector<Order> orders = {
        {"entered while the component was off, then switched on",
         [&] {
             probe->SetEnabled(false);
             MovePlayer({0, 0.9f, 0});
             probe->SetEnabled(true);
         },
         true},
        {"switched off and on again while the player stood inside",
         [&] {
             MovePlayer({0, 0.9f, 0});
             probe->SetEnabled(false);
             Step(2);
             probe->SetEnabled(true);
         },
         true},
        {"its object put away and back while the player stood inside",
         [&] {
             MovePlayer({0, 0.9f, 0});
             object.SetActive(false);
             Step(2);
             object.SetActive(true);
         },
         true},
        {"entered while its object was put away, then brought back",
         [&] {
             object.SetActive(false);
             MovePlayer({0, 0.9f, 0});
             object.SetActive(true);
         },
         true},
        {"moved onto a player who stands still",
         [&] {
             MovePlayer({4, 0.9f, 0});
             object.GetTransform().SetPosition(home + Vec3(4, 0, 0));
         },
         true},
        {"switched off while the player left, then on again",
         [&] {
             MovePlayer({0, 0.9f, 0});
             probe->SetEnabled(false);
             MovePlayer({0, 0.9f, -5});
             probe->SetEnabled(true);
         },
         false},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        MovePlayer({0, 0.9f, -5});
        object.GetTransform().SetPosition(home);
        Face(0);
        Step(2);
        order.play();
        Step(2);
        EXPECT_EQ(probe->IsPlayerEnter(), order.inside);
        EXPECT_EQ(probe->IsInInteraction(), order.inside);
    }
}

TEST_F(Interaction, ATapReachesItsObjectOnceOnItsPhaseAndNotWhileABlockingScreenIsUp) {
    MovePlayer({0, 0.9f, -1});
    const engine::Vec2 at = ScreenOf(probe->GetTransform().Position());
    Tap(at);
    EXPECT_EQ(probe->taps, 1);
    probe->mode = TapMode::OnDown;
    input.FingerDown(0, at);
    Step();
    EXPECT_EQ(probe->taps, 2); // on the press
    input.FingerUp(0, at);
    Step();
    EXPECT_EQ(probe->taps, 2); // not again on the release

    auto& screen = engine::SceneObject::Create("screen").Add<BlockingScreen>();
    GameEvents::OnUIOpened.Invoke(screen);
    Tap(at);
    EXPECT_EQ(probe->taps, 2);
    GameEvents::OnUIClosed.Invoke(screen);
    Tap(at); // pressed in the frame the screen closed: still blocked
    EXPECT_EQ(probe->taps, 2);
    Tap(at);
    EXPECT_EQ(probe->taps, 3);
}

/// A blocking screen whose one button, over the whole screen, hides it, as the price screen's apply
/// button does, with the probe behind it.
class ClosingTouch : public Interaction {
protected:
    ClosingTouch() {
        engine::RectTransform& root = engine::CreateUiObject("UI");
        root.Owner().Add<engine::Canvas>();
        root.Owner().Add<engine::GraphicRaycaster>();
        engine::RectTransform& face = engine::CreateUiObject("screen", &root.GetTransform());
        face.SetAnchors({0, 0}, {1, 1});
        face.Stretch();
        face.Owner().Add<engine::Image>();
        screen = &face.Owner().Add<BlockingScreen>();
        face.Owner().Add<engine::Button>().onClick.Add([this] { screen->SetActive(false); });
        MovePlayer({0, 0.9f, -1});
        at = ScreenOf(probe->GetTransform().Position());
    }
    void Show() { screen->SetActive(true); }
    /// A finger down at the probe, held for `frames` frames (0: it lifts before the next frame),
    /// then up; runs until the touch is over.
    void Touch(int frames) {
        input.FingerDown(0, at);
        Step(frames);
        input.FingerUp(0, at);
        Step(3);
    }
    BlockingScreen* screen = nullptr;
    engine::Vec2 at{0};
};

// The touch that hides a blocking screen does not reach the floor behind it, whether the finger
// lifts within the frame it went down in, in the next or many frames later; nor when the screen
// shows again right after, before the frame's wait of the hiding is over (a price screen a filled
// shelf shows half a second after a fill, just as the player applied the one before).
TEST_F(ClosingTouch, TheTouchThatHidesABlockingScreenNeverTapsTheFloorBehindIt) {
    for (const int frames : {0, 1, 2, 30}) {
        Show();
        Step();
        Touch(frames);
        EXPECT_FALSE(screen->ActiveSelf()) << frames;
        EXPECT_EQ(probe->taps, 0) << "held " << frames << " frames";

        Show();
        Step();
        input.FingerDown(0, at);
        Step(frames);
        input.FingerUp(0, at);
        ASSERT_TRUE(RunUntil([this] { return !screen->ActiveSelf(); }, 1));
        Show(); // in the frame after the hiding
        Touch(frames);
        EXPECT_FALSE(screen->ActiveSelf());
        EXPECT_EQ(probe->taps, 0) << "shown again, held " << frames << " frames";

        Touch(frames); // the floor takes taps again
        EXPECT_EQ(probe->taps, 1) << frames;
        probe->taps = 0;
    }

    // A finger that went down on the screen still belongs to it when the screen goes by itself.
    Show();
    Step();
    input.FingerDown(0, at);
    Step(2);
    screen->SetActive(false);
    Step(10);
    input.FingerUp(0, at);
    Step(2);
    EXPECT_EQ(probe->taps, 0);
}

TEST_F(FloorRig, ALitOutlinePulsesBetweenItsWidthsAndAnUnlitOneIsLeftAlone) {
    auto& o = engine::SceneObject::Create("lit");
    auto& outline = o.Add<engine::Outline>();
    auto& pulse = o.Add<OutlineAnim>();
    pulse.Min = 2;
    pulse.Max = 10;
    pulse.Speed = 3;
    float low = pulse.Max;
    float high = pulse.Min;
    for (int i = 0; i < 90; ++i) {
        Step();
        const float t = engine::Application::Get().GetTime().time;
        const float expected = std::clamp(std::abs(static_cast<float>(std::sin(double{t} * 3) * 10)), 2.0f, 10.0f);
        EXPECT_NEAR(outline.width, expected, 1e-4f) << "at " << t << " s";
        low = std::min(low, outline.width);
        high = std::max(high, outline.width);
    }
    EXPECT_FLOAT_EQ(low, 2); // the sine's zeros are held at the narrow width
    EXPECT_GT(high, 9.5f);

    outline.SetEnabled(false);
    outline.width = 6;
    Step(5);
    EXPECT_FLOAT_EQ(outline.width, 6);
}

struct PriceScreen final : IPriceScreen {
    std::vector<std::string> calls;
    void Show() override { calls.emplace_back("show"); }
    void SetCurrentProduct(const Drovi::Configs::Product& p) override {
        calls.push_back(std::string(ToString(p.Type)));
    }
};

TEST_F(FloorRig, FillingAShelfWithANewProductBindsThePriceScreenAndShowsItHalfASecondLater) {
    PriceScreen screen;
    IPriceScreen::Instance = &screen;
    ItemStorage& unit = MakeUnit();
    ItemStorage& other = MakeUnit(ShelfType::Fruits, true, 9);
    auto& points = engine::SceneObject::Create("points").Add<ProductPoints>();
    points.SetPoints({&unit, &other});
    Step();
    struct Case {
        bool tutorialDone;
        bool elsewhere;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{false, false, {}}, Case{true, true, {}}, Case{true, false, {"Apple", "show"}}}) {
        screen.calls.clear();
        Saved().CompletedTutorialsIndexes = c.tutorialDone ? std::vector<int>{0, 1} : std::vector<int>{};
        for (const auto& s : unit.Shelves())
            s->Clear();
        other.Shelves()[0]->Clear();
        if (c.elsewhere) other.Shelves()[0]->ApplyData({ProductType::Apple, 1});
        unit.Shelves()[0]->ApplyData({ProductType::Apple, 1});
        player->box = factory.Create(ProductType::Apple, player->hands->GetTransform(), &player->hands->GetTransform());
        unit.Shelves()[0]->HoldInteract();
        EXPECT_EQ(screen.calls.size(), c.expected.empty() ? 0u : 1u);
        StepSeconds(0.6f);
        EXPECT_EQ(screen.calls, c.expected);
        engine::Destroy(player->box->Owner());
        player->box = nullptr;
        Step();
    }
    IPriceScreen::Instance = nullptr;
}

} // namespace

namespace {

struct Store final : IStoreControl, IGoalMarker {
    std::vector<std::string> calls;
    engine::Transform* marker = nullptr;
    void Open() override { calls.emplace_back("open"); }
    void Close() override { calls.emplace_back("close"); }
    void SetObject(engine::Transform* target) override { marker = target; }
};

struct Tutorials final : ITutorials {
    bool active = false;
    [[nodiscard]] bool HasActiveTutorial() const override { return active; }
    [[nodiscard]] bool IsTutorialShowed(int) const override { return true; }
};

struct Clicks {
    int count = 0;
    void OnClicked() { ++count; }
};

TEST_F(FloorRig, TheSignOpensAndClosesTheStoreAndLocksWhenTheClockStops) {
    Store store;
    Tutorials tutorials;
    IStoreControl::Instance = &store;
    IGoalMarker::Instance = &store;
    ITutorials::Instance = &tutorials;
    Clicks clicks;
    GameEvents::OnSignBoardClicked.Subscribe(&clicks, &Clicks::OnClicked);
    auto* clock = &engine::SceneObject::Create("clock").Add<ClockService>();
    auto& o = engine::SceneObject::Create("sign");
    o.SetLayer(engine::Layers::Interactive);
    o.GetTransform().SetPosition({0, 1.6f, 1.2f});
    auto& receiver = o.Add<engine::BoxCollider>();
    receiver.SetSize({0.4f, 0.4f, 0.1f});
    auto& zone = engine::SceneObject::Create("zone", &o.GetTransform());
    auto& trigger = zone.Add<engine::BoxCollider>();
    trigger.SetSize({2, 2, 3});
    trigger.SetTrigger(true);
    o.Add<engine::Rigidbody>().SetKinematic(true);
    auto& sign = o.Add<SignBoard>();
    sign.SetTapReceiver(&receiver);
    Step(3);
    EXPECT_EQ(store.marker, &sign.GetTransform()); // closed: the goal is the sign

    const engine::Vec2 at = ScreenOf(sign.GetTransform().Position());
    Tap(at);
    EXPECT_TRUE(sign.IsOpen());
    EXPECT_EQ(store.marker, nullptr);
    tutorials.active = true;
    Tap(at); // open, with a tutorial running: nothing at all
    EXPECT_TRUE(sign.IsOpen());
    EXPECT_EQ(clicks.count, 1);
    tutorials.active = false;
    Tap(at);
    EXPECT_FALSE(sign.IsOpen());
    EXPECT_EQ(store.calls, (std::vector<std::string>{"open", "close"}));
    EXPECT_EQ(clicks.count, 2);

    clock->TimeStart(17, 59, 0);
    clock->TimeStop();
    EXPECT_FALSE(sign.IsInteractable());
    Tap(at);
    EXPECT_EQ(clicks.count, 2);
    // Unlocked again (as a tutorial does) while the player still faces it: the sign waits for the
    // player to turn away and back before it takes a tap.
    sign.SetInteractable(true);
    Step(2);
    Tap(at);
    EXPECT_FALSE(sign.IsOpen());
    Face(90);
    Step(2);
    Face(0);
    Step(2);
    Tap(at);
    EXPECT_TRUE(sign.IsOpen());
    EXPECT_EQ(clicks.count, 3);

    GameEvents::OnSignBoardClicked.Unsubscribe(&clicks, &Clicks::OnClicked);
    IStoreControl::Instance = nullptr;
    IGoalMarker::Instance = nullptr;
    ITutorials::Instance = nullptr;
}

} // namespace
