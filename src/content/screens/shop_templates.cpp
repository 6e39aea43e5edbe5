/*
 * Builds the shop screen in code: a veil, a window with three tabs, and one scrolling page behind
 * each tab. The builders create objects, place them by fixed coordinates and store references to
 * them in the fields of ShopUI, the pages and the rows, which work with those parts afterwards. No
 * row is made while the window is built; each page gets a row template and the column its rows
 * belong in. Parts that depend on data, such as pictures, badges, the lock and the "Watch" group,
 * are built in advance and start hidden.
 */
#include "content/screens/model_icons.h"
#include "content/screens/screen_kit.h"
#include "content/screens/screen_templates.h"
#include "engine/animation/animation.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/soft_box.h"
#include "engine/ui/text.h"
#include "game/feedback/ui_button_sound.h"
#include "game/screens/buy_products_ui.h"
#include "game/screens/buy_sheves_ui.h"
#include "game/screens/buy_shop_ui.h"
#include "game/screens/screen_clips.h"
#include "game/screens/shop_list_element.h"
#include "game/screens/shop_ui.h"

#include <string>
#include <utility>
#include <vector>

namespace content {

namespace {

/// The window hangs 300 below the top edge, under the wallet, and is 1930 tall.
constexpr float WindowTop = 300;
constexpr float WindowHeight = 1930;
/// The pages fill the window below the tabs; the rows stand 36 in from the plate's sides.
constexpr float PageTop = 356;
// Used for both the row's own size and its preferred height, since the page's column takes child
// heights from the layout element.
constexpr float RowHeight = 200;

const Color Locked = Color::Hex("#F1E4CE");
const Color TabIdle = Color::Hex("#F1E1C4");
const Color TabInk = Color::Hex("#7A6875");
const Color LockInk = Color::Hex("#6F5E6B");
const Color LockPlate = Color::Hex("#E4D3B8");
const Color CountPill = Color::Hex("#CDEEE4");
// The three colours are the top, bottom and lip of a button face, in that order.
const ShopButtonLook Grey{Color::Hex("#B3A9B3"), Color::Hex("#A399A5"), Color::Hex("#7F7484")};
const ShopButtonLook Green{colors::ConfirmTop, colors::Confirm, colors::ConfirmLip};
const ShopButtonLook Orange{colors::WatchTop, colors::Watch, colors::WatchLip};

/// The flat pictures of the rows (icons), read once a run and shared.
std::optional<engine::Sprite> FlatIcon(std::string_view name) {
    // The vector lives in a function static, so the pointer stays valid for the whole process. The
    // end-of-run hook is registered once, on the first call, and empties the vector to let go of
    // the sprites.
    static auto* cache = [] {
        static std::vector<std::pair<std::string, std::optional<engine::Sprite>>> icons;
        engine::Application::AtEnd([] { icons.clear(); });
        return &icons;
    }();
    for (const auto& [known, sprite] : *cache) {
        if (known == name) return sprite;
    }
    std::optional<engine::Sprite> sprite = LoadIcon(name, {96, 96});
    // A failed load is stored too, as an empty optional, so a missing icon is looked up only once.
    // The name is copied because the view may not outlive the call.
    cache->emplace_back(std::string(name), sprite);
    return sprite;
}

/// The rows' pictures: the models for products, units and coins, the icons for the rest.
ShopRowArt RowArt() {
    ShopRowArt art;
    // A model wins over an icon. Only "coin" falls back to a flat picture; any other name without
    // a model gives an empty optional.
    art.picture = [](std::string_view name) -> std::optional<engine::Sprite> {
        if (auto model = ModelIcon(name)) return model;
        if (name == "coin") return FlatIcon(name);
        return std::nullopt;
    };
    // Names are matched exactly, and an unknown one gets the same mint as the count pill.
    art.tile = [](std::string_view name) {
        if (name == "fruits") return Color::Hex("#FFE6BC");
        if (name == "staple") return Color::Hex("#FFDFD6");
        if (name == "freezer") return Color::Hex("#DDE9FB");
        if (name == "sunflower") return Color::Hex("#FFEBB8");
        if (name == "plum") return Color::Hex("#E8DDF8");
        return Color::Hex("#CDEEE4");
    };
    return art;
}

/// An image for a picture the row is given later; hidden until it has one.
engine::Image& PictureSlot(RectTransform& rect) {
    auto& image = rect.Owner().Add<engine::Image>();
    image.raycastTarget = false;
    image.SetPreserveAspect(true);
    // The whole object is switched off, not just the image, so setting a sprite is not enough: the
    // object has to be activated as well.
    rect.Owner().SetActive(false);
    return image;
}

engine::Text& Words(RectTransform& parent, std::string name, float width, float height, float size, Color color) {
    RectTransform& rt = Place(parent, std::move(name), 0, 0, width, height);
    return Label(rt, "", size, color, TextAnchor::MiddleLeft);
}

/// A small tilted badge over a row, like the "new" one.
engine::Graphic& OfferBadge(RectTransform& row, std::string name, float x, std::string_view text, Color fill) {
    // The negative y lifts the badge 16 above the row's top edge. The radius of 28 is half the
    // height, which makes the ends round.
    RectTransform& badge = Place(row, std::move(name), x, -16, 190, 56);
    badge.GetTransform().SetLocalEulerAngles({0, 0, -6});
    auto& box = badge.Owner().Add<engine::SoftBox>();
    box.SetColor(fill);
    box.SetRadius(28);
    box.SetLip(engine::Color::White, 5);
    box.raycastTarget = false;
    Label(Fill(badge, "Text"), text, 29, engine::Color::White);
    badge.Owner().SetActive(false);
    return box;
}

/// One row: picture tile, name, a line below (kind, count pill, description, amount), the buy
/// button on the right with a price or "Watch", and the lock plate that takes its place.
void BuildRow(SceneObject& root, bool offers) {
    auto& rt = root.Add<RectTransform>();
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetPivot({0, 1});
    // The width is the page's 984 less the column's padding of 36 on either side, which gives 912.
    rt.SetSizeDelta({912, RowHeight});
    root.Add<engine::LayoutElement>().preferredHeight = RowHeight;
    auto& row = root.Add<ShopListElement>();
    row.art = RowArt();
    // Order matters in both lists: the locked or grey look is at index 0 and the normal one at
    // index 1.
    row.bgColors = {Locked, engine::Color::White};
    row.buySprites = {Grey, offers ? Orange : Green};

    RectTransform& plate = Place(rt, "Plate", 0, 0, 912, RowHeight - 4);
    row._bg = Plate(plate, engine::Color::White, 40, colors::RowLip);

    RectTransform& tile = Place(rt, "Tile", 18, 18, 160, 160);
    auto& tileBox = tile.Owner().Add<engine::SoftBox>();
    tileBox.SetRadius(30);
    tileBox.raycastTarget = false;
    row._iconBG = tileBox;
    // The centre of the 160 tile is at 80, 80, and a 148 picture leaves a margin of 6 all round.
    row._icon = PictureSlot(Centered(tile, "Icon", 80, 80, 148, 148));

    // Long names shrink to stay clear of the button and the lock plate.
    row._label = Label(Place(rt, "Label", 206, 36, 336, 64), "", type::Label, colors::Ink, TextAnchor::MiddleLeft);
    // The label ends at 206 + 336 = 542, which is 10 short of the lock plate at 552.
    row._label->SetBestFit(true, 38, type::Label);
    // The pieces of this line are placed by its layout group in the order they are created, so
    // their own x and y stay 0. Pieces without text state a preferred width for the group to use.
    RectTransform& line = Place(rt, "Line", 206, 108, 400, 50);
    RowLayout(line, TextAnchor::MiddleLeft, 16, true);
    row._type = Words(line, "Type", 10, 50, 33, colors::Muted);
    RectTransform& pill = Place(line, "CountBg", 0, 0, 92, 50);
    pill.Owner().Add<engine::LayoutElement>().preferredWidth = 92;
    auto& pillBox = pill.Owner().Add<engine::SoftBox>();
    pillBox.SetColor(CountPill);
    pillBox.SetRadius(25);
    pillBox.raycastTarget = false;
    row._countBg = pillBox;
    row._countText = Label(Fill(pill, "Count"), "", 31, colors::DeepTeal);
    RectTransform& coin = Place(line, "CountIcon", 0, 0, 42, 42);
    coin.Owner().Add<engine::LayoutElement>().preferredWidth = 42;
    row._countIcon = PictureSlot(coin);
    row._countLabel = Words(line, "CountLabel", 10, 50, 36, colors::DeepTeal);
    row._countLabel->Owner().SetActive(false);
    row._descriptionLabel = Words(line, "Description", 10, 50, 33, colors::Muted);
    row._descriptionLabel->Owner().SetActive(false);
    RectTransform& rule = Place(line, "Rule", 0, 0, 120, 6);
    rule.Owner().Add<engine::LayoutElement>().preferredWidth = 120;
    auto& ruleImage = rule.Owner().Add<engine::Image>();
    ruleImage.SetColor(Locked);
    ruleImage.raycastTarget = false;
    row._line = ruleImage;
    rule.Owner().SetActive(false);

    RectTransform& buy = Place(rt, "BuyButton", 628, 42, 260, 104);
    // The face starts green in offer rows too; their orange look is only in buySprites.
    engine::Button& button = ButtonFace(buy, {Green.top, Green.bottom, Green.lip}, 36);
    // The grey face says "cannot buy"; the disabled tint would only wash it out.
    button.disabledTint = engine::Color::White;
    row._buyButton = button;
    // ButtonFace puts the SoftBox on this object, so the lookup has to come after it.
    row._buyFace = buy.Owner().Get<engine::SoftBox>();
    row._price = Label(Centered(buy, "Price", 130, 50, 250, 70), "", type::Price, engine::Color::White);
    // Shares the button with the price, so it starts hidden. Its centre is right of the middle to
    // leave room for the play icon: the words begin at 158 - 75 = 83 and the icon at 83 - 70 = 13.
    RectTransform& watch = Centered(buy, "Watch", 158, 50, 150, 70);
    row._watchAdLabel = Label(watch, "Watch", 44, engine::Color::White, TextAnchor::MiddleLeft);
    Icon(Place(watch, "Play", -70, 6, 58, 58), "play");
    watch.Owner().SetActive(false);

    // The plate spans the button's width (552 to 892 against 628 to 888) but not its height (56 to
    // 144 against 42 to 146), and it takes no touches. The button therefore has to be hidden while
    // the lock is shown.
    RectTransform& lock = Place(rt, "Lock", 552, 56, 340, 88);
    auto& lockBox = lock.Owner().Add<engine::SoftBox>();
    lockBox.SetColor(LockPlate);
    lockBox.SetRadius(44);
    lockBox.raycastTarget = false;
    Icon(Place(lock, "Icon", 30, 20, 48, 48), "lock");
    row._levelToUnlock = Label(Place(lock, "Text", 88, 0, 240, 88), "", 33, LockInk, TextAnchor::MiddleLeft);
    row._lockPlate = &lock.Owner();
    lock.Owner().SetActive(false);

    // Plain rows leave these two fields at their defaults, so code shared by both kinds of row
    // must allow for that. Both badges take the same spot, so only one can be read at a time.
    if (offers) {
        row._bestOffer = OfferBadge(rt, "BestOffer", 690, "BEST", colors::Plum);
        row._mustHave = OfferBadge(rt, "MustHave", 690, "MUST", colors::Teal);
    }
    row._newLabel = NewBadge(rt, -14, -14, -8);
}

engine::Template<ShopListElement> RowTemplate() {
    return {"ShopRow", [](SceneObject& root) { BuildRow(root, false); }};
}

engine::Template<ShopListElement> OfferRowTemplate() {
    return {"ShopOfferRow", [](SceneObject& root) { BuildRow(root, true); }};
}

/// A tab: a hit area with a raised teal look while its page is shown and a flat one otherwise.
ShopUI::TabLook Tab(RectTransform& window, std::string name, float x, std::string_view icon, std::string_view text) {
    // A tab ends at 186 + 150 = 336, which is 20 above the pages.
    RectTransform& rt = Place(window, std::move(name), x, 186, 292, 150);
    ShopUI::TabLook look;
    // The button sits on the parent of both looks, whose boxes ignore touches, so the tab can be
    // tapped whichever look is active.
    look.button = HitArea(rt);

    RectTransform& idle = Fill(rt, "Idle");
    RectTransform& flat = Place(idle, "Plate", 0, 8, 292, 142);
    auto& flatBox = flat.Owner().Add<engine::SoftBox>();
    flatBox.SetColor(TabIdle);
    flatBox.SetRadius(40);
    flatBox.raycastTarget = false;
    Icon(Centered(idle, "Icon", 146, 60, 78, 78), icon);
    Label(Centered(idle, "Text", 146, 124, 292, 50), text, 38, TabInk);
    look.idle = &idle.Owner();

    // The raised look sits 8 higher than the flat one: the icon at 52 against 60, the text at 116
    // against 124. Change such offsets in pairs.
    RectTransform& selected = Fill(rt, "Selected");
    RectTransform& face = Place(selected, "Face", 0, 0, 292, 138);
    auto& faceBox = face.Owner().Add<engine::SoftBox>();
    faceBox.SetColor(colors::TealTop);
    faceBox.SetBottomColor(colors::Teal);
    faceBox.SetRadius(40);
    faceBox.SetLip(colors::DeepTeal, 12);
    faceBox.SetShadow(colors::Shadow, 8);
    faceBox.raycastTarget = false;
    Icon(Centered(selected, "Icon", 146, 52, 78, 78), icon);
    Label(Centered(selected, "Text", 146, 116, 292, 50), text, 38, engine::Color::White);
    look.selected = &selected.Owner();
    // Every tab is built flat, so the raised look has to be switched on for the page being shown.
    selected.Owner().SetActive(false);
    return look;
}

/// A page: a scrolling column of rows below the tabs, clipped to the window.
template <class Page> Page& MakePage(RectTransform& window, std::string name, engine::Template<ShopListElement> row) {
    // The height is 1930 - 356 - 30 = 1544, and x and width match the window's plate.
    RectTransform& rt = Place(window, std::move(name), 48, PageTop, 984, WindowHeight - PageTop - 30);
    // The page takes the touches that fall between its rows, so they scroll and never reach the veil.
    auto& hit = rt.Owner().Add<engine::Image>();
    hit.SetColor(engine::Color::White.WithAlpha(0));
    rt.Owner().Add<engine::RectMask>();
    // The height starts at 0 and follows the rows through the size fitter. Six rows need 72 of
    // padding + 1200 + 100 of spacing = 1372 and fit in 1544; seven need 1592 and scroll.
    RectTransform& content = Place(rt, "Content", 0, 0, 984, 0);
    auto& column = content.Owner().Add<engine::VerticalLayoutGroup>();
    column.padding = {36, 36, 32, 40};
    column.spacing = 20;
    column.childControlWidth = true;
    column.childControlHeight = true;
    column.childForceExpandWidth = true;
    // Without this a few rows would be stretched to share spare height instead of keeping their
    // 200.
    column.childForceExpandHeight = false;
    content.Owner().Add<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::Fit::PreferredSize;
    auto& scroll = rt.Owner().Add<engine::ScrollRect>();
    scroll.content = content;
    scroll.viewport = rt;
    scroll.horizontal = false;
    // Any type used as Page must have the _rowTemplate and _content fields set below.
    auto& page = rt.Owner().Add<Page>();
    page._rowTemplate = std::move(row);
    page._content = content;
    return page;
}

void BuildShop(SceneObject& root) {
    RectTransform& screen = ScreenRoot(root);
    auto& ui = root.Add<ShopUI>();

    RectTransform& back = Fill(screen, "Veil");
    Veil(back);
    ui._bgButton = back.Owner().Add<engine::Button>();
    back.Owner().Add<UIButtonSound>();
    // Only the veil's tap is connected here; the close button is just handed over in
    // _closeButtons.
    ui._bgButton->onClick.Add({&ui, &ShopUI::Close});

    RectTransform& window = Place(screen, "Window", {0.5f, 1}, -540, WindowTop, 1080, WindowHeight);
    // Moving the pivot to the centre changes what the anchored position measures, so the position
    // is set again: -300 - 965 = -1265 is the window's middle. Without that the window would
    // shift.
    window.SetPivot({0.5f, 0.5f});
    window.SetAnchoredPosition({0, -WindowTop - WindowHeight / 2});
    window.Owner().Add<engine::CanvasGroup>();
    window.Owner().Add<engine::Animation>().SetClip(ScreenClips::PanelOpen());

    RectTransform& plate = Place(window, "Plate", 48, 20, 984, WindowHeight - 20);
    auto& box = plate.Owner().Add<engine::SoftBox>();
    box.SetColor(colors::Panel);
    box.SetRadius(64);
    box.SetLip(colors::PanelLip, 18);
    box.SetShadow(colors::WindowShadow, 16);
    Awning(window, colors::Tomato, 0, 11);

    RectTransform& titlePlate = Place(window, "TitlePlate", 340, -58, 400, 144);
    Plate(titlePlate, colors::Panel, 52, colors::PanelLip, 10);
    RectTransform& inner = Place(titlePlate, "Inner", 10, 10, 380, 124);
    auto& innerBox = inner.Owner().Add<engine::SoftBox>();
    innerBox.SetColor(colors::DeepTeal);
    innerBox.SetRadius(43);
    innerBox.raycastTarget = false;
    Label(Fill(inner, "Title"), "Shop", type::Title, engine::Color::White);

    RectTransform& close = Place(window, "CloseButton", 932, -48, 112, 108);
    ui._closeButtons.emplace_back(&ButtonFace(close, buttons::Cream, 38));
    Icon(Centered(close, "Icon", 56, 54, 62, 62), "close");

    // The container has the window's origin and size, so the tabs' coordinates can be read as
    // window coordinates.
    RectTransform& tabs = Place(window, "Tabs", 0, 0, 1080, WindowHeight);
    ui._buttonsContainer = tabs;
    // The indices below rely on this order. The tabs are 310 apart, which leaves gaps of 18 and
    // equal margins of 84 at both ends.
    ui._tabLooks = {Tab(tabs, "GroceriesTab", 84, "basket", "Groceries"),
                    Tab(tabs, "EquipmentTab", 394, "shelf", "Equipment"), Tab(tabs, "StoreTab", 704, "gift", "Store")};
    ui._groceriesButton = ui._tabLooks[0].button;
    ui._equipmentButton = ui._tabLooks[1].button;
    ui._shopButton = ui._tabLooks[2].button;

    ui._groceries = MakePage<BuyProductsUI>(window, "Groceries", RowTemplate()).Owner().Get<RectTransform>();
    ui._equipment = MakePage<BuyShevesUI>(window, "Equipment", RowTemplate()).Owner().Get<RectTransform>();
    ui._shop = MakePage<BuyShopUI>(window, "Store", OfferRowTemplate()).Owner().Get<RectTransform>();
    // Groceries stays active as the first page; the other two wait hidden.
    ui._equipment->Owner().SetActive(false);
    ui._shop->Owner().SetActive(false);
}

} // namespace

engine::Template<ShopUI> ShopScreen() { return {"ShopUI", BuildShop}; }

} // namespace content
