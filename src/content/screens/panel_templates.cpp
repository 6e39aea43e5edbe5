/*
 * Builds the settings, victory, defeat, update and storage screens and ends with the list of all
 * the screen templates. Each build function turns a bare root into a screen: it adds the screen's
 * component, makes a window, places labels and controls in it at fixed window coordinates, and
 * stores the controls in the component's fields. What a tap does is left to those components, so a
 * control that is not stored in its field is out of their reach. The small helpers at the top
 * return the control they make so that this can be done in one assignment.
 */
#include "content/screens/effect_templates.h"
#include "content/screens/screen_kit.h"
#include "content/screens/screen_templates.h"
#include "content/screens/tutorial_templates.h"
#include "content/screens/window_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/soft_box.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/debug/debug_ui.h"
#include "game/effects/particle_system_ui.h"
#include "game/effects/ui_alpha_transition.h"
#include "game/feedback/ui_button_sound.h"
#include "game/feedback/ui_trigger_sound.h"
#include "game/screens/day_end_ui.h"
#include "game/screens/game_ui.h"
#include "game/screens/item_price_change_ui.h"
#include "game/screens/level_up_ui.h"
#include "game/screens/progression_ui.h"
#include "game/screens/screen_clips.h"
#include "game/screens/settings_ui.h"
#include "game/screens/shop_ui.h"
#include "game/screens/update_ui.h"
#include "game/screens/victory_ui.h"
#include "game/screens/wallet_ui.h"
#include "game/tutorials/ui_tutorial.h"

