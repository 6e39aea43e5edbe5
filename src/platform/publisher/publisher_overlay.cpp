#include "platform/publisher/publisher_overlay.h"

#include "engine/core/assets.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/image_decoder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/soft_box.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

using engine::Color;
using engine::RectTransform;
using engine::Vec2;

namespace platform {

namespace {

// The game's palette, so that the stand-in's cards sit well among its screens.
const Color Ink = Color::Hex("#3B3054");
const Color Muted = Color::Hex("#8C7B86");
const Color Panel = Color::Hex("#FFF6E3");
const Color PanelLip = Color::Hex("#DDBF98");
const Color RowLip = Color::Hex("#EBD5B3");
const Color Teal = Color::Hex("#1FB0A0");
const Color DeepTeal = Color::Hex("#14837F");
const Color Tomato = Color::Hex("#F4593F");
const Color Sunflower = Color::Hex("#FFC533");
// For Watch and Confirm, the Top colour starts a gradient, the plain one ends it and the Lip
// colours the edge below. The coin is the exception, running from WatchTop to Sunflower.
const Color Watch = Color::Hex("#FF9526");
const Color WatchTop = Color::Hex("#FFB63B");
const Color WatchLip = Color::Hex("#CC6617");
const Color Confirm = Color::Hex("#4BB83C");
const Color ConfirmTop = Color::Hex("#6BD14B");
const Color ConfirmLip = Color::Hex("#2F8A32");
const Color Dimmer = Color::Hex("#281A5C").WithAlpha(0.7f);
const Color Shadow = Color::Hex("#3B3054").WithAlpha(0.15f);
const Color WindowShadow = Color::Hex("#1B1530").WithAlpha(0.33f);

// Build writes the window's middle as the literal 540, half of this width, and the plate's width
// as 984, so those numbers must change together with it.
constexpr float WINDOW_WIDTH = 1080;
// Build lays the window out at this height; Open then sets one of the two heights for each card.
constexpr float REWARDED_HEIGHT = 980;
constexpr float INTERSTITIAL_HEIGHT = 1160;
constexpr float BANNER_HEIGHT = 176;
constexpr float BAR_WIDTH = 760;

/// A child whose top-left corner lies (x, y) from `anchor` of the parent, y measured downward.
RectTransform& Place(RectTransform& parent, std::string name, Vec2 anchor, float x, float y, float w, float h) {
    // With the pivot at the child's top-left corner and y negated, a positive y goes down from the
    // anchor and a negative one goes up. The banner hangs from the bottom-left anchor with y =
    // -176 - 24 = -200, so its top lies 200 units above the screen's bottom edge and its underside
    // 24 above it.
    RectTransform& rt = engine::CreateUiObject(std::move(name), &parent.GetTransform());
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot({0, 1});
    rt.SetSizeDelta({w, h});
    rt.SetAnchoredPosition({x, -y});
    return rt;
}
RectTransform& Place(RectTransform& parent, std::string name, float x, float y, float w, float h) {
    return Place(parent, std::move(name), {0, 1}, x, y, w, h);
}
RectTransform& Fill(RectTransform& parent, std::string name) {
    RectTransform& rt = engine::CreateUiObject(std::move(name), &parent.GetTransform());
    // Anchors on opposite corners tie the child to the parent's size, so a filled body follows the
    // window when Open changes its height.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.Stretch();
    return rt;
}

engine::SoftBox& Box(RectTransform& rect, Color fill, float radius, std::optional<Color> lip = std::nullopt,
                     float lipHeight = 8) {
    auto& box = rect.Owner().Add<engine::SoftBox>();
    box.SetColor(fill);
    box.SetRadius(radius);
    // The shadow comes only with a lip, so flat pieces such as stripes and rings get neither.
    if (lip) {
        box.SetLip(lip, lipHeight);
        box.SetShadow(Shadow, 8);
    }
    // Decoration must not catch touches, or it would block the button or veil it lies on.
    box.raycastTarget = false;
    return box;
}

engine::Text& Label(RectTransform& rect, std::string_view text, float size, Color color) {
    auto& label = rect.Owner().Add<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
    label.SetVerticalOverflow(engine::Text::VerticalOverflow::Overflow);
    label.raycastTarget = false;
    return label;
}

/// A pressable face: a fill from `top` to `bottom`, a 12-unit lip and a soft shadow.
engine::Button& Face(RectTransform& rect, Color top, Color bottom, Color lip, float radius) {
    auto& box = rect.Owner().Add<engine::SoftBox>();
    box.SetColor(top);
    box.SetBottomColor(bottom);
    box.SetRadius(radius);
    box.SetLip(lip, 12);
    box.SetShadow(Shadow, 8);
    // Unlike Box, the face leaves raycastTarget alone, because this box is the surface that the
    // button is pressed on.
    auto& button = rect.Owner().Add<engine::Button>();
    button.targetGraphic = &box;
    return button;
}

/// The cream close button with its cross: the game's icon when it can be drawn, a glyph otherwise.
engine::Button& CloseButton(RectTransform& parent, std::string name, float x, float y, float size) {
    RectTransform& rt = Place(parent, std::move(name), x, y, size, size);
    engine::Button& button = Face(rt, Color::White, Panel, PanelLip, size * 0.34f);
    // The side margins are equal (0.22 + 0.56 + 0.22 = 1), while the icon sits slightly high, with
    // 0.2 above and 0.24 below, where the lip is.
    RectTransform& icon = Place(rt, "Icon", size * 0.22f, size * 0.2f, size * 0.56f, size * 0.56f);
    engine::ImageDecoder* decoder = engine::Application::Get().Device<engine::ImageDecoder>();
    const auto file = engine::Assets::Resolve("icons/close.svg");
    engine::TexturePtr texture;
    if (decoder && std::filesystem::exists(file)) {
        // Rounded up so that the bitmap is not smaller than its place: a size of 112 gives 62.72,
        // hence 63 pixels.
        const int pixels = static_cast<int>(std::ceil(size * 0.56f));
        texture = decoder->LoadSvg(file.string(), pixels, pixels);
    }
    // A missing decoder, a missing file and a failed load all leave the texture null and end in
    // the glyph, so the button has a mark in each case.
    if (texture) {
        auto& image = icon.Owner().Add<engine::Image>();
        image.SetSprite(engine::Sprite::Whole(texture));
        image.SetPreserveAspect(true);
        image.raycastTarget = false;
    } else {
        Label(icon, "x", size * 0.5f, Ink);
    }
    return button;
}

/// The striped awning with scalloped lower edges along the top of a card.
void Awning(RectTransform& window, Color stripe) {
    // An odd count puts the stripe colour at both ends: six coloured stripes and five white ones.
    constexpr int COUNT = 11;
    constexpr float X0 = 32, WIDTH = 1016, HEIGHT = 112;
    constexpr float S = WIDTH / COUNT;
    RectTransform& awning = Place(window, "Awning", X0, 0, WIDTH, HEIGHT + S * 0.4f);
    Box(Place(awning, "Shade", 0, HEIGHT - 4, WIDTH, S * 0.4f + 18), Ink.WithAlpha(0.12f), S * 0.4f);
    for (int i = 0; i < COUNT; ++i) {
        const Color c = i % 2 ? Color::White : stripe;
        const float x = static_cast<float>(i) * S;
        // The extra half unit makes neighbours overlap, which hides hairline gaps where S, about
        // 92.4, falls between pixels.
        Box(Place(awning, "Stripe", x, 0, S + 0.5f, HEIGHT), c, 0);
        // The scallop is 0.8 S high with a radius of half that, so its ends are fully round. Its
        // upper half lies over the stripe in the same colour, and only the lower half, about 37
        // units, shows below the edge.
        Box(Place(awning, "Scallop", x, HEIGHT - S * 0.4f, S + 0.5f, S * 0.8f), c, S * 0.4f);
    }
}

} // namespace

// The RectTransform has to be added before Build runs, since Build fetches it from the owner and
// dereferences it unchecked.
PublisherOverlay& PublisherOverlay::Create(engine::SceneObject& root) {
    auto& rect = root.Add<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    auto& canvas = root.Add<engine::Canvas>();
    canvas.sortingOrder = SORTING_ORDER;
    root.Add<engine::GraphicRaycaster>();
    auto& overlay = root.Add<PublisherOverlay>();
    overlay.Build();
    return overlay;
}

// Must run once, before any card is shown: Open and Refresh use the references stored here without
// testing them.
void PublisherOverlay::Build() {
    RectTransform& screen = *Owner().Get<RectTransform>();

    // The banner: a plate along the bottom edge with a badge, a line of text and a close button.
    RectTransform& banner = Place(screen, "Banner", {0, 0}, 16, -BANNER_HEIGHT - 24, WINDOW_WIDTH - 32, BANNER_HEIGHT);
    _bannerRoot = &banner.Owner();
    auto& plate = banner.Owner().Add<engine::SoftBox>();
    plate.SetColor(Panel);
    plate.SetRadius(40);
    plate.SetLip(PanelLip, 8);
    plate.SetShadow(WindowShadow, 10);
    Box(Place(banner, "Badge", 36, 52, 120, 72), Teal, 36, DeepTeal, 6);
    Label(Place(banner, "BadgeText", 36, 48, 120, 72), "AD", 38, Color::White);
    Label(Place(banner, "Line", 180, 30, 640, 60), "Fresh deals every day", 46, Ink)
        .SetAlignment(engine::TextAnchor::MiddleLeft);
    Label(Place(banner, "Sponsor", 180, 92, 640, 50), "Sponsored", 32, Muted)
        .SetAlignment(engine::TextAnchor::MiddleLeft);
    _bannerClose = CloseButton(banner, "CloseButton", 912, 36, 96);
    // Closing the banner only hides it and tells nobody; a later SetBanner(true) brings it back.
    _bannerClose->onClick += [this] { SetBanner(false); };
    banner.Owner().SetActive(false);

    // The card: a veil that takes every touch and a window in the game's style.
    RectTransform& card = Fill(screen, "Card");
    _cardRoot = &card.Owner();
    // The veil's image keeps its raycast target, unlike the decoration, so touches beside the
    // window stop here and do not reach the game.
    Fill(card, "Veil").Owner().Add<engine::Image>().SetColor(Dimmer);
    RectTransform& window =
        Place(card, "Window", {0.5f, 0.5f}, -WINDOW_WIDTH / 2, -REWARDED_HEIGHT / 2, WINDOW_WIDTH, REWARDED_HEIGHT);
    // The centre pivot lets Open resize the window evenly: from 980 to 1160 it grows 90 units up
    // and 90 down. The position set by Place was meant for a top-left pivot, so it is reset to the
    // middle.
    window.SetPivot({0.5f, 0.5f});
    window.SetAnchoredPosition({0, 0});
    _window = window;
    // The plate leaves 48 units on each side (48 + 984 + 48 = 1080) and 20 at the top. Open
    // repeats the 984 and the 20 when it resizes, so both places must agree.
    RectTransform& windowPlate = Place(window, "Plate", 48, 20, 984, REWARDED_HEIGHT - 20);
    auto& box = windowPlate.Owner().Add<engine::SoftBox>();
    box.SetColor(Panel);
    box.SetRadius(64);
    box.SetLip(PanelLip, 18);
    box.SetShadow(WindowShadow, 16);
    _windowPlate = windowPlate;
    Awning(window, Tomato);
    constexpr float TITLE_WIDTH = 560;
    RectTransform& titlePlate = Place(window, "TitlePlate", 540 - TITLE_WIDTH / 2, -58, TITLE_WIDTH, 144);
    Box(titlePlate, Panel, 52, PanelLip, 10);
    RectTransform& titleInner = Place(titlePlate, "Inner", 10, 10, TITLE_WIDTH - 20, 124);
    Box(titleInner, DeepTeal, 43);
    _title = Label(Fill(titleInner, "Title"), "", 68, Color::White);
    _cardClose = CloseButton(window, "CloseButton", 932, -48, 112);
    // For a rewarded card this forfeits the reward; for an interstitial the argument is ignored.
    _cardClose->onClick += [this] { Finish(false); };

    // The rewarded body: the seconds left on a coin, the hint and a filling bar.
    RectTransform& rewarded = Fill(window, "Rewarded");
    _rewardedBody = &rewarded.Owner();
    // A radius of 170 on a 340-unit square makes a circle, and the rim inside does the same with
    // 136 on 272.
    RectTransform& coin = Place(rewarded, "Coin", 540 - 170, 190, 340, 340);
    auto& coinBox = coin.Owner().Add<engine::SoftBox>();
    coinBox.SetColor(WatchTop);
    coinBox.SetBottomColor(Sunflower);
    coinBox.SetRadius(170);
    coinBox.SetLip(WatchLip, 14);
    coinBox.SetShadow(Shadow, 10);
    coinBox.raycastTarget = false;
    Box(Place(coin, "Rim", 34, 34, 272, 272), Sunflower, 136).SetLineThickness(10);
    _count = Label(Fill(coin, "Seconds"), "3", 156, Color::White);
    _count->SetOutline(WatchLip, 8);
    _hint = Label(Place(rewarded, "Hint", 90, 590, 900, 60), "Watch to the end for your reward", 42, Ink);
    RectTransform& track = Place(rewarded, "Bar", 540 - BAR_WIDTH / 2, 690, BAR_WIDTH, 48);
    Box(track, RowLip, 24);
    // The fill starts as a 48-unit circle, as wide as the track is high; Refresh widens it from
    // there and never makes it narrower, which keeps its round ends whole.
    RectTransform& fill = Place(track, "Fill", 0, 0, 48, 48);
    auto& fillBox = fill.Owner().Add<engine::SoftBox>();
    fillBox.SetColor(WatchTop);
    fillBox.SetBottomColor(Watch);
    fillBox.SetRadius(24);
    fillBox.raycastTarget = false;
    _barFill = fill;
    // The label belongs to the rewarded body, so the place name that Open sets for both cards is
    // seen only on the rewarded one.
    _placeLabel = Label(Place(rewarded, "Place", 90, 800, 900, 50), "", 32, Muted);

    // The interstitial body: a poster and a button that goes back to the game.
    RectTransform& interstitial = Fill(window, "Interstitial");
    _interstitialBody = &interstitial.Owner();
    RectTransform& poster = Place(interstitial, "Poster", 110, 190, 860, 560);
    auto& posterBox = poster.Owner().Add<engine::SoftBox>();
    posterBox.SetColor(Teal);
    posterBox.SetBottomColor(DeepTeal);
    posterBox.SetRadius(48);
    posterBox.SetLip(DeepTeal, 10);
    posterBox.raycastTarget = false;
    Box(Place(poster, "Ring", 60, 60, 740, 440), Color::White.WithAlpha(0.35f), 36).SetLineThickness(6);
    Label(Place(poster, "Headline", 0, 150, 860, 120), "Fresh deals", 112, Color::White).SetOutline(DeepTeal, 8);
    Label(Place(poster, "Tagline", 0, 290, 860, 80), "every day, around the corner", 46, Sunflower);
    Label(Place(interstitial, "Sponsor", 90, 780, 900, 50), "Sponsored", 32, Muted);
    // The button ends at 860 + 148 = 1008, below the rewarded window's 980, which is why this card
    // needs the greater height.
    RectTransform& go = Place(interstitial, "ContinueButton", 540 - 260, 860, 520, 148);
    _continue = Face(go, ConfirmTop, Confirm, ConfirmLip, 48);
    Label(Fill(go, "Text"), "Continue", 72, Color::White);
    _continue->onClick += [this] { Finish(false); };

    card.Owner().SetActive(false);
}

bool PublisherOverlay::ShowRewarded(const std::string& place, std::function<void(bool)> done) {
    // Tested before the callback is stored, so a refused call cannot replace the one a waiting
    // card still owes.
    if (_card != Card::None) return false;
    _rewardedDone = std::move(done);
    Open(Card::Rewarded, place, REWARDED_SECONDS);
    return true;
}

bool PublisherOverlay::ShowInterstitial(const std::string& place, int countdown, std::function<void()> done) {
    if (_card != Card::None) return false;
    _interstitialDone = std::move(done);
    // A negative countdown counts as zero, which makes the card closable at once.
    Open(Card::Interstitial, place, static_cast<float>(std::max(countdown, 0)));
    return true;
}

// Sets `_card` and both times before Refresh, which reads them to choose what to draw.
void PublisherOverlay::Open(Card card, const std::string& place, float seconds) {
    _card = card;
    _duration = seconds;
    _secondsLeft = seconds;
    const bool rewarded = card == Card::Rewarded;
    _title->SetText(rewarded ? "Reward" : "Advertisement");
    _placeLabel->SetText(place);
    _rewardedBody->SetActive(rewarded);
    _interstitialBody->SetActive(!rewarded);
    // The window is taller for the interstitial's poster and button.
    const float height = rewarded ? REWARDED_HEIGHT : INTERSTITIAL_HEIGHT;
    _window->SetSizeDelta({WINDOW_WIDTH, height});
    _windowPlate->SetSizeDelta({984, height - 20});
    _cardRoot->SetActive(true);
    // Needed even though OnFrame refreshes too: with a zero countdown OnFrame returns early, and
    // this call alone makes the interstitial's buttons visible.
    Refresh();
}

void PublisherOverlay::SetBanner(bool shown) {
    if (_bannerRoot) _bannerRoot->SetActive(shown);
}

bool PublisherOverlay::BannerShown() const { return _bannerRoot && _bannerRoot->ActiveSelf(); }

void PublisherOverlay::OnFrame() {
    // Once an interstitial's countdown is over there is nothing left to do per frame; the card
    // waits for a button.
    if (_card == Card::None || _secondsLeft <= 0) return;
    // Clamped so that a long frame ends at exactly zero: 0.01 seconds left and a frame of 0.016
    // give 0, not a negative time.
    _secondsLeft = std::max(0.0f, _secondsLeft - engine::Application::Get().GetTime().unscaledDeltaTime);
    Refresh();
    // Only the rewarded card closes by itself, and this is the one path that grants the reward.
    if (_card == Card::Rewarded && _secondsLeft <= 0) Finish(true);
}

void PublisherOverlay::Refresh() {
    if (_card == Card::Rewarded) {
        // Rounding up shows 3 for 2.4 seconds left and 1 for 0.2, so 0 appears only when the time
        // is really over.
        _count->SetText(std::to_string(static_cast<int>(std::ceil(_secondsLeft))));
        // Share of the time gone, with a zero duration counted as complete to avoid dividing by
        // it. At 1.5 of 3 seconds it is 0.5, and the bar is 48 + 712 * 0.5 = 404 units wide; at
        // the end it fills all 760.
        const float done = _duration > 0 ? 1.0f - _secondsLeft / _duration : 1.0f;
        _barFill->SetSizeDelta({48 + (BAR_WIDTH - 48) * done, 48});
    }
    // An interstitial may be left only once its countdown has run out.
    const bool closable = _card == Card::Rewarded || _secondsLeft <= 0;
    _cardClose->Owner().SetActive(closable);
    _continue->Owner().SetActive(closable);
}

void PublisherOverlay::Finish(bool rewarded) {
    if (_card == Card::None) return;
    // The card is marked closed and hidden before the callback runs, so the callback may show
    // another card at once. A second Finish for the same card finds None and returns, so one card
    // never answers twice.
    const Card card = std::exchange(_card, Card::None);
    _cardRoot->SetActive(false);
    if (card == Card::Rewarded) {
        // The callback is moved into a local first; if it opens a new card, the newly stored
        // callback is not wiped. An empty one is skipped.
        if (auto done = std::exchange(_rewardedDone, nullptr)) done(rewarded);
    } else if (auto done = std::exchange(_interstitialDone, nullptr)) {
        done();
    }
}

} // namespace platform
