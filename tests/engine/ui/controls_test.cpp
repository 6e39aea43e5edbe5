/*
 * Builds small screens out of real controls, feeds them fingers, keys and typed text, and checks
 * both what a player would see and what listeners hear. A test creates a canvas, adds graphics and
 * a control to rects on it, wires the control's parts together and runs one step before touching
 * anything. Queued input shows its effect after a later step, while a tap runs its own frames, so
 * its result is read straight away. Positions are screen units with y upward, which makes a larger
 * y a finger moving up.
 */
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/soft_box.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;
using ui_test::UiTest;

namespace {
class Controls : public UiTest {};
} // namespace

TEST_F(Controls, ButtonShrinksAndDarkensWhileHeldThenSpringsBack) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& rt = MakeRect("button", canvas, {100, 100}, {300, 148});
    auto& box = rt.Owner().Add<SoftBox>();
    auto& button = rt.Owner().Add<Button>();
    button.targetGraphic = &box;
    Step();
    Down(1, {200, 150});
    // Half a second is enough for the press animation to settle, so the held scale can be checked
    // closely against 0.95.
    StepSeconds(0.5f);
    EXPECT_NEAR(rt.GetTransform().LocalScale().x, 0.95f, 1e-3f);
    EXPECT_EQ(box.Tint(), button.pressedTint);
    Up(1, {200, 150});
    // The overshoot lasts only a few frames, so the largest scale is gathered frame by frame; a
    // check at the end alone would miss it.
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        Step();
        peak = std::max(peak, rt.GetTransform().LocalScale().x);
    }
    EXPECT_GT(peak, 1.0f); // it bounces a little past rest
    EXPECT_LT(peak, 1.02f);
    // Exact equality: within the 30 frames the spring has to land on its rest scale, not merely
    // approach it.
    EXPECT_EQ(rt.GetTransform().LocalScale(), Vec3(1));
    EXPECT_EQ(box.Tint(), Color::White);
}

TEST_F(Controls, ToggleFlipsOnClickAndSlidesItsKnob) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& rt = MakeRect("toggle", canvas, {100, 100}, {212, 104});
    auto& track = rt.Owner().Add<SoftBox>();
    RectTransform& knob = CreateUiObject("knob", &rt.GetTransform());
    auto& toggle = rt.Owner().Add<Toggle>();
    toggle.track = &track;
    toggle.knob = &knob;
    toggle.knobOff = {-53, 0};
    toggle.knobOn = {53, 0};
    std::vector<bool> heard;
    toggle.onValueChanged.Add([&](bool on) { heard.push_back(on); });
    // The first step puts the knob at its off place directly, with no slide from where it was
    // created.
    Step();
    EXPECT_EQ(knob.AnchoredPosition(), Vec2(-53, 0));

    Tap({150, 150});
    EXPECT_TRUE(toggle.IsOn());
    // The frames run by the tap have already started the slide, though the value itself flipped at
    // once.
    EXPECT_GT(toggle.Progress(), 0);
    StepSeconds(0.3f);
    EXPECT_EQ(toggle.Progress(), 1);
    EXPECT_EQ(knob.AnchoredPosition(), Vec2(53, 0));
    EXPECT_EQ(track.GetColor(), toggle.trackOn);
    // Setting the value from code animates and notifies just as a tap does.
    toggle.SetIsOn(false);
    StepSeconds(0.3f);
    EXPECT_EQ(track.GetColor(), toggle.trackOff);
    toggle.SetIsOn(true);
    StepSeconds(0.3f);

    toggle.SetIsOn(true); // no change, no notice
    toggle.SetIsOnWithoutNotify(false);
    // The silent change to false did take effect: this tap flips the toggle back to true, which is
    // the fourth entry heard.
    Tap({150, 150});
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, true}));
}

TEST_F(Controls, SliderFollowsTheFingerWithinItsRange) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& rt = MakeRect("slider", canvas, {100, 100}, {500, 40});
    rt.Owner().Add<Image>();
    RectTransform& fillArea = CreateUiObject("fillArea", &rt.GetTransform());
    fillArea.Stretch();
    RectTransform& fill = CreateUiObject("fill", &fillArea.GetTransform());
    // With no size of its own the fill is as wide as its anchors span, so its width is a direct
    // measure of the slider's value.
    fill.SetSizeDelta(Vec2(0));
    auto& slider = rt.Owner().Add<Slider>();
    slider.fillRect = &fill;
    slider.SetRange(0, 10);
    std::vector<float> heard;
    slider.onValueChanged.Add([&](float v) { heard.push_back(v); });
    Step();

    // The track runs from x 100 to 600, so 125 units along is 125 / 500 = 0.25, or 2.5 on the
    // range 0 to 10.
    Down(1, {100 + 125, 120}); // a quarter along
    Step();
    EXPECT_NEAR(slider.Value(), 2.5f, 1e-4f);
    EXPECT_NEAR(fill.ScreenRect().width, 125, 0.01f);
    // The finger is now outside the track in both directions, yet the slider still follows it and
    // holds the value at the maximum.
    MoveTo(1, {100 + 2000, 300}); // past the end, off the control
    Step();
    EXPECT_EQ(slider.Value(), 10);
    Up(1, {2100, 300});
    Step();

    slider.SetWholeNumbers(true);
    // Listeners get the rounded 3, not the 3.4 passed in.
    slider.SetValue(3.4f);
    EXPECT_EQ(slider.Value(), 3);
    slider.SetValueWithoutNotify(-5);
    EXPECT_EQ(slider.Value(), 0);
    // Neither lifting the finger, nor switching to whole numbers at 10, nor the silent set adds an
    // entry.
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 10, 3}));
}

