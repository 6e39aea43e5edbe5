/*
 * Builds the window where the player sets a product's price: the product card, the price and
 * profit figures, a slider with a market-price marker, two step buttons, two rows of icons and the
 * apply button. BuildPrice lays the parts out from top to bottom and stores them in the screen's
 * component, which fills in the texts left empty here. A finger on a step button travels from
 * StepButtonControl through its callbacks to the component's press and release methods. That
 * binding is done last, because it reads the buttons back from the component's fields.
 */
#include "content/screens/screen_kit.h"
#include "content/screens/screen_templates.h"
#include "content/screens/window_kit.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/soft_box.h"
#include "engine/ui/text.h"
#include "game/feedback/ui_button_sound.h"
#include "game/screens/item_price_change_ui.h"

#include <memory>

namespace content {

namespace {

/// A step button that also tells when a finger goes down on it and when it lifts.
class StepButtonControl final : public engine::Button {
public:
    // onDown fires only while the button is interactable, onUp on any release, so a listener must
    // put up with a release that had no press before it.
    engine::CallbackList<> onDown, onUp;

    void OnPointerDown(engine::PointerEventData& event) override {
        engine::Button::OnPointerDown(event);
        if (IsInteractable()) onDown.Invoke();
    }
    void OnPointerUp(engine::PointerEventData& event) override {
        engine::Button::OnPointerUp(event);
        // No check for interactability here: if the button is disabled while a finger holds it,
        // the release must still get through, or the screen would go on thinking it is held.
        onUp.Invoke();
    }
};

/// The window's top lies this far below the screen's, leaving room for the wallet above it.
constexpr float WindowTop = 350;
// On a screen 2340 high a centred window of this height would start at (2340 - 1790) / 2 = 275.
// BuildPrice adds 275 - 350 = -75 to its position, which lowers it by 75 to WindowTop and leaves
// 200 free below.
constexpr float WindowHeight = 1790;
/// The price slider's track, in window units.
constexpr float TrackX = 252, TrackY = 992, TrackW = 576, TrackH = 44;

/// A held button's icon shrinks a little while "isPressed" is set.
engine::Animator& PressAnimator(RectTransform& icon) {
    // Both clips are constant poses; the visible movement is the blend between them during the
    // transitions, a little quicker going down (0.08) than coming back (0.12).
    auto idle = std::make_shared<engine::AnimationClip>("Idle");
    idle->SetVectorCurves("", engine::ClipProperty::ScaleX, engine::Curve::Constant(1), engine::Curve::Constant(1),
                          engine::Curve::Constant(1));
    auto held = std::make_shared<engine::AnimationClip>("Pressed");
    const engine::Curve s = engine::Curve::Constant(0.84f);
    held->SetVectorCurves("", engine::ClipProperty::ScaleX, s, s, engine::Curve::Constant(1));
    auto controller = std::make_shared<engine::AnimatorController>();
    // The name has to be the same here, in both transitions and wherever the parameter is set, as
    // it is matched as text.
    controller->AddBool("isPressed");
    controller->AddState("Idle", idle);
    controller->AddState("Pressed", held);
    controller->AddTransition("Idle", "Pressed").When("isPressed").Duration(0.08f);
    controller->AddTransition("Pressed", "Idle").When("isPressed", engine::ConditionMode::IfNot).Duration(0.12f);
    return icon.Owner().Add<engine::Animator>(controller);
}

/// A square step button with its icon; presses and releases reach the screen.
engine::Button& StepButton(RectTransform& window, std::string name, float x, const ButtonColors& colors,
                           std::string_view icon, engine::Ref<engine::Animator>& animator) {
    RectTransform& rt = Place(window, std::move(name), x, 950, 124, 120);
    // The kit's button face, drawn here so that the step control takes the place of a plain one.
    auto& face = rt.Owner().Add<engine::SoftBox>();
    face.SetColor(colors.top);
    face.SetBottomColor(colors.bottom);
    face.SetRadius(36);
    face.SetLip(colors.lip, 12);
    face.SetShadow(colors::Shadow, 8);
    RectTransform& shine = Place(rt, "Shine", 22, 10, 27, 10);
    auto& stroke = shine.Owner().Add<engine::SoftBox>();
    stroke.SetColor(engine::Color::White.WithAlpha(0.4f));
    stroke.SetRadius(5);
    stroke.raycastTarget = false;
    // The control is handed back as a plain Button; BindStepButtons finds its extra callbacks
    // again with a cast.
    auto& button = rt.Owner().Add<StepButtonControl>();
    button.targetGraphic = face;
    rt.Owner().Add<UIButtonSound>();
    RectTransform& i = Centered(rt, "Icon", 62, 60, 70, 70);
    Icon(i, icon);
    // The animator belongs to the icon and not to the button, so the face and its touch area keep
    // their size during a press. It is written straight into the caller's field.
    animator = PressAnimator(i);
    return button;
}

/// A row of five icons with its caption on a white plate.
std::vector<engine::Ref<engine::Image>> IconRow(RectTransform& window, std::string name, float y,
                                                std::string_view caption) {
    RectTransform& row = Place(window, std::move(name), 96, y, 888, 146);
    Plate(row, engine::Color::White, 40, colors::RowLip);
    Label(Place(row, "Caption", 36, 0, 300, 146), caption, type::Body, colors::Muted, TextAnchor::MiddleLeft);
    // The images are collected from left to right, so an index in the returned list is a position
    // in the row. They get no sprite here.
    std::vector<engine::Ref<engine::Image>> icons;
    // The centres lie at 340, 449, 558, 667 and 776, and the last icon ends at 776 + 47 = 823,
    // inside the row's 888. The first one starts at 293, so a caption that starts at 36 has about
    // 257 units before it runs under the icon.
    for (int i = 0; i < 5; ++i) {
        RectTransform& icon =
            Centered(row, "Icon" + std::to_string(i), 340 + 109.0f * static_cast<float>(i), 73, 94, 94);
        auto& image = icon.Owner().Add<engine::Image>();
        image.SetPreserveAspect(true);
        image.raycastTarget = false;
        icons.emplace_back(image);
    }
    return icons;
}

/// A coloured figure plate: a caption over a big amount.
engine::Text& Figure(RectTransform& window, std::string name, float x, float w, engine::Color fill, engine::Color lip,
                     std::string_view caption, engine::Color ink, float size) {
    // This must be read before the name is moved into Place below, after which its content can't
    // be relied on. It picks the dark ink for the price's amount; other figures use the caption's
    // ink for both texts.
    const bool price = name == "Price";
    RectTransform& plate = Place(window, std::move(name), x, 610, w, 220);
    Plate(plate, fill, 40, lip);
    Label(Place(plate, "Caption", 0, 28, w, 48), caption, type::Body, ink);
    return Label(Place(plate, "Amount", 0, 92, w, 110), "", size, price ? colors::Ink : ink);
}

/// Presses and releases of the step buttons reach the screen.
void BindStepButtons(ItemPriceChangeUI& ui) {
    const auto bind = [&ui](const engine::Ref<engine::Button>& button, void (ItemPriceChangeUI::*press)(),
                            void (ItemPriceChangeUI::*release)()) {
        // An unset reference or a button of another kind gives null here and is passed over,
        // leaving it without hold behaviour.
        auto* control = dynamic_cast<StepButtonControl*>(button.Get());
        if (!control) return;
        // The callbacks keep a Ref to the screen and test it, rather than the bare reference,
        // since the button's lists might outlive the component.
        const engine::Ref<ItemPriceChangeUI> screen(&ui);
        control->onDown.Add([screen, press] {
            if (screen) ((*screen).*press)();
        });
        control->onUp.Add([screen, release] {
            if (screen) ((*screen).*release)();
        });
    };
    bind(ui._add, &ItemPriceChangeUI::PressAdd, &ItemPriceChangeUI::ReleaseAdd);
    bind(ui._subtract, &ItemPriceChangeUI::PressSubtract, &ItemPriceChangeUI::ReleaseSubtract);
}

void BuildPrice(SceneObject& root) {
    RectTransform& screen = ScreenRoot(root);
    auto& ui = root.Add<ItemPriceChangeUI>();
    engine::Button* close = nullptr;
    const Window w = MakeWindow(screen, "Set price", WindowHeight, colors::Tomato, colors::DeepTeal, 520, &close);
    // Below the centre, so that the wallet stays in sight above the window.
    w.root->SetAnchoredPosition({0, (2340 - WindowHeight) / 2 - WindowTop});
    // The subtract, add and apply buttons are stored further down in the same way; the component
    // knows its controls by these fields alone.
    ui._closeButton = close;
    RectTransform& win = *w.root;

    // The product: its picture on a tile, its name, cost and market price.
    RectTransform& card = Place(win, "Product", 96, 198, 888, 380);
    Plate(card, engine::Color::White, 40, colors::RowLip);
    RectTransform& tile = Place(card, "Tile", 24, 24, 332, 332);
    auto& tileBox = tile.Owner().Add<engine::SoftBox>();
    tileBox.SetColor(engine::Color::Hex("#FFE6BC"));
    tileBox.SetRadius(32);
    tileBox.raycastTarget = false;
    RectTransform& icon = Centered(tile, "Icon", 166, 166, 270, 270);
    // The image stays without a sprite until a product is shown, and keeps the picture's
    // proportions within the 270 square.
    ui._icon = icon.Owner().Add<engine::Image>();
    ui._icon->SetPreserveAspect(true);
    ui._icon->raycastTarget = false;
    ui._productLabel = Label(Place(card, "Label", 392, 40, 470, 96), "", 76, colors::Ink, TextAnchor::MiddleLeft);
    Label(Place(card, "CostCaption", 392, 182, 300, 60), "Cost", type::Body, colors::Muted, TextAnchor::MiddleLeft);
    ui._cost = Label(Place(card, "Cost", 554, 182, 300, 60), "", 46, colors::Ink, TextAnchor::MiddleRight);
    RectTransform& line = Place(card, "Line", 392, 256, 462, 4);
    auto& lineBox = line.Owner().Add<engine::SoftBox>();
    lineBox.SetColor(engine::Color::Hex("#F1E4CE"));
    lineBox.SetRadius(2);
    lineBox.raycastTarget = false;
    Label(Place(card, "MarketCaption", 392, 278, 300, 60), "Market price", type::Body, colors::Muted,
          TextAnchor::MiddleLeft);
    ui._marketPrice =
        Label(Place(card, "MarketPrice", 554, 278, 300, 60), "", 46, colors::Ink, TextAnchor::MiddleRight);

    // The plates run from 96 to 616 and from 640 to 984, so widening one means narrowing the other
    // to keep the gap of 24.
    ui._price = Figure(win, "Price", 96, 520, colors::Sunflower, engine::Color::Hex("#D98A14"), "Price",
                       engine::Color::Hex("#7A4A14"), 108);
    ui._profit = Figure(win, "Profit", 640, 344, engine::Color::Hex("#DDF5CC"), engine::Color::Hex("#B1D99A"), "Profit",
                        engine::Color::Hex("#2F8A32"), 68);

    // The market-price marker: a second slider over the same track, whose handle is the marker.
    RectTransform& hint = Place(win, "HintSlider", TrackX, TrackY - 100, TrackW, TrackH + 200);
    // The marker's track has to cover the price slider's exactly, or equal values would stand at
    // different places. Here it is 892 + 100 = 992 down, there 944 + 48 = 992; across, 252 here
    // and 212 + 40 = 252 there.
    RectTransform& hintTrack = Place(hint, "Track", 0, 100, TrackW, TrackH);
    RectTransform& marker = Place(hintTrack, "Handle", 0, 0, 8, 64);
    // With a centred pivot the middle of the line, not its left edge, stands on the value.
    marker.SetPivot({0.5f, 0.5f});
    auto& markerLine = marker.Owner().Add<engine::Image>();
    markerLine.SetColor(colors::Ink);
    markerLine.raycastTarget = false;
    // The group covers the tag as well, being its parent, so neither takes a touch meant for the
    // slider.
    marker.Owner().Add<engine::CanvasGroup>().blocksRaycasts = false;
    // The tag is a child of the marker and travels with it. It starts 56 above the marker's top
    // and is 58 high, so the two overlap by 2 and show no gap; -124 is half its width, which
    // centres it.
    RectTransform& tag = Place(marker, "Tag", {0.5f, 1}, -124, -56, 248, 58);
    auto& tagBox = tag.Owner().Add<engine::SoftBox>();
    tagBox.SetColor(colors::Ink);
    tagBox.SetRadius(29);
    tagBox.raycastTarget = false;
    Label(Fill(tag, "Text"), "Market price", 30, engine::Color::White);
    auto& hintSlider = hint.Owner().Add<engine::Slider>();
    hintSlider.handleRect = marker;
    // The player can't drag the marker; it moves when code sets the slider's value.
    hintSlider.SetInteractable(false);
    ui._hintSlider = hintSlider;

    // The price slider: a wide touch area around the track; the fill and the handle follow it.
    RectTransform& slider = Place(win, "Slider", TrackX - 40, TrackY - 48, TrackW + 80, TrackH + 96);
    // The touch area reaches 48 above and below the track and 40 past each end, so the knob can be
    // caught at the very ends too.
    HitArea(slider);
    RectTransform& track = Place(slider, "Track", 40, 48, TrackW, TrackH);
    auto& trackBox = track.Owner().Add<engine::SoftBox>();
    trackBox.SetColor(engine::Color::Hex("#E4D3B8"));
    trackBox.SetRadius(TrackH / 2);
    trackBox.raycastTarget = false;
    RectTransform& fill = Fill(track, "Fill");
    auto& fillBox = fill.Owner().Add<engine::SoftBox>();
    fillBox.SetColor(colors::Teal);
    fillBox.SetRadius(TrackH / 2);
    fillBox.raycastTarget = false;
    RectTransform& handle = Fill(track, "Handle");
    // The size adds to the stretched rect: 44 + 56 = 100 high, and 100 wide once the slider has
    // narrowed the handle's anchors to a single point across. With the radius of 50 this makes a
    // circle, and the dot at 50, 50 sits in its middle. A new TrackH needs a new 56.
    handle.SetSizeDelta({100, 56});
    auto& knob = handle.Owner().Add<engine::SoftBox>();
    knob.SetColor(engine::Color::White);
    knob.SetRadius(50);
    knob.SetLip(engine::Color::Hex("#C9AB84"), 8);
    // The knob takes touches too, for the slider: lifted above the tutorials' overlay it is what
    // can still be dragged.
    knob.raycastTarget = true;
    RectTransform& dot = Centered(handle, "Dot", 50, 50, 48, 48);
    auto& dotBox = dot.Owner().Add<engine::SoftBox>();
    dotBox.SetColor(colors::Teal);
    dotBox.SetRadius(24);
    dotBox.raycastTarget = false;
    auto& priceSlider = slider.Owner().Add<engine::Slider>();
    priceSlider.fillRect = fill;
    priceSlider.handleRect = handle;
    priceSlider.targetGraphic = knob;
    ui._slider = priceSlider;
    // The amount hangs 4 below the knob as its child and so follows it along the track.
    ui._sliderPrice = Label(Place(handle, "Price", {0.5f, 0}, -100, 4, 200, 50), "", 34, colors::DeepTeal);

    // The slider's touch area spans 212 to 868, the buttons 96 to 220 and 860 to 984, an overlap
    // of 8 on each side. Built after the slider, the buttons lie on top and get the touches there.
    ui._subtract = StepButton(win, "SubtractButton", 96, buttons::Red, "minus", ui._subtractAnim);
    ui._add = StepButton(win, "AddButton", 860, buttons::Green, "plus", ui._addAnim);

    ui.customerRange = IconRow(win, "Customers", 1113, "Customers");
    ui.moneyRange = IconRow(win, "Earnings", 1281, "Earnings");
    // Both pairs hold the grey picture first and the coloured one second; the order has to stay
    // the same in the two. The size matches the 94 of the row's images.
    ui.customerRangeIcons = {LoadIcon("face_grey", {94, 94}), LoadIcon("face_happy", {94, 94})};
    ui.moneyRangeIcons = {LoadIcon("coin_grey", {94, 94}), LoadIcon("coin", {94, 94})};

    engine::Button& apply =
        TextButton(win, "ApplyButton", 240, 1530, 600, 148, buttons::Green, "", "Apply", type::MainButton);
    // A flat face, so that the tutorial's grey covers all of it.
    if (const auto face = apply.Owner().Get<engine::SoftBox>()) {
        face->SetColor(colors::Confirm);
        // Without a bottom colour the face loses its gradient and shows the one colour set above.
        face->SetBottomColor(std::nullopt);
    }
    ui._applyButton = apply;
    // Both step buttons must be stored by now: an empty field would be passed over silently and
    // its button would do nothing when held.
    BindStepButtons(ui);
}

} // namespace

engine::Template<ItemPriceChangeUI> PriceScreen() { return {"ItemPriceChangeUI", BuildPrice}; }

} // namespace content