namespace content {

namespace {

/// A settings row: coloured icon tile, label and an on/off switch.
engine::Toggle& SwitchRow(RectTransform& window, std::string name, float y, std::string_view icon, engine::Color tile,
                          std::string_view text) {
    // The row spans 96 to 984, the same edges as the paired buttons of the settings window (96 to
    // 526 and 554 to 984).
    RectTransform& row = Place(window, std::move(name), 96, y, 888, 176);
    Plate(row, engine::Color::White, 40, colors::RowLip);
    RectTransform& t = Place(row, "Tile", 24, 24, 128, 128);
    auto& tb = t.Owner().Add<engine::SoftBox>();
    tb.SetColor(tile);
    tb.SetRadius(34);
    tb.raycastTarget = false;
    Icon(Centered(t, "Icon", 64, 64, 84, 84), icon);
    Label(Place(row, "Label", 184, 0, 440, 176), text, type::Label + 4, colors::Ink, TextAnchor::MiddleLeft);

    // The Toggle sits on the track's object, so the track is both its touch target and the graphic
    // it tints. A radius of 52 is half the height of 104, which gives fully round ends.
    RectTransform& track = Place(row, "Switch", 644, 36, 212, 104);
    auto& trackBox = track.Owner().Add<engine::SoftBox>();
    trackBox.SetColor(colors::Confirm);
    trackBox.SetRadius(52);
    auto& toggle = track.Owner().Add<engine::Toggle>();
    toggle.track = &trackBox;
    toggle.targetGraphic = &trackBox;
    // Both words lie on the track; the knob covers the one that does not apply.
    Label(Place(track, "On", 0, 0, 114, 104), "On", 34, engine::Color::White);
    Label(Place(track, "Off", 98, 0, 114, 104), "Off", 34, engine::Color::Hex("#7A6875"));
    RectTransform& knob = Place(track, "Knob", 0, 0, 86, 84);
    // Anchor and pivot move to the centre so that the two knob offsets count from the middle of
    // the track. The track reaches 106 to each side; a knob 86 wide at 53 ends at 53 + 43 = 96,
    // leaving a rim of 10, the same as above and below it: (104 - 84) / 2.
    knob.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    knob.SetPivot({0.5f, 0.5f});
    auto& kb = knob.Owner().Add<engine::SoftBox>();
    kb.SetColor(engine::Color::White);
    kb.SetRadius(43);
    kb.SetLip(colors::Ink.WithAlpha(0.25f), 6);
    kb.raycastTarget = false;
    toggle.knob = &knob;
    toggle.knobGraphic = &kb;
    toggle.knobOff = {-53, 0};
    toggle.knobOn = {53, 0};
    // The starting pose agrees with the Confirm colour given to the track above; change one and
    // the other must follow.
    knob.SetAnchoredPosition(toggle.knobOn);
    // A switch clicks like a button when the player flips it.
    const engine::Ref<UIButtonSound> sound(&track.Owner().Add<UIButtonSound>());
    // The callback holds a Ref and tests it, so a flip that comes after the sound component is
    // gone plays nothing.
    toggle.onValueChanged += [sound](bool /*on*/) {
        if (sound) sound->PlaySound();
    };
    return toggle;
}

void BuildSettings(SceneObject& root) {
    RectTransform& screen = ScreenRoot(root);
    auto& ui = root.Add<SettingsUI>();
    // MakeWindow fills this in through its last argument. The windows that pass nullptr there get
    // no close button.
    engine::Button* close = nullptr;
    const Window w = MakeWindow(screen, "Settings", 1440, colors::Teal, colors::Ink, 520, &close);
    ui._closeButton = close;
    // The area behind the window gets a trigger of its own for the screen to listen to, with a
    // sound to go with it.
    ui._backTrigger = w.back->Owner().Add<engine::EventTrigger>();
    w.back->Owner().Add<UITriggerSound>();
    RectTransform& win = *w.root;
    // Rows are 204 apart and 176 high, leaving gaps of 28. A fourth one at 822 would reach 998 and
    // run into the buttons at 870, so those and the window's height would have to move with it.
    ui.SoundToggle = SwitchRow(win, "Sound", 210, "sound", colors::Watch, "Sound");
    ui.MusicToggle = SwitchRow(win, "Music", 414, "music", colors::Plum, "Music");
    ui.HapticToggle = SwitchRow(win, "Haptics", 618, "haptics", colors::Teal, "Haptics");
    ui.SupportButton = TextButton(win, "SupportButton", 96, 870, 430, 140, buttons::Blue, "mail", "Support", 50);
    ui._followUsButton = TextButton(win, "FollowUsButton", 554, 870, 430, 140, buttons::Red, "heart", "Follow us", 50);
    ui.WithdrawConcentButton =
        TextButton(win, "WithdrawConsentButton", 96, 1080, 888, 130, buttons::Cream, "shield", "Withdraw consent", 48);
    ui._versionText = Label(Place(win, "Version", 96, 1300, 888, 60), "v1.0.0", type::Body, colors::Muted);
}

/// A notice window: title, a line of text and one main button.
engine::Button& Notice(RectTransform& screen, std::string_view title, std::string_view body, std::string_view button,
                       float titleWidth) {
    // There is no close button here, so the button returned is the one the caller must store for
    // the screen to be left.
    const Window w = MakeWindow(screen, title, 760, colors::Tomato, colors::DeepTeal, titleWidth, nullptr);
    engine::Text& text = Label(Place(*w.root, "Body", 120, 170, 840, 300), body, type::Label, colors::Ink);
    // The text is longer than one line of 840 units can be sure to hold, so it wraps instead of
    // running out of the window.
    text.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
    return TextButton(*w.root, "NextButton", 240, 520, 600, 148, buttons::Green, "", button, type::MainButton);
}

/// A result button fades in after the window has opened and takes no tap before then.
engine::Button& FadeIn(engine::Button& button) {
    // The group gives face, icon and label one common alpha, which the transition then works on.
    // The same button comes back, so the call can wrap TextButton inside an assignment.
    button.Owner().Add<engine::CanvasGroup>();
    button.Owner().Add<UIAlphaTransition>();
    return button;
}

void BuildVictory(SceneObject& root) {
    RectTransform& screen = ScreenRoot(root);
    auto& ui = root.Add<VictoryUI>();
    const Window w = MakeWindow(screen, "Well done!", 980, colors::Tomato, colors::DeepTeal, 560, nullptr);
    // Between the veil and the window, so that the paper flies behind the window's words.
    const Celebration party = Confetti(screen, 2340.0f / 2 - 300);
    // The confetti is made after the window and would be drawn over it as a later sibling. Moving
    // the holders to index 1 puts them just above the veil; with a holder each, the rain lands at
    // 1 and pushes the burst to 2, still below the window.
    party.burst->GetTransform().Parent()->SetSiblingIndex(1);
    party.rain->GetTransform().Parent()->SetSiblingIndex(1);
    Label(Place(*w.root, "Body", 120, 170, 840, 260), "The day is done.", type::Label, colors::Ink);
    ui._nextButton =
        FadeIn(TextButton(*w.root, "NextButton", 240, 480, 600, 148, buttons::Green, "", "Next", type::MainButton));
    ui.RestartButton =
        FadeIn(TextButton(*w.root, "RestartButton", 96, 720, 430, 140, buttons::Teal, "restart", "Again", 50));
    ui.SettingsButton =
        FadeIn(TextButton(*w.root, "SettingsButton", 554, 720, 430, 140, buttons::Cream, "settings", "Settings", 50));
}

void BuildDefeat(SceneObject& root) {
    RectTransform& screen = ScreenRoot(root);
    auto& ui = root.Add<DefeatUI>();
    // Unlike the victory buttons, these do not pass through FadeIn and carry neither CanvasGroup
    // nor UIAlphaTransition, so code shared by both screens can't count on finding them.
    const Window w = MakeWindow(screen, "Try again", 820, colors::Tomato, colors::DeepTeal, 520, nullptr);
    Label(Place(*w.root, "Body", 120, 170, 840, 260), "The day did not go well.", type::Label, colors::Ink);
    ui.RestartButton = TextButton(*w.root, "RestartButton", 96, 560, 430, 148, buttons::Green, "restart", "Again", 56);
    ui.NextButton = TextButton(*w.root, "NextButton", 554, 560, 430, 148, buttons::Cream, "skip", "Skip", 56);
}

void BuildUpdate(SceneObject& root) {
    RectTransform& screen = ScreenRoot(root);
    auto& ui = root.Add<UpdateUI>();
    ui._nextButton = Notice(screen, "Update", "A new version of the shop is ready.", "OK", 420);
}

void BuildStorage(SceneObject& root) {
    RectTransform& screen = ScreenRoot(root);
    auto& ui = root.Add<StorageUI>();
    // The last argument is the width for the title: 600 for these two words, against 420 for the
    // shorter "Update".
    ui._nextButton =
        Notice(screen, "Storage full", "Free some space on the device to keep your shop's progress.", "OK", 600);
}

} // namespace

engine::Template<SettingsUI> SettingsScreen() { return {"SettingsUI", BuildSettings}; }
engine::Template<VictoryUI> VictoryScreen() { return {"VictoryUI", BuildVictory}; }
engine::Template<DefeatUI> DefeatScreen() { return {"DefeatUI", BuildDefeat}; }
engine::Template<UpdateUI> UpdateScreen() { return {"UpdateUI", BuildUpdate}; }
engine::Template<StorageUI> StorageScreen() { return {"StorageUI", BuildStorage}; }

// The order of this list is the stacking order, later screens lying over earlier ones: settings
// comes after the wallet and so covers it, while the shop comes before it. Put a new screen where
// it should lie, not simply at the end. Of brings the differently typed templates to one element
// type.
std::vector<ScreenTemplate> ScreenTemplates() {
    // The price screen and the shop lie below the wallet, which stays in sight over their veils;
    // the tutorials' overlay lies over all but the testers' panel.
    return {ScreenTemplate::Of(GameScreen()),     ScreenTemplate::Of(ProgressionScreen()),
            ScreenTemplate::Of(PriceScreen()),    ScreenTemplate::Of(ShopScreen()),
            ScreenTemplate::Of(WalletScreen()),   ScreenTemplate::Of(SettingsScreen()),
            ScreenTemplate::Of(VictoryScreen()),  ScreenTemplate::Of(DefeatScreen()),
            ScreenTemplate::Of(UpdateScreen()),   ScreenTemplate::Of(StorageScreen()),
            ScreenTemplate::Of(DayEndScreen()),   ScreenTemplate::Of(LevelUpScreen()),
            ScreenTemplate::Of(TutorialScreen()), ScreenTemplate::Of(DebugScreen())};
}

} // namespace content