TEST_F(Controls, ScrollRectDragsCoastsAndSpringsBackFromItsEnds) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& view = MakeRect("view", canvas, {0, 0}, {1000, 1000});
    view.Owner().Add<Image>();
    RectTransform& content = CreateUiObject("content", &view.GetTransform());
    // Content hangs from the view's top edge: anchored y is 0 at the top and grows as the content
    // moves up, to 3000 - 1000 = 2000 at the bottom.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 3000});
    auto& scroll = view.Owner().Add<ScrollRect>();
    scroll.content = &content;
    Step();
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-4f); // the top shows

    // Drag up by 500: the content follows the finger exactly inside its range.
    Down(1, {500, 200});
    Step();
    for (int y = 250; y <= 700; y += 50) {
        MoveTo(1, {500, static_cast<float>(y)});
        Step();
    }
    // The distance counts from the press at y 200, so the travel that started the drag is not
    // lost: 700 - 200 = 500.
    EXPECT_NEAR(content.AnchoredPosition().y, 500, 0.01f);
    Up(1, {500, 700});
    Step();
    EXPECT_GT(scroll.Velocity().y, 0);
    const float released = content.AnchoredPosition().y;
    StepSeconds(0.2f);
    EXPECT_GT(content.AnchoredPosition().y, released); // inertia
    StepSeconds(6);
    // Coasting has to end at exactly zero; a velocity that only decays towards it would fail here.
    EXPECT_EQ(scroll.Velocity(), Vec2(0));

    // Pulled past the top, it gives way less than the finger and springs back.
    scroll.SetVerticalNormalizedPosition(1);
    // The new position is readable at once, without a step in between.
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.01f);
    Down(1, {500, 700});
    Step();
    // The finger pulls down by 300 from the top, so the content must end up somewhere between 0
    // and -300.
    MoveTo(1, {500, 400});
    Step();
    const float pulled = content.AnchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -300);
    Up(1, {500, 400});
    StepSeconds(1);
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.5f);

    // Clamped content never leaves its range, and a normalised position maps onto the range.
    scroll.movement = ScrollRect::Movement::Clamped;
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content.AnchoredPosition().y, 2000, 0.01f);
    Down(1, {500, 200});
    Step();
    // Unclamped, this drag of 700 upward would carry the content from 2000 to 2700.
    MoveTo(1, {500, 900});
    Step();
    EXPECT_NEAR(content.AnchoredPosition().y, 2000, 0.01f);
    Up(1, {500, 900});
    Step();
}

TEST_F(Controls, InputFieldTakesTypedTextUpToItsLimit) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& rt = MakeRect("field", canvas, {100, 100}, {400, 80});
    rt.Owner().Add<Image>();
    RectTransform& textRect = CreateUiObject("text", &rt.GetTransform());
    textRect.Stretch();
    Text& text = textRect.Owner().Add<Text>();
    auto& field = rt.Owner().Add<InputField>();
    field.textComponent = &text;
    field.characterLimit = 4;
    std::vector<std::string> changes, submits;
    field.onValueChanged.Add([&](const std::string& s) { changes.push_back(s); });
    field.onSubmit.Add([&](const std::string& s) { submits.push_back(s); });
    Step();

    input.TextEntered("60");
    Step();
    EXPECT_EQ(field.GetText(), ""); // not focused yet
    Tap({150, 150});
    EXPECT_TRUE(field.IsFocused());
    // Ж takes two bytes in UTF-8, so the limit of 4 must count characters: "6Ж01" is five bytes
    // long. Of the next "12" only the 1 still fits.
    input.TextEntered("6Ж0");
    Step();
    input.TextEntered("12");
    Step();
    EXPECT_EQ(field.GetText(), "6Ж01");
    EXPECT_EQ(text.GetText(), "6Ж01");
    input.KeyDown(Key::Backspace);
    Step();
    // The release and the second press arrive in the same frame, and the second press must still
    // erase one character.
    input.KeyUp(Key::Backspace);
    input.KeyDown(Key::Backspace);
    Step();
    EXPECT_EQ(field.GetText(), "6Ж");
    input.KeyUp(Key::Backspace);
    input.KeyDown(Key::Return);
    Step();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(submits, (std::vector<std::string>{"6Ж"}));
    // One notice per frame that changed the text; the text typed before focus and the Return key
    // add none.
    EXPECT_EQ(changes, (std::vector<std::string>{"6Ж0", "6Ж01", "6Ж0", "6Ж"}));

    Tap({150, 150});
    Tap({900, 900}); // a press elsewhere leaves the field
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(Controls, DraggingAListTakesTheFingerFromItsButtons) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& view = MakeRect("view", canvas, {0, 0}, {1000, 1000});
    view.Owner().Add<Image>();
    RectTransform& content = CreateUiObject("content", &view.GetTransform());
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 3000});
    auto& scroll = view.Owner().Add<ScrollRect>();
    scroll.content = &content;
    Image& rowImage = MakeImage("row", content, {0, 2800}, {1000, 200}); // the first row, at the top
    auto& row = rowImage.Owner().Add<Button>();
    int clicks = 0;
    row.onClick.Add([&] { ++clicks; });
    Step();

    Down(1, {500, 900});
    Step();
    EXPECT_TRUE(row.IsHeld());
    // The button does not take drags, so once the finger has travelled far enough the list around
    // it becomes the owner and the button is let go without a click.
    MoveTo(1, {500, 950});
    Step();
    EXPECT_FALSE(row.IsHeld());
    Up(1, {500, 950});
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(content.AnchoredPosition().y, 40);

    scroll.SetVerticalNormalizedPosition(1);
    // Back at the top the row covers y 800 to 1000 again, and a press without travel still reaches
    // it through the list.
    Tap({500, 900});
    EXPECT_EQ(clicks, 1);
}
