/*
 * Checks which control a finger reaches and which one keeps it from press to release. Hit tests
 * are asked directly through the raycast, while presses, moves and lifts are queued and handled in
 * steps, so most checks follow one. Event triggers write into a shared log whose order is compared
 * whole, and buttons and joysticks show the same ownership rules through clicks, held state and
 * direction. Finger ids matter: a finger's later moves and its lift must use the id it went down
 * with.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/joystick.h"
#include "engine/ui/mask.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using ui_test::UiTest;

namespace {
// Fixture with a log shared by the watched triggers, so one list shows the order of events across
// several objects.
class PointerEvents : public UiTest {
protected:
    /// Records the events reaching a trigger as "name:kind".
    void Watch(EventTrigger& trigger, const std::string& name) {
        auto add = [&](CallbackList<PointerEventData&>& list, std::string kind) {
            // The name and kind are captured by value because the listeners run long after this
            // function has returned; the log is reached through the fixture.
            list.Add([this, name, kind](PointerEventData&) { log.push_back(name + ":" + kind); });
        };
        add(trigger.onPointerDown, "down");
        add(trigger.onPointerUp, "up");
        add(trigger.onPointerClick, "click");
        add(trigger.onBeginDrag, "begin");
        add(trigger.onEndDrag, "end");
        add(trigger.onPointerEnter, "enter");
        add(trigger.onPointerExit, "exit");
    }
    // Grows until a test clears it, so a test clears it before each new sequence it wants to
    // compare.
    std::vector<std::string> log;
};
} // namespace

TEST_F(PointerEvents, HitsFollowSortingOrdersNestedCanvasesAndGroups) {
    RectTransform& low = MakeCanvas("low", 5);
    RectTransform& high = MakeCanvas("high", 10);
    Image& under = MakeImage("under", low, {100, 100}, {400, 400});
    Image& over = MakeImage("over", high, {300, 300}, {400, 400});
    Image& sibling = MakeImage("sibling", low, {150, 150}, {100, 100}); // drawn after `under`
    Step();
    // Both images cover (350, 350), and the canvas with the higher order wins. At (200, 200) both
    // candidates share a canvas, and the one drawn later wins.
    EXPECT_EQ(ui.Raycast({350, 350}), &over);
    EXPECT_EQ(ui.Raycast({200, 200}), &sibling);
    EXPECT_EQ(ui.Raycast({120, 120}), &under);
    EXPECT_EQ(ui.Raycast({900, 900}), nullptr);
    EXPECT_FALSE(ui.IsPointerOverUi({900, 900}));

    // A nested canvas lifted above the high one takes touches only with its own hit-test component.
    RectTransform& lifted = MakeRect("lifted", under.GetRectTransform(), {0, 0}, {400, 400});
    auto& nested = lifted.Owner().Add<Canvas>();
    nested.overrideSorting = true;
    nested.sortingOrder = 20;
    Image& liftedImage = MakeImage("liftedImage", lifted, {250, 250}, {50, 50}); // at 350..400 on screen
    Step();
    // Order 20 alone is not enough: without a raycaster of its own the nested canvas is passed
    // over and the image on the high canvas is hit.
    EXPECT_EQ(ui.Raycast({375, 375}), &over);
    auto& raycaster = lifted.Owner().Add<GraphicRaycaster>();
    Step();
    EXPECT_EQ(ui.Raycast({375, 375}), &liftedImage);
    // Disabling the raycaster counts from the very next query, with no step needed.
    raycaster.SetEnabled(false);
    EXPECT_EQ(ui.Raycast({375, 375}), &over);

    // Groups that do not block let touches through; non-targets are skipped; masks clip hits.
    high.Owner().Add<CanvasGroup>().blocksRaycasts = false;
    // The image on the high canvas is still drawn here; its group only stops it from taking the
    // touch.
    EXPECT_EQ(ui.Raycast({350, 350}), &under);
    under.raycastTarget = false;
    EXPECT_EQ(ui.Raycast({120, 120}), nullptr);
    under.raycastTarget = true;
    RectTransform& clip = MakeRect("clip", low, {600, 600}, {100, 100});
    clip.Owner().Add<RectMask>();
    Image& clipped = MakeImage("clipped", clip, {0, 0}, {300, 300});
    // The mask and image were made after the last step and are found already. The image alone
    // would reach from 600 to 900, so (800, 800) lies inside it but outside the 100 unit mask.
    EXPECT_EQ(ui.Raycast({650, 650}), &clipped);
    EXPECT_EQ(ui.Raycast({800, 800}), nullptr);
}

TEST_F(PointerEvents, ClickOnlyWhenReleasedOverThePressedControl) {
    RectTransform& canvas = MakeCanvas();
    Image& image = MakeImage("button", canvas, {100, 100}, {200, 100});
    auto& button = image.Owner().Add<Button>();
    button.targetGraphic = &image;
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    Step();

    Tap({150, 150});
    EXPECT_EQ(clicks, 1);

    Down(1, {150, 150});
    Step();
    MoveTo(1, {150, 600}); // off the button (no drag receiver: still owned by it)
    Step();
    EXPECT_TRUE(button.IsHeld());
    // Being held is not enough for a click: the lift at y 600 is outside the button, which ends at
    // y 200.
    Up(1, {150, 600});
    Step();
    EXPECT_EQ(clicks, 1);

    // Nothing was hit at the press, so no control owns this finger and the lift over the button is
    // not its click.
    Down(1, {500, 500}); // down elsewhere, released over the button
    Step();
    MoveTo(1, {150, 150});
    Step();
    Up(1, {150, 150});
    Step();
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image.Tint(), button.disabledTint);
}

TEST_F(PointerEvents, ADragHandsTheFingerToTheDragReceiver) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& list = MakeRect("list", canvas, {0, 0}, {1000, 1000});
    list.Owner().Add<Image>();
    Watch(list.Owner().Add<EventTrigger>(), "list");
    Image& row = MakeImage("row", list, {0, 0}, {1000, 200});
    Watch(row.Owner().Add<EventTrigger>(), "row");
    Step();
    // The row is its own drag receiver (it has an event trigger): begin and end go to it.
    Down(1, {100, 100});
    Step();
    // Five units is too little travel to begin a drag, so the log shows just the arrival and the
    // press.
    MoveTo(1, {100, 105});
    Step();
    // Enter goes to the hit object first and then to its parent, all before the press itself.
    EXPECT_EQ(log, (std::vector<std::string>{"row:enter", "list:enter", "row:down"}));
    log.clear();
    MoveTo(1, {100, 150});
    Step();
    Up(1, {100, 150});
    Step();
    // The click survives the drag because the row is both the pressed control and the drag
    // receiver, and the lift at y 150 is still over it. The exits come last, as a lifted finger is
    // over nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"row:begin", "row:up", "row:click", "row:end", "row:exit", "list:exit"}));

    // Sliding from the row onto the list leaves the row but not the list.
    log.clear();
    Down(2, {100, 100});
    Step();
    MoveTo(2, {100, 500});
    Step();
    // The row hears its exit before the drag begins, yet still receives the drag, since it was the
    // one pressed.
    EXPECT_EQ(log, (std::vector<std::string>{"row:enter", "list:enter", "row:down", "row:exit", "row:begin"}));
    Up(2, {100, 500});
    Step();
}

// Two sticks and a button at once: each finger stays with the control it went down on.
TEST_F(PointerEvents, FingersBelongToTheControlTheyWentDownOn) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& area = MakeRect("leftArea", canvas, {0, 0}, {540, 1000});
    // A fully clear image draws nothing visible but still gives the area something for touches to
    // hit.
    area.Owner().Add<Image>().SetColor(Color::Clear);
    RectTransform& bg = MakeRect("bg", area, {100, 100}, {300, 300});
    bg.Owner().Add<Image>();
    RectTransform& handle = CreateUiObject("handle", &bg.GetTransform());
    handle.SetSizeDelta({132, 132});
    auto& stick = area.Owner().Add<Joystick>();
    stick.background = &bg;
    stick.handle = &handle;
    // Without a dead zone the direction is simply the offset divided by the radius.
    stick.deadZone = 0;
    Image& buttonImage = MakeImage("button", canvas, {700, 100}, {200, 200});
    auto& button = buttonImage.Owner().Add<Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    Step();
    EXPECT_FALSE(stick.BackgroundShown());

    Down(1, {250, 400}); // floating: the ring comes to the finger
    Step();
    EXPECT_TRUE(stick.IsHeld());
    EXPECT_TRUE(stick.BackgroundShown());
    EXPECT_NEAR(bg.ScreenRect().Center().x, 250, 0.01f);
    EXPECT_NEAR(bg.ScreenRect().Center().y, 400, 0.01f);
    // The ring is 300 wide, so its radius is 150 and 75 / 150 gives 0.5. The handle sits under the
    // finger at 250 + 75 = 325.
    MoveTo(1, {250 + 75, 400}); // half the radius to the right
    Step();
    EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(stick.Vertical(), 0, 1e-4f);
    EXPECT_NEAR(stick.HandleScreenPosition().x, 325, 0.01f);

    Tap({800, 200}, 2); // a second finger presses the button meanwhile
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-4f);

    MoveTo(1, {800, 200 + 400}); // far over the button's column: the stick keeps the finger, clamped to 1
    Step();
    EXPECT_NEAR(glm::length(stick.Direction()), 1, 1e-4f);
    // The lift is over the button, but this finger belongs to the stick, so the click count stays
    // at 1.
    Up(1, {800, 200});
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_FALSE(stick.BackgroundShown());
    EXPECT_EQ(stick.Direction(), Vec2(0));

    // Hiding a held stick releases it; the lifted finger does nothing afterwards.
    Down(3, {250, 400});
    Step();
    EXPECT_TRUE(stick.BackgroundShown());
    // Deactivation releases the stick immediately; the checks below run before any further step.
    area.Owner().SetActive(false);
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_EQ(stick.Direction(), Vec2(0));
    area.Owner().SetActive(true);
    EXPECT_FALSE(stick.BackgroundShown());
    // Finger 3 is still down, but showing the area again does not give it back: a new press is
    // needed.
    MoveTo(3, {300, 400});
    Step();
    EXPECT_FALSE(stick.IsHeld());
    Up(3, {300, 400});
    Step();
}

TEST_F(PointerEvents, StickDeadZoneAndFixedMode) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& area = MakeRect("area", canvas, {0, 0}, {540, 1000});
    area.Owner().Add<Image>();
    RectTransform& bg = MakeRect("bg", area, {100, 100}, {300, 300}); // centre (250, 250), radius 150
    RectTransform& handle = CreateUiObject("handle", &bg.GetTransform());
    auto& stick = area.Owner().Add<Joystick>();
    stick.background = &bg;
    stick.handle = &handle;
    stick.mode = Joystick::Mode::Fixed;
    stick.deadZone = 0.2f;
    Step();
    struct Case {
        Vec2 finger;
        Vec2 direction;
    };
    const Case cases[] = {
        {{250 + 15, 250}, {0, 0}},    // inside the dead zone
        {{250, 250 + 90}, {0, 0.5f}}, // 0.6 of the radius: (0.6 - 0.2) / 0.8
        {{250 - 300, 250}, {-1, 0}},  // beyond the rim
    };
    Down(1, {250, 250});
    Step();
    // One press lasts through all the cases, so each direction must come from the finger's present
    // place relative to the ring's centre, not from the move before it.
    for (const Case& c : cases) {
        MoveTo(1, c.finger);
        Step();
        EXPECT_NEAR(stick.Direction().x, c.direction.x, 1e-4f);
        EXPECT_NEAR(stick.Direction().y, c.direction.y, 1e-4f);
    }
    EXPECT_NEAR(bg.ScreenRect().Center().x, 250, 0.01f); // a fixed stick stays put
    // The last case leaves the finger at x -50, while the handle stops at the rim: 250 - 150 =
    // 100.
    EXPECT_NEAR(stick.HandleScreenPosition().x, 100, 0.01f);
    Up(1, {-50, 250});
    Step();
    EXPECT_EQ(stick.Direction(), Vec2(0));
}

TEST_F(PointerEvents, AThrowingListenerIsLoggedAndTheFrameGoesOn) {
    RectTransform& canvas = MakeCanvas();
    auto& button = MakeImage("button", canvas, {0, 0}, {100, 100}).Owner().Add<Button>();
    button.onClick.Add([] { throw std::runtime_error("listener failed"); });
    Step();
    Tap({50, 50});
    const auto errors = TakeErrors();
    // The count is asserted first because the next line indexes the list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("listener failed"), std::string::npos);
    // The exception must not cut the release short and leave the button pressed.
    EXPECT_FALSE(button.IsHeld());
}

TEST_F(PointerEvents, ArrowKeysPushTheStickTheyAreGivenTo) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& area = MakeRect("area", canvas, {0, 0}, {540, 1000});
    area.Owner().Add<Image>();
    RectTransform& bg = MakeRect("bg", area, {100, 100}, {300, 300});
    auto& stick = area.Owner().Add<Joystick>();
    stick.background = &bg;
    stick.deadZone = 0;
    stick.steeredByArrowKeys = true;
    Step();
    input.KeyDown(Key::Right);
    // The keys act as a finger of their own with a reserved id, and a few frames let it go down
    // and reach the rim.
    Step(3);
    EXPECT_TRUE(stick.IsHeld());
    EXPECT_NEAR(stick.Horizontal(), 1, 1e-3f);
    input.KeyUp(Key::Right);
    Step(3);
    EXPECT_FALSE(stick.IsHeld());
    area.Owner().SetActive(false); // a hidden stick takes no keys
    input.KeyDown(Key::Up);
    Step(3);
    // The hidden stick is not merely unheld: no key finger is created at all.
    EXPECT_EQ(input.Find(Input::KeyStickFinger), nullptr);
    input.KeyUp(Key::Up);
}
