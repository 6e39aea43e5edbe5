/*
 * Replaces the global allocation operators with counting ones and checks that a screen of many UI
 * widgets runs thirty frames without one heap allocation through them. The test builds the screen,
 * steps it until its buffers have grown, taps once, steps again to settle and only then raises the
 * counting flag. The flag and the counter are the only link between the operators and the test, so
 * whatever is allocated outside that window goes uncounted.
 */
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/soft_box.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

// The replaced operators pair malloc with free; inlining makes the compiler see new with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Counts allocations while a test asks for it. Replacing the global operators affects this test
// binary only.
namespace {
// Atomic because any thread of the process may allocate while the test switches the flag.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
} // namespace

void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would read as a failure here, so a size of zero asks for
    // one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Goes through the scalar form, so array allocations land in the same counter.
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace engine;
using ui_test::UiTest;

namespace {
class UiQuietFrame : public UiTest {};
} // namespace

TEST_F(UiQuietFrame, AScreenAtRestAllocatesNothing) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& panel = MakeRect("panel", canvas, {48, 300}, {984, 1600});
    auto& box = panel.Owner().Add<SoftBox>();
    box.SetLip(Color::Hex("#DDBF98"));
    box.SetShadow(Color::Hex("#5A334560"));
    Text& title = MakeRect("title", panel, {0, 1400}, {984, 120}).Owner().Add<Text>();
    title.SetText("Settings <color=#1FB0A0>ДЕНЬ</color>");
    title.SetBestFit(true, 20, 68);

    RectTransform& view = MakeRect("view", panel, {36, 300}, {912, 1000});
    view.Owner().Add<Image>();
    view.Owner().Add<RectMask>();
    RectTransform& content = CreateUiObject("content", &view.GetTransform());
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    auto& rows = content.Owner().Add<VerticalLayoutGroup>();
    rows.spacing = 24;
    rows.childForceExpandHeight = false;
    content.Owner().Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    // Six rows of 200 with five gaps of 24 make 1320 units, more than the view's 1000, so the
    // content is taller than its viewport.
    for (int i = 0; i < 6; ++i) {
        RectTransform& row = CreateUiObject("row", &content.GetTransform());
        row.Owner().Add<SoftBox>();
        row.Owner().Add<LayoutElement>().preferredHeight = 200;
        auto& button = row.Owner().Add<Button>();
        button.targetGraphic = row.Owner().Get<SoftBox>();
        Text& label = MakeRect("label", row, {20, 20}, {400, 100}).Owner().Add<Text>();
        label.SetText("$12.50");
    }
    auto& scroll = view.Owner().Add<ScrollRect>();
    scroll.content = &content;

    RectTransform& toggleRect = MakeRect("toggle", panel, {700, 100}, {212, 104});
    auto& toggle = toggleRect.Owner().Add<Toggle>();
    toggle.track = &toggleRect.Owner().Add<SoftBox>();
    RectTransform& sliderRect = MakeRect("slider", panel, {36, 200}, {600, 44});
    sliderRect.Owner().Add<Image>();
    RectTransform& fill = CreateUiObject("fill", &sliderRect.GetTransform());
    fill.Owner().Add<Image>();
    sliderRect.Owner().Add<Slider>().fillRect = &fill;

    RectTransform& area = MakeRect("stickArea", canvas, {0, 0}, {540, 800});
    area.Owner().Add<Image>().SetColor(Color::Clear);
    RectTransform& ring = MakeRect("ring", area, {100, 100}, {300, 300});
    ring.Owner().Add<SoftBox>();
    auto& stick = area.Owner().Add<Joystick>();
    stick.background = &ring;

    Step(5); // warm up: glyphs, buffers and lists reach their sizes
    // A tap on a row, then a still screen.
    Tap({300, 1400});
    Step(5);

    // The counter is cleared before the flag goes up and the flag drops before the expectations,
    // which keeps allocations made by gtest itself out of the total.
    allocations = 0;
    counting = true;
    Step(30);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    // Guards against an empty success: a canvas that drew nothing could also pass without
    // allocating.
    EXPECT_FALSE(canvas.Owner().Get<Canvas>()->List().commands.empty());
}
