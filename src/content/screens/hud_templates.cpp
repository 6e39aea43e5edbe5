/*
 * Lays out the in-play HUD as three separate screens: the game controls, the level badge and the
 * wallet. Each builder receives a bare root object, creates its rectangles in code and stores
 * references to the working parts in the screen's component (`GameUI`, `ProgressionUI` or
 * `WalletUI`). The screens share the top row's constants, so their pieces line up although they
 * are built apart. Siblings made later draw over earlier ones, so the order of calls inside a
 * builder is part of the layout.
 */
#include "content/screens/screen_kit.h"
#include "content/screens/screen_templates.h"
#include "content/screens/tutorial_templates.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/soft_box.h"
#include "engine/ui/text.h"
#include "game/debug/button_panel_item_ui.h"
#include "game/debug/buttons_panel_ui.h"
#include "game/effects/notification.h"
#include "game/feedback/ui_button_sound.h"
#include "game/player/joystick_area.h"
#include "game/player/joysticks.h"
#include "game/screens/game_ui.h"
#include "game/screens/object_to_bar_ui.h"
#include "game/screens/progression_ui.h"
#include "game/screens/screen_clips.h"
#include "game/screens/time_widget.h"
#include "game/screens/wallet_master_ui.h"
#include "game/screens/wallet_ui.h"

