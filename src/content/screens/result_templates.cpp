#include "content/screens/model_icons.h"
#include "content/screens/screen_kit.h"
#include "content/screens/screen_templates.h"
#include "content/screens/window_kit.h"
#include "engine/animation/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/soft_box.h"
#include "engine/ui/text.h"
#include "game/screens/day_end_ui.h"
#include "game/screens/level_up_ui.h"
#include "game/screens/reward_row.h"
#include "game/screens/screen_clips.h"
#include "game/widgets/items_grid_layout_group.h"

#include <array>
#include <cmath>
#include <random>

namespace content {

namespace {

/// A celebration text: an outline of `outline` colour around the face and, for a text fixed here,
/// a drop of the same colour below it.
engine::Text& Outlined(RectTransform& rect, std::string_view text, float size, Color face, Color outline, float width,
                       float drop) {
    if (!text.empty()) {
        RectTransform& under = Fill(rect, "Drop");
        under.SetAnchoredPosition({0, -drop});
        Label(under, text, size, outline).SetOutline(outline, width);
    }
    engine::Text& label = Label(Fill(rect, "Face"), text, size, face);
    label.SetOutline(outline, width);
    return label;
}

/// Puts a model's picture on the image of its object when the screen is first shown: a picture
/// is drawn by a camera of its own, which cannot start while the screens are being built.
class ModelPicture final : public engine::Component {
public:
    std::string name;

protected:
    void OnFirstFrame() override {
        engine::Ref<engine::Image> image = Get<engine::Image>();
        if (!image) return;
        std::optional<engine::Sprite> sprite = ModelIcon(name);
        if (!sprite) return;
        image->SetSprite(std::move(sprite));
        image->SetColor(engine::Color::White);
    }
};

/// A rounded plate without lip or shadow.
engine::SoftBox& Flat(RectTransform& rect, Color fill, float radius) {
    auto& box = rect.Owner().Add<engine::SoftBox>();
    box.SetColor(fill);
    box.SetRadius(radius);
    box.raycastTarget = false;
    return box;
}

/// The tomato "NEW" badge with its white rim, tilted.
void NewBadge(RectTransform& parent, float x, float y) {
    RectTransform& badge = Place(parent, "New", x, y, 124, 56);
    badge.GetTransform().SetLocalEulerAngles({0, 0, 8});
    auto& rim = Flat(badge, Color::White, 28);
    rim.SetShadow(colors::Shadow, 4);
    RectTransform& inner = Place(badge, "Inner", 5, 5, 114, 46);
    Flat(inner, colors::Tomato, 23);
    Label(Fill(inner, "Text"), "NEW", 29, Color::White);
}

/// Confetti scattered over the screen, always in the same places.
void Confetti(RectTransform& screen) {
    const std::array<Color, 7> palette{colors::Tomato,        colors::Sunflower, colors::Teal,         colors::Blue,
                                       Color::Hex("#FF8FB1"), Color::White,      Color::Hex("#6BD14B")};
    std::mt19937 random(21);
    const auto range = [&random](float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); };
    RectTransform& layer = Fill(screen, "Confetti");
    for (int i = 0; i < 70; ++i) {
        const float x = range(0.0f, 1060.0f);
        const float y = std::pow(range(0.0f, 1.0f), 1.5f) * 2300;
        const float s = range(16.0f, 32.0f);
        const bool strip = i % 3 != 0;
        RectTransform& bit = Place(layer, "Bit", x, y, s, strip ? s * 1.8f : s);
        bit.GetTransform().SetLocalEulerAngles({0, 0, range(0.0f, 180.0f)});
        Flat(bit, palette[static_cast<std::size_t>(i) % palette.size()], strip ? 6 : s / 2);
    }
}

/// The sunburst behind the badge: pale rays fanning out from its centre.
void Rays(RectTransform& screen, float cx, float cy) {
    RectTransform& centre = Place(screen, "Rays", cx, cy, 0, 0);
    for (int i = 0; i < 14; ++i) {
        RectTransform& ray = Place(centre, "Ray", -55, 0, 110, 900);
        ray.SetPivot({0.5f, 0});
        ray.SetAnchoredPosition({0, 0});
        ray.GetTransform().SetLocalEulerAngles({0, 0, 360.0f * static_cast<float>(i) / 14});
        // Bright at the badge, gone at the far end.
        auto& box = Flat(ray, Color::Hex("#FFD86B").WithAlpha(0), 0);
        box.SetBottomColor(Color::Hex("#FFD86B").WithAlpha(0.55f));
    }
}

/// One unlocked item: its picture on a tinted tile, its name and kind, and the "NEW" badge.
void BuildRewardTile(RectTransform& row, RewardRow& reward) {
    Plate(row, Color::White, 40, colors::RowLip);
    RectTransform& tile = Place(row, "Tile", 16, 16, 256, 256);
    reward._iconBG = Flat(tile, Color::Hex("#CDEEE4"), 28);
    RectTransform& icon = Centered(tile, "Icon", 128, 130, 214, 214);
    reward._icon = icon.Owner().Add<engine::Image>();
    reward._icon->SetPreserveAspect(true);
    reward._icon->raycastTarget = false;
    reward.picture = [](std::string_view name) { return ModelIcon(name); };
    reward._label = Label(Place(row, "Label", 0, 294, 288, 64), "", 48, colors::Ink);
    reward._type = Label(Place(row, "Type", 0, 358, 288, 48), "", 32, colors::Muted);
    NewBadge(row, -22, -18);
}

void BuildLevelUp(SceneObject& root) {
    RectTransform& screen = ScreenRoot(root);
    auto& ui = root.Add<LevelUpUI>();
    Veil(Fill(screen, "Veil"));
    // Everything over the veil pops in together when the screen is shown.
    RectTransform& body = Middle(screen, "Body");
    body.Owner().Add<engine::CanvasGroup>();
    body.Owner().Add<engine::Animation>().SetClip(ScreenClips::PanelOpen());
    Rays(body, 540, 740);
    Confetti(body);
    Outlined(Place(body, "Title", 0, 270, 1080, 170), "Level up!", 156, Color::White, colors::Tomato, 17, 14);

    // The badge: a sunflower rosette with two ribbon tails and the level on it.
    RectTransform& badge = Place(body, "Badge", 280, 490, 520, 520);
    for (int side = 0; side < 2; ++side) {
        RectTransform& tail = Place(badge, "Ribbon", side ? 280 : 110, 330, 130, 230);
        tail.GetTransform().SetLocalEulerAngles({0, 0, side ? 16.0f : -16.0f});
        Flat(tail, side ? Color::Hex("#D9433A") : colors::Tomato, 14);
    }
    Icon(Fill(badge, "Rosette"), "badge");
    ui._level = &Outlined(Place(badge, "Level", 0, 130, 520, 240), "", 230, Color::White, colors::WatchLip, 17, 10);

    RectTransform& card = Place(body, "Card", 48, 1200, 984, 600);
    auto& cardBox = card.Owner().Add<engine::SoftBox>();
    cardBox.SetColor(colors::Panel);
    cardBox.SetRadius(64);
    cardBox.SetLip(colors::PanelLip, 18);
    cardBox.SetShadow(colors::WindowShadow, 16);
    cardBox.raycastTarget = false;
    RectTransform& pill = Place(body, "Unlocked", 300, 1150, 480, 104);
    auto& pillBox = Flat(pill, colors::Teal, 40);
    pillBox.SetLip(colors::DeepTeal, 10);
    Label(Fill(pill, "Text"), "Unlocked", 56, Color::White);

    // Centred in the card: the grid shrinks to its columns around its middle.
    RectTransform& grid = Place(card, "Rewards", {0.5f, 1}, -456, 116, 912, 430);
    grid.SetPivot({0.5f, 1});
    grid.SetAnchoredPosition({0, -116});
    auto& layout = grid.Owner().Add<ItemsGridLayoutGroup>();
    layout.cellSize = {288, 430};
    layout.spacing = {24, 24};
    layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 3;
    layout.childAlignment = TextAnchor::UpperCenter;
    ui._layout = layout;
    // The template row lies outside the grid so that it never takes a cell.
    const auto rowRecipe = std::make_shared<const engine::Recipe>([](SceneObject& o) {
        auto& rt = o.Add<RectTransform>();
        rt.SetAnchors({0, 1}, {0, 1});
        rt.SetPivot({0, 1});
        rt.SetSizeDelta({288, 430});
        BuildRewardTile(rt, o.Add<RewardRow>());
    });
    ui._element = engine::BuildTree("RewardTemplate", rowRecipe, &card.GetTransform()).Get<RewardRow>();

    ui._okButton = TextButton(body, "OkButton", 280, 1920, 520, 148, buttons::Green, "", "OK", 76);
}

/// A figure of the summary: an icon tile, a caption over the number, and the up or down pill.
struct Stat {
    engine::Text* value = nullptr;
    engine::Image* arrow = nullptr;
    engine::SoftBox* pill = nullptr;
};
Stat StatRow(RectTransform& window, std::string name, float y, std::string_view icon, Color tint,
             std::string_view caption) {
    RectTransform& row = Place(window, std::move(name), 96, y, 888, 210);
    Plate(row, Color::White, 40, colors::RowLip);
    RectTransform& tile = Place(row, "Tile", 20, 20, 170, 170);
    Flat(tile, tint, 30);
    Icon(Centered(tile, "Icon", 85, 85, 122, 122), icon);
    Label(Place(row, "Caption", 220, 38, 400, 50), caption, 40, colors::Muted, TextAnchor::MiddleLeft);
    Stat stat;
    stat.value = &Label(Place(row, "Value", 220, 86, 400, 100), "", 84, colors::Ink, TextAnchor::MiddleLeft);
    RectTransform& pill = Place(row, "Trend", 660, 58, 200, 94);
    stat.pill = &Flat(pill, Color::Hex("#DDF5CC"), 47);
    RectTransform& arrow = Centered(pill, "Arrow", 100, 47, 60, 60);
    stat.arrow = &arrow.Owner().Add<engine::Image>();
    stat.arrow->SetPreserveAspect(true);
    stat.arrow->raycastTarget = false;
    return stat;
}

void BuildDayEnd(SceneObject& root) {
    RectTransform& screen = ScreenRoot(root);
    auto& ui = root.Add<DayEndUI>();
    const Window w = MakeWindow(screen, "End of day", 1360, colors::Plum, colors::Ink, 660, nullptr);
    // The day's closing fade already dims the shop under the summary; the veil only takes the touches.
    w.back->Owner().Get<engine::Image>()->SetColor(Color::Hex("#281A5C").WithAlpha(0));
    w.root->SetAnchoredPosition({0, (2340 - 1360) / 2.0f - 760});
    // Over the veil and under the window, about the middle of the screen whatever its shape.
    RectTransform& middle = Middle(screen, "Middle");
    middle.GetTransform().SetSiblingIndex(w.root->GetTransform().SiblingIndex());
    // Stars above the window.
    const std::array<std::array<float, 3>, 5> stars{
        {{110, 230, 44}, {300, 150, 28}, {780, 150, 36}, {990, 240, 30}, {600, 90, 22}}};
    for (const auto& s : stars)
        Icon(Centered(middle, "Star", s[0], s[1], s[2], s[2]), "star");
    // Three shoppers cheer behind the window's title, seen from the waist up, and pop in with it.
    RectTransform& cheering = Centered(middle, "Cheering", 540, 580, 700, 700);
    auto& people = cheering.Owner().Add<engine::Image>();
    people.raycastTarget = false;
    people.SetColor(Color::White.WithAlpha(0)); // clear until it has its picture
    cheering.Owner().Add<ModelPicture>().name = "shoppers_cheering";
    RectTransform& win = *w.root;
    for (const auto& child : win.Owner().Children()) {
        if (child->Name() == "TitlePlate") ui._dayEndText = child->GetInChildren<engine::Text>();
    }

    const Stat customers = StatRow(win, "Customers", 208, "people", Color::Hex("#DDE9FB"), "Customers");
    ui._customersAmount = *customers.value;
    ui._customersAmountArrow = *customers.arrow;
    ui._customersPill = *customers.pill;
    const Stat joy = StatRow(win, "Joy", 446, "face_happy", Color::Hex("#CDEEE4"), "Joy");
    ui._joyLevel = *joy.value;
    ui._joyLevelArrow = *joy.arrow;
    ui._joyPill = *joy.pill;
    ui.arrows = {LoadIcon("arrow_down", {60, 60}), LoadIcon("arrow_up", {60, 60})};

    RectTransform& revenue = Place(win, "Revenue", 96, 684, 888, 350);
    Plate(revenue, colors::Teal, 40, colors::DeepTeal);
    const std::array<std::array<float, 3>, 6> coins{
        {{120, 250, 130}, {200, 262, 120}, {160, 200, 130}, {250, 205, 110}, {110, 150, 120}, {200, 140, 120}}};
    for (const auto& c : coins)
        Icon(Centered(revenue, "Coin", c[0] + 30, c[1] - 20, c[2], c[2]), "coin");
    Label(Place(revenue, "Caption", 400, 60, 400, 70), "Revenue", 48, Color::White);
    // The takings come without their currency sign: it stands before them, the figure reading on
    // from it and shrinking to fit when the day was a big one.
    Outlined(Place(revenue, "Currency", 376, 130, 76, 150), "$", 120, colors::Sunflower, Color::Hex("#0F6468"), 12, 8);
    ui._revenue = &Outlined(Place(revenue, "Amount", 452, 130, 410, 150), "", 120, colors::Sunflower,
                            Color::Hex("#0F6468"), 12, 8);
    ui._revenue->SetAlignment(TextAnchor::MiddleLeft);
    ui._revenue->SetBestFit(true, 64, 120);

    ui._nextLevelButton =
        TextButton(win, "NextLevelButton", 210, 1120, 660, 148, buttons::Green, "", "Next day", type::MainButton);
}

} // namespace

engine::Template<LevelUpUI> LevelUpScreen() { return {"LevelUpUI", BuildLevelUp}; }
engine::Template<DayEndUI> DayEndScreen() { return {"DayEndUI", BuildDayEnd}; }

} // namespace content
