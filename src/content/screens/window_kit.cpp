/*
 * Assembles a veiled window and the labelled buttons that go on it. Later siblings are drawn over
 * earlier ones, so the order of calls in MakeWindow is also its layering: veil, window plate,
 * awning, title plate, close button. The opening clip sits on the window's root, a sibling of the
 * veil, so it plays on the window without the veil. TextButton puts an icon and a text in a
 * centred row and supplies the widths that the row needs.
 */
#include "content/screens/window_kit.h"

#include "content/screens/screen_kit.h"
#include "engine/animation/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/soft_box.h"
#include "engine/ui/text.h"
#include "game/screens/screen_clips.h"

namespace content::kit {

Window MakeWindow(RectTransform& screen, std::string_view title, float height, engine::Color stripe,
                  engine::Color titleFill, float titleWidth, engine::Button** close) {
    Window w;
    w.back = &Fill(screen, "Veil");
    Veil(*w.back);
    RectTransform& root = Place(screen, "Window", {0.5f, 0.5f}, -WindowWidth / 2, -height / 2, WindowWidth, height);
    root.SetPivot({0.5f, 0.5f});
    root.SetAnchoredPosition({0, 0});
    w.root = &root;
    root.Owner().Add<engine::CanvasGroup>();
    auto& player = root.Owner().Add<engine::Animation>();
    player.SetClip(ScreenClips::PanelOpen());

    // The plate starts 20 units down and is 20 shorter, so its bottom edge meets the window's
    // height. The awning covers its top and sticks out 16 units on either side.
    RectTransform& plate = Place(root, "Plate", 48, 20, 984, height - 20);
    auto& box = plate.Owner().Add<engine::SoftBox>();
    box.SetColor(colors::Panel);
    box.SetRadius(64);
    box.SetLip(colors::PanelLip, 18);
    box.SetShadow(colors::WindowShadow, 16);
    Awning(root, stripe, 0, 11);

    RectTransform& titlePlate = Place(root, "TitlePlate", 540 - titleWidth / 2, -58, titleWidth, 144);
    auto& tp = titlePlate.Owner().Add<engine::SoftBox>();
    tp.SetColor(colors::Panel);
    tp.SetRadius(52);
    tp.SetLip(colors::PanelLip, 10);
    tp.SetShadow(colors::Shadow, 10);
    tp.raycastTarget = false;
    RectTransform& inner = Place(titlePlate, "Inner", 10, 10, titleWidth - 20, 124);
    auto& ib = inner.Owner().Add<engine::SoftBox>();
    ib.SetColor(titleFill);
    ib.SetRadius(43);
    ib.raycastTarget = false;
    Label(Fill(inner, "Title"), title, type::Title, engine::Color::White);

    // Pass null for a window without a close button; otherwise the new button is handed back
    // through the pointer.
    if (close) {
        RectTransform& x = Place(root, "CloseButton", 932, -48, 112, 108);
        *close = &ButtonFace(x, buttons::Cream, 38);
        Icon(Centered(x, "Icon", 56, 54, 62, 62), "close");
    }
    return w;
}

engine::Button& TextButton(RectTransform& parent, std::string name, float x, float y, float w, float h,
                           const ButtonColors& colors, std::string_view icon, std::string_view text, float size) {
    RectTransform& rt = Place(parent, std::move(name), x, y, w, h);
    engine::Button& button = ButtonFace(rt, colors, 40);
    // The cream face is recognised by its lip colour alone, so any other set of colours with
    // PanelLip also gets dark words and no shadow. The parameter colors does not hide the
    // namespace in front of a double colon.
    const bool cream = colors.lip == colors::PanelLip;
    const engine::Color ink = cream ? colors::Ink : engine::Color::White;
    RectTransform& row = Fill(rt, "Content");
    RowLayout(row, TextAnchor::MiddleCenter, 16, false);
    if (!icon.empty()) {
        RectTransform& i = Place(row, "Icon", 0, 0, size * 1.3f, size * 1.3f);
        auto& fixed = i.Owner().Add<engine::LayoutElement>();
        // The row sets each child's width from its preferred width, so the icon states its own:
        // 67.6 for a text size of 52.
        fixed.preferredWidth = size * 1.3f;
        Icon(i, icon);
    }
    // On a coloured face the words stand on a shadow of the lip's colour, 4 units below them.
    RectTransform& words = Place(row, "Text", 0, 0, 10, h);
    if (!cream) {
        RectTransform& shadow = Fill(words, "Shadow");
        shadow.SetAnchoredPosition({0, -4});
        Label(shadow, text, size, colors.lip);
    }
    engine::Text& label = Label(Fill(words, "Face"), text, size, ink);
    // The texts are children of this rect, so it must be told their width, which replaces the 10
    // given above. It is measured once, so code that changes the text later must set it again.
    words.Owner().Add<engine::LayoutElement>().preferredWidth = label.PreferredWidth();
    return button;
}

} // namespace content::kit