namespace content {

namespace {

/// The HUD's top row sits 96 below the top edge; its side columns 32 from the sides.
constexpr float Top = 96;
constexpr float Pill = 96;
// Anchors count y upwards from the bottom, while the y passed to `Place` runs down from the
// anchor. An x of -188 for a button 156 wide leaves 188 - 156 = 32 to the right edge, and a y of
// -690 at `BottomRight` lies 690 above the bottom edge.
const Vec2 TopLeft{0, 1};
const Vec2 TopRight{1, 1};
const Vec2 BottomRight{1, 0};

/// A row of texts laid side by side at their own widths, left to right, baseline-ish aligned.
RectTransform& Row(RectTransform& parent, std::string name, float x, float y, float w, float h) {
    RectTransform& row = Place(parent, std::move(name), x, y, w, h);
    RowLayout(row, TextAnchor::LowerLeft, 10, true);
    return row;
}

/// A square HUD button: coloured face, icon and caption below it.
engine::Button& SquareButton(RectTransform& parent, std::string name, Vec2 anchor, float x, float y, float size,
                             const ButtonColors& colors, std::string_view icon, std::string_view caption,
                             bool round = false) {
    RectTransform& rt = Place(parent, std::move(name), anchor, x, y, size, size);
    engine::Button& button = ButtonFace(rt, colors, round ? size / 2 : 44);
    // With a caption the icon shrinks and moves up to make room: at size 156 it is 85.8 wide and
    // centred 60.8 down, with the caption centred at 131. Without one, at size 120, a 72 wide icon
    // sits in the middle.
    const float iconSize = size * (caption.empty() ? 0.6f : 0.55f);
    Icon(Centered(rt, "Icon", size / 2, caption.empty() ? size / 2 : size * 0.39f, iconSize, iconSize), icon);
    if (!caption.empty())
        Label(Centered(rt, "Caption", size / 2, size * 0.84f, size, 40), caption, 31, engine::Color::White);
    return button;
}

/// One camera button of the testers' camera panel: a cream pill with its label.
void BuildCameraButton(SceneObject& root) {
    auto& rt = root.Add<RectTransform>();
    rt.SetSizeDelta({196, 84});
    auto& face = root.Add<engine::SoftBox>();
    face.SetColor(engine::Color::White);
    face.SetBottomColor(colors::Panel);
    face.SetRadius(42);
    face.SetLip(colors::PanelLip, 8);
    face.SetShadow(colors::Shadow, 6);
    auto& item = root.Add<ButtonPanelItemUI>();
    item._button = root.Add<engine::Button>();
    item._button->targetGraphic = &face;
    item._textMesh = Label(Fill(rt, "Label"), "", type::Caption, colors::Ink);
}

/// The camera panel under the right column; the level's camera switcher fills it in debug mode.
ButtonsPanelUI& CameraPanel(RectTransform& screen) {
    RectTransform& column = Place(screen, "ButtonsPanel", TopRight, -228, 650, 196, 600);
    auto& layout = column.Owner().Add<engine::VerticalLayoutGroup>();
    layout.spacing = 16;
    // The layout only stacks the buttons and leaves their size alone, so each keeps the 196 by 84
    // set in `BuildCameraButton`. Six fit the 600 high column: 6 * 84 + 5 * 16 = 584.
    layout.childControlWidth = false;
    layout.childControlHeight = false;
    layout.childForceExpandHeight = false;
    auto& panel = column.Owner().Add<ButtonsPanelUI>();
    panel._originalItem =
        engine::Template<ButtonPanelItemUI>("CameraButton", BuildCameraButton).Instantiate(&column.GetTransform());
    return panel;
}

// Builds the hint bubble and returns its animator, whose `isOpen` bool blends between the closed
// and open clips in 0.2 s. The goal marker uses the same two clips, so a change to them shows in
// both. The object starts inactive: setting `isOpen` alone shows nothing until it is switched on.
engine::Animator& FollowHint(RectTransform& parent) {
    RectTransform& hint = Place(parent, "FollowTheObjectives", {0.5f, 1}, -380, 460, 760, 120);
    hint.Owner().Add<engine::CanvasGroup>();
    auto& bubble = hint.Owner().Add<engine::SoftBox>();
    bubble.SetColor(engine::Color::White);
    bubble.SetRadius(48);
    bubble.SetShadow(colors::Ink.WithAlpha(0.19f), 8);
    hint.Owner().Add<engine::EventTrigger>();
    Label(Fill(hint, "Text"), "Follow the objectives", 46, colors::Ink);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool("isOpen");
    controller->AddState("Closed", ScreenClips::HintClosed());
    controller->AddState("Open", ScreenClips::HintOpen());
    controller->AddTransition("Closed", "Open").When("isOpen").Duration(0.2f);
    controller->AddTransition("Open", "Closed").When("isOpen", engine::ConditionMode::IfNot).Duration(0.2f);
    auto& animator = hint.Owner().Add<engine::Animator>(controller);
    hint.Owner().SetActive(false);
    return animator;
}

/// One stick over a touch area: a floating ring that appears under the finger, and its knob.
engine::Joystick& Stick(RectTransform& holder, std::string name, float x, bool arrowKeys) {
    constexpr float AREA_HEIGHT = 1100; ///< Reference units from the bottom: the sticks take the lower screen.
    constexpr float RING = 300;         ///< Diameter, reference units.
    constexpr float KNOB = 132;
    RectTransform& area = engine::CreateUiObject(std::move(name), &holder.GetTransform());
    // The anchors span half the holder's width and the size delta adds nothing to it, so the area
    // follows any screen width: x = 0 gives the left half, x = 0.5 the right. Only the height is
    // fixed.
    area.SetAnchors({x, 0}, {x + 0.5f, 0});
    area.SetPivot({0, 0});
    area.SetSizeDelta({0, AREA_HEIGHT});
    area.SetAnchoredPosition({0, 0});
    // The image is invisible but still catches touches over the whole area. Ring and knob give up
    // theirs below, so a finger landing on them still reaches the stick.
    area.Owner().Add<engine::Image>().SetColor(engine::Color::Clear);
    // `Centered` counts down from the top, so 1100 - 330 = 770 puts the ring's centre 330 above
    // the holder's bottom.
    RectTransform& ring = Centered(area, "Ring", 270, AREA_HEIGHT - 330, RING, RING);
    auto& ringLook = ring.Owner().Add<engine::SoftBox>();
    ringLook.SetColor(engine::Color::White.WithAlpha(0.45f));
    ringLook.SetRadius(RING / 2);
    ringLook.SetShadow(colors::Ink.WithAlpha(0.12f), 6);
    ringLook.raycastTarget = false;
    RectTransform& knob = Centered(ring, "Knob", RING / 2, RING / 2, KNOB, KNOB);
    auto& knobLook = knob.Owner().Add<engine::SoftBox>();
    knobLook.SetColor(engine::Color::White);
    knobLook.SetRadius(KNOB / 2);
    knobLook.SetShadow(colors::Ink.WithAlpha(0.2f), 6);
    knobLook.raycastTarget = false;
    auto& stick = area.Owner().Add<engine::Joystick>();
    stick.background = &ring;
    stick.handle = &knob;
    stick.steeredByArrowKeys = arrowKeys;
    return stick;
}

/// The two sticks: the left half walks, the right half turns the view.
void Sticks(RectTransform& holder) {
    auto& sticks = holder.Owner().Add<Joysticks>();
    sticks._leftJoystick = &Stick(holder, "Left stick", 0, true);
    engine::Joystick& right = Stick(holder, "Right stick", 0.5f, false);
    sticks._rightJoystick = &right;
    // `Stick` puts its component on the touch area itself, so this adds `JoystickArea` to the
    // right half's area and not to the holder.
    sticks._rightJoystickArea = &right.Owner().Add<JoystickArea>();
}

/// A shopper's popup: a round plate with the product's picture, and a cross for an item that was
/// not found. A tap closes it; it shrinks and fades away with "NotificationClose".
engine::Template<UI::Notifications::Notification> NotificationPopup() {
    return {"Notification", [](SceneObject& o) {
                auto& rect = o.Add<RectTransform>();
                rect.SetSizeDelta({150, 150});
                o.Add<engine::CanvasGroup>();
                Plate(rect, colors::Panel, 75, colors::PanelLip);
                auto& popup = o.Add<UI::Notifications::Notification>();
                popup._button = HitArea(rect);
                popup._icon = Icon(Centered(rect, "Icon", 75, 72, 96, 96), "basket");
                engine::Image& cross = Icon(Centered(rect, "NoItemIcon", 118, 30, 56, 56), "close");
                cross.Owner().SetActive(false);
                popup._noItemIcon = cross;
                auto& player = o.Add<engine::Animation>();
                player.SetClip(ScreenClips::NotificationClose());
                // The clip is the closing one: started by itself, it would shrink the popup away
                // as soon as it appeared.
                player.playAutomatically = false;
                popup.anim = player;
                popup.lerpTargetTemplate = {"NotificationTarget", [](SceneObject& point) {
                                                point.Add<RectTransform>().SetSizeDelta({0, 0});
                                            }};
            }};
}

// Fills the game screen from back to front. The stick areas come first because they cover the
// lower 1100 units: the buttons made after them lie on top and get their own touches, for instance
// the throw button, which spans 522 to 690 above the bottom. Moving `Sticks` to the end would bury
// it. The end-of-day, restart, skip and throw buttons start switched off, and `GameUI` holds the
// references needed to switch them on.
void BuildGame(SceneObject& root) {
    RectTransform& screen = ScreenRoot(root);
    auto& ui = root.Add<GameUI>();
    ui.Joysticks = Fill(screen, "Joysticks");
    Sticks(*ui.Joysticks);
    ui.GoalMarker = Fill(screen, "GoalMarker");
    GoalMarkerWidget(*ui.GoalMarker);
    ui.TaskWidget = Place(screen, "TaskWidget", 32, 268, 790, 132);
    TaskBanner(*ui.TaskWidget);

    // The clock pill: a sun (a moon in the evening), "Day n" above the time and its AM/PM label.
    RectTransform& clock = Place(screen, "TimeWidget", TopLeft, 284, Top, 294, Pill);
    Plate(clock, colors::Panel, Pill / 2, colors::PanelLip);
    auto& widget = clock.Owner().Add<TimeWidget>();
    widget._sunIcon = Icon(Centered(clock, "Sun", 50, 48, 66, 66), "sun");
    widget._moonIcon = Icon(Centered(clock, "Moon", 50, 48, 60, 60), "moon");
    // Sun and moon share the same centre, so only one may be active at a time; the clock starts at
    // 8:00 AM with the sun.
    widget._moonIcon->Owner().SetActive(false);
    // The row replaces the width of 10 given to the texts below with each text's own width, which
    // keeps the number right after the word however many digits it has. The texts follow the order
    // in which they are made.
    RectTransform& day = Row(clock, "Day", 96, 8, 180, 34);
    Label(Place(day, "DayWord", 0, 0, 10, 34), "Day", 28, colors::DeepTeal, TextAnchor::LowerLeft);
    widget._dayText = &Label(Place(day, "DayNumber", 0, 0, 10, 34), "1", 28, colors::DeepTeal, TextAnchor::LowerLeft);
    RectTransform& time = Row(clock, "Time", 96, 40, 190, 50);
    widget._timeText = &Label(Place(time, "Clock", 0, 0, 10, 50), "8:00", 44, colors::Ink, TextAnchor::LowerLeft);
    widget._dayTimeText = &Label(Place(time, "AmPm", 0, 0, 10, 46), "AM", 27, colors::Muted, TextAnchor::LowerLeft);
    ui.TimeWidget = widget;

    // The settings cog at the top right.
    RectTransform& settings = Place(screen, "SettingsButton", TopRight, -136, Top, 104, Pill);
    ui.SettingsButton = ButtonFace(settings, buttons::Cream, 34);
    Icon(Centered(settings, "Icon", 52, 48, 62, 62), "settings");

    // The column on the right: the shop with its badge, then the end of the day.
    ui.ProductsButton = SquareButton(screen, "ProductsButton", TopRight, -188, 268, 156, buttons::Teal, "shop", "Shop");
    ui.EndDayButton = SquareButton(screen, "EndDayButton", TopRight, -188, 456, 156, buttons::Blue, "moon", "End day");
    ui.EndDayButton->Owner().SetActive(false);
    // The badge hangs on the shop button's own rectangle, so it moves and hides with it; the
    // button has to exist first.
    ui.shopNewLabel = NewBadge(*ui.ProductsButton->Owner().Get<RectTransform>(), -50, -30);
    ui.badPrice = LoadIcon("cost_up", {96, 96});
    ui.notificationTemplate = NotificationPopup();
    ui.visibleNotifications = 3;
    ui.notificationLifeTime = 3;

    // The column on the left, under the task banner: restart and skip.
    ui.RestartButton = SquareButton(screen, "RestartButton", TopLeft, 32, 430, 120, buttons::Teal, "restart", "");
    ui.RestartButton->Owner().SetActive(false);
    ui.SkipButton = SquareButton(screen, "SkipButton", TopLeft, 32, 580, 120, buttons::Orange, "skip", "");
    ui.SkipButton->Owner().SetActive(false);

    // The throw button, low on the right where a thumb rests.
    ui.ThrowBoxButton =
        SquareButton(screen, "ThrowBoxButton", BottomRight, -200, -690, 168, buttons::Orange, "throw", "Throw", true);
    ui.ThrowBoxButton->Owner().SetActive(false);

    ui.ButtonsPanel = CameraPanel(screen);
    ui.FollowTheObjectivesAnimator = FollowHint(screen);
    ui.RightTutorialAnimator = StickHint(screen, true);
    ui.LeftTutorialAnimator = StickHint(screen, false);
    ui.UIFinger = Fill(screen, "UIFinger");
    TutorialFinger(*ui.UIFinger);
}

// The badge lines up with the clock pill of the game screen. It starts at 20 and is 246 wide, so
// it ends at 266, 18 short of the clock at 284, and its pill's middle lies at 86 + 24 + 34 = 144,
// the same as the clock's 96 + 48. Move the two together.
void BuildProgression(SceneObject& root) {
    RectTransform& screen = ScreenRoot(root);
    auto& ui = root.Add<ProgressionUI>();
    RectTransform& badge = Place(screen, "Badge", TopLeft, 20, Top - 10, 246, 120);
    RectTransform& pill = Place(badge, "Pill", 50, 24, 196, 68);
    Plate(pill, colors::Panel, 34, colors::PanelLip);
    RectTransform& track = Place(pill, "Track", 20, 9, 167, 50);
    auto& trackBox = track.Owner().Add<engine::SoftBox>();
    trackBox.SetColor(colors::Ink);
    trackBox.SetRadius(25);
    trackBox.raycastTarget = false;
    RectTransform& fill = Place(track, "Fill", 0, 0, 167, 50);
    auto& bar = fill.Owner().Add<engine::Image>();
    bar.SetColor(colors::Confirm);
    // The bar keeps its full width and shows only the filled share of it, so progress goes in as a
    // fill amount from 0 to 1, not by resizing.
    bar.SetType(engine::Image::Type::Filled);
    bar.SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar.SetFillOrigin(0);
    bar.SetFillAmount(0);
    bar.raycastTarget = false;
    ui._progressBar = bar;
    engine::Text& percent = Label(Place(track, "Percentage", 30, 0, 137, 50), "0%", 31, engine::Color::White);
    percent.SetOutline(colors::Ink, 2.5f);
    ui._percentage = percent;
    // Made after the pill, the star covers its left end. The track begins at 50 + 20 = 70 and the
    // star's square ends at 120, so the first 50 of the track's 167 units, about 30 percent, lie
    // behind that square.
    Icon(Place(badge, "Star", 0, 0, 120, 120), "badge");
    engine::Text& level = Label(Place(badge, "Level", 0, 4, 120, 112), "1", 56, engine::Color::White);
    level.SetOutline(colors::WatchLip, 5);
    ui._level = level;
}

void BuildWallet(SceneObject& root) {
    RectTransform& screen = ScreenRoot(root);
    auto& ui = root.Add<WalletUI>();
    ui._canvasGroup = root.Add<engine::CanvasGroup>();
    RectTransform& pill = Place(screen, "Wallet", TopRight, -484, Top, 330, Pill);
    Plate(pill, colors::Panel, Pill / 2, colors::PanelLip);
    auto& master = pill.Owner().Add<WalletMasterUI>();
    ui.Coins = master;
    RectTransform& coin = Centered(pill, "Coin", 44, 50, 80, 80);
    Icon(coin, "coin");
    master._walletIcon = coin;
    master._walletCountText = Label(Place(pill, "Count", 86, 0, 164, Pill), "$0.00", 39, colors::Ink);

    // The "+" looks 66 across but takes touches over the pill's whole right end.
    RectTransform& add = Place(pill, "AddButton", 234, 0, 96, Pill);
    ui._addButton = HitArea(add);
    add.Owner().Add<UIButtonSound>();
    RectTransform& plus = Centered(add, "Face", 53, 45, 66, 66);
    auto& face = plus.Owner().Add<engine::SoftBox>();
    face.SetColor(colors::Confirm);
    face.SetRadius(33);
    face.SetLip(colors::ConfirmLip, 6);
    face.raycastTarget = false;
    // Press feedback goes to the green plate, since the hit area that takes the touch has no look
    // of its own.
    ui._addButton->targetGraphic = &face;
    Icon(Centered(plus, "Plus", 33, 33, 46, 46), "plus");

    // Floating amounts rise from under the counter into it; each is a copy of this template.
    RectTransform& labels = Place(pill, "FloatingLabels", 168, 250, 0, 0);
    const auto labelRecipe = std::make_shared<const engine::Recipe>([](SceneObject& o) {
        auto& rt = o.Add<RectTransform>();
        rt.SetSizeDelta({300, 60});
        o.Add<engine::CanvasGroup>().alpha = 0;
        engine::Text& amount = Label(rt, "$0.00", 44, colors::Confirm);
        amount.SetOutline(engine::Color::White, 5);
        auto& player = o.Add<engine::Animation>();
        player.SetClip(ScreenClips::FloatingLabel());
        player.playAutomatically = false;
    });
    SceneObject& label = engine::BuildTree("FloatingLabel", labelRecipe, &labels.GetTransform());
    // The template itself stays off. A copy has to be switched on and its clip started, because
    // the clip does not play by itself.
    label.SetActive(false);
    master._floatingWalletCountAnim = label.Get<engine::Animation>();
    master.floatingCountColors = {colors::Tomato, colors::Confirm};

    // Flying coins cross the whole screen above everything of the wallet; they share one picture.
    RectTransform& flight = Fill(screen, "Coins");
    // Loaded outside the recipe, which would otherwise repeat the lookup for each coin it builds.
    // The recipe captures it by value because a shared recipe can outlive this function's locals.
    const std::optional<engine::Sprite> coinPicture = LoadIcon("coin", {72, 72});
    const auto coinRecipe = std::make_shared<const engine::Recipe>([coinPicture](SceneObject& o) {
        auto& rt = o.Add<RectTransform>();
        rt.SetSizeDelta({72, 72});
        o.Add<engine::CanvasGroup>();
        engine::Image& picture = SpriteImage(rt, coinPicture);
        auto& flight = o.Add<ObjectToBarUI>();
        flight._graphic = picture;
        // A quick hop: at least 0.6 s, a little longer from far away.
        flight._time = 0.6f;
    });
    master._walletToBarMaster =
        engine::BuildTree("FlyingCoin", coinRecipe, &flight.GetTransform()).Get<ObjectToBarUI>();
    master._maxCoins = 12;
    master._addClip.volume = 0.6f;
    master._addClip.clips = {"wallet_coin.ogg"};
}

} // namespace

// Each template pairs the root object's name with its builder; the builders are private to this
// file, so other code reaches them only through these three functions.
engine::Template<GameUI> GameScreen() { return {"GameUI", BuildGame}; }
engine::Template<ProgressionUI> ProgressionScreen() { return {"ProgressionUI", BuildProgression}; }
engine::Template<WalletUI> WalletScreen() { return {"WalletUI", BuildWallet}; }

} // namespace content
