/*
 * Builds the debug screen as one object tree and hands its parts to the DebugUI component on the
 * root. BuildDebug lays out the button panel, then passes that component to FrameRateField,
 * Console, LevelPicker and Overlay, which each store references to what they create in its fields.
 * The three tool plates share one spot below the panel and start inactive. Positions without an
 * explicit anchor count from the parent's top left corner, with y growing downwards.
 */
#include "content/screens/screen_kit.h"
#include "content/screens/screen_templates.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/soft_box.h"
#include "engine/ui/text.h"
#include "game/debug/debug_ui.h"
#include "game/debug/debug_ui_label.h"
#include "game/debug/fps_debug_ui.h"
#include "game/debug/levels_ui.h"
#include "game/effects/ui_line_renderer.h"

namespace content {

namespace {

constexpr float PanelX = 40;
constexpr float PanelWidth = 1000;
constexpr float PanelTop = 250; ///< Below the HUD's top row.
constexpr float Gap = 24;
// Three columns and two gaps fill the panel between its 40-unit margins: (1000 - 80 - 48) / 3 is
// about 290.7, so the third column starts at 669.3 and ends at 960.
constexpr float ButtonWidth = (PanelWidth - 2 * 40 - 2 * Gap) / 3;
constexpr float ButtonHeight = 112;
constexpr float LineHeight = 64;         ///< One console line; its text takes the upper half.
// The panel is 650 tall, so the plates start 30 units below it, at 930. That height is a literal
// in BuildDebug; a taller panel needs a larger offset here.
constexpr float SubTop = PanelTop + 680; ///< Where the console, the picker and the overlay sit.
constexpr float SubHeight = 1100;

/// A switch of the panel: a cream face whose colour the panel turns green while its feature is on.
engine::Button& Switch(RectTransform& parent, std::string name, int column, int row, std::string_view text) {
    // Column 1, row 1 lands at x 354.7, y 266. The buttons that don't come from here (coins,
    // update, wipe, frame rate) repeat this formula by hand, so a change to the 40 or the 130 has
    // to be made there too.
    RectTransform& rt = Place(parent, std::move(name), 40 + static_cast<float>(column) * (ButtonWidth + Gap),
                              130 + static_cast<float>(row) * (ButtonHeight + Gap), ButtonWidth, ButtonHeight);
    auto& face = rt.Owner().Add<engine::SoftBox>();
    face.SetRadius(36);
    face.SetLip(colors::PanelLip, 10);
    face.SetShadow(colors::Shadow, 6);
    auto& button = rt.Owner().Add<engine::Button>();
    button.targetGraphic = &face;
    Label(Fill(rt, "Text"), text, type::Body, colors::Ink);
    return button;
}

/// A plate below the buttons that holds one of the tools.
RectTransform& ToolPlate(RectTransform& screen, std::string name, std::string_view title, float height = SubHeight) {
    // The plate is returned active. Each caller fills it and deactivates it as its last step.
    RectTransform& plate = Place(screen, std::move(name), PanelX, SubTop, PanelWidth, height);
    Plate(plate, colors::Panel, 48, colors::PanelLip, 14);
    Label(Place(plate, "Title", 40, 18, 600, 64), title, type::Label, colors::DeepTeal, TextAnchor::MiddleLeft);
    return plate;
}

/// One console line: a tap on it opens the whole message.
void BuildLine(SceneObject& root) {
    auto& rt = root.Add<RectTransform>();
    rt.SetSizeDelta({PanelWidth - 80, LineHeight});
    auto& hit = root.Add<engine::Image>();
    // Fully transparent, so it draws nothing, yet it gives the button a surface to hit over the
    // whole line, including the lower half that holds no text.
    hit.SetColor(engine::Color::White.WithAlpha(0));
    auto& label = root.Add<DebugUILabel>();
    label._button = root.Add<engine::Button>();
    // A scale of 1 keeps the line at its size while it is pressed.
    label._button->pressScale = 1;
    RectTransform& text = Place(rt, "Text", 8, 0, PanelWidth - 96, LineHeight / 2);
    label.Rect = text;
    label._charsCount = 40;
    label._textMesh = Label(text, "", type::Caption, colors::Ink, TextAnchor::MiddleLeft);
    auto& fixed = root.Add<engine::LayoutElement>();
    // The list's layout group controls the height of its children, so the size set above is not
    // enough: the row height has to be offered as a preferred height.
    fixed.preferredHeight = LineHeight;
}

// Fills one plate with two views: the scrolling list and, created later so that it draws on top,
// the detail view of a single message.
void Console(RectTransform& screen, DebugUI& ui) {
    RectTransform& plate = ToolPlate(screen, "Console", "Console");
    ui._logUI = &plate.Owner();
    // The view is 960 units high, which is room for 15 lines of 64.
    RectTransform& view = Place(plate, "Viewport", 40, 100, PanelWidth - 80, SubHeight - 140);
    view.Owner().Add<engine::RectMask>();
    auto& back = view.Owner().Add<engine::SoftBox>();
    back.SetColor(engine::Color::White);
    back.SetRadius(28);
    auto& scroll = view.Owner().Add<engine::ScrollRect>();
    // A clamped or elastic mode would pull the content back inside the viewport, against its
    // resting place below the bottom edge.
    scroll.movement = engine::ScrollRect::Movement::Unrestricted;
    // The content hangs from the viewport's bottom edge: each line moves it up by its height, so
    // the newest line is always the lowest one in view.
    RectTransform& content = engine::CreateUiObject("Content", &view.GetTransform());
    content.SetAnchors({0, 0}, {1, 0});
    // With the pivot on the top edge, the content grows downwards as its fitter makes it taller.
    // Three lines make it 192 high, and it has to stand at y 192 for all of them to show.
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    content.SetAnchoredPosition({0, 0});
    auto& layout = content.Owner().Add<engine::VerticalLayoutGroup>();
    layout.childControlHeight = true;
    layout.childForceExpandHeight = false;
    layout.padding.left = 16;
    auto& fitter = content.Owner().Add<engine::ContentSizeFitter>();
    fitter.verticalFit = engine::ContentSizeFitter::Fit::PreferredSize;
    scroll.content = content;
    ui._scrollView = content;
    // This is a live line inside the content, not just a template, so it takes part in the layout
    // like any other row.
    ui.LabelObject = engine::Template<DebugUILabel>("Line", BuildLine).Instantiate(&content.GetTransform());

    // The detail view covers the console; a tap anywhere on it closes it.
    RectTransform& detail = Place(plate, "Detail", 24, 24, PanelWidth - 48, SubHeight - 48);
    auto& face = detail.Owner().Add<engine::SoftBox>();
    face.SetColor(engine::Color::White);
    face.SetRadius(36);
    face.SetLip(colors::RowLip, 10);
    detail.Owner().Add<engine::Button>().pressScale = 1;
    ui._detailDebugUI = &detail.Owner();
    // The area ends at 950 within the 1052-high detail view, which leaves the hint its place at
    // 970.
    RectTransform& area = Place(detail, "Area", 40, 40, PanelWidth - 128, SubHeight - 190);
    area.Owner().Add<engine::RectMask>();
    // The height of 10 is only a starting value. The fitter below replaces it with the height of
    // the wrapped text, and the mask cuts off what goes beyond the area's 910 units.
    RectTransform& body = Place(area, "Body", 0, 0, PanelWidth - 128, 10);
    auto& text = Label(body, "", type::Body, colors::Ink, TextAnchor::UpperLeft);
    text.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
    body.Owner().Add<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::Fit::PreferredSize;
    ui._detailDebugScrollView = body;
    // After the message, which must be the first text below the view.
    Label(Place(detail, "Hint", 40, SubHeight - 130, PanelWidth - 128, 50), "Tap to close", type::Caption,
          colors::Muted, TextAnchor::MiddleRight);
    // Hidden separately from the plate, so that activating the plate alone brings up the list
    // without the detail view over it.
    detail.Owner().SetActive(false);
    plate.Owner().SetActive(false);
}

/// A numbered level button.
void BuildLevelButton(SceneObject& root) {
    auto& rt = root.Add<RectTransform>();
    // Matches the grid's cell size in LevelPicker. The grid sizes its children itself, so inside
    // it the cell size is the one that counts.
    rt.SetSizeDelta({150, 130});
    auto& face = root.Add<engine::SoftBox>();
    face.SetColor(colors::TealTop);
    face.SetBottomColor(colors::Teal);
    face.SetRadius(36);
    face.SetLip(colors::DeepTeal, 10);
    face.SetShadow(colors::Shadow, 6);
    root.Add<engine::Button>().targetGraphic = &face;
    Label(Fill(rt, "Number"), "1", type::Label, engine::Color::White);
}

void LevelPicker(RectTransform& screen, DebugUI& ui) {
    RectTransform& plate = ToolPlate(screen, "Levels", "Start a day", 470);
    auto& picker = plate.Owner().Add<LevelsUI>();
    RectTransform& grid = Place(plate, "Grid", 40, 110, PanelWidth - 80, 320);
    auto& layout = grid.Owner().Add<engine::GridLayoutGroup>();
    layout.cellSize = {150, 130};
    layout.spacing = {Gap, Gap};
    layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Five cells of 150 and four gaps of 24 take 846 of the grid's 920 units, and two rows take
    // 284 of its 320. A third row would need 438 and run past the foot of the 470-high plate.
    layout.constraintCount = 5;
    picker._originalButton =
        engine::Template<engine::Button>("Level", BuildLevelButton).Instantiate(&grid.GetTransform());
    ui._configLevelsUI = &plate.Owner();
    plate.Owner().SetActive(false);
}

/// One measured quantity: its text and its graph in one colour.
void Meter(RectTransform& plate, std::string name, float y, engine::Color color, std::string_view text,
           engine::Ref<engine::Text>& label, engine::Ref<UILineRenderer>& line) {
    // Overlay places these rows 270 apart, which leaves 20 units between them. The label and line
    // parameters refer to the caller's own fields, so each call fills in two references of
    // FPSDebugUI.
    RectTransform& row = Place(plate, std::move(name), 40, y, PanelWidth - 80, 250);
    Plate(row, engine::Color::White, 32, colors::RowLip, 8);
    label = Label(Place(row, "Text", 32, 12, 880, 60), text, type::Body, colors::Ink, TextAnchor::MiddleLeft);
    RectTransform& graph = Place(row, "Graph", 32, 84, PanelWidth - 144, 140);
    auto& back = graph.Owner().Add<engine::SoftBox>();
    back.SetColor(colors::Panel);
    back.SetRadius(20);
    back.raycastTarget = false;
    // The first values of a history lie far below the rest; the graph shows only its box.
    graph.Owner().Add<engine::RectMask>();
    RectTransform& area = Fill(graph, "Line");
    // The inset leaves room for the stroke: at the very edge of the area, half of its 5 units
    // falls outside and would otherwise be cut by the mask.
    area.Stretch({12, 12}, {-12, -12});
    auto& renderer = area.Owner().Add<UILineRenderer>();
    renderer._gridSize = {2, 2};
    renderer._thickness = 5;
    renderer.SetColor(color);
    line = renderer;
}

void Overlay(RectTransform& screen, DebugUI& ui) {
    RectTransform& plate = ToolPlate(screen, "FrameTime", "Frame time");
    auto& fps = plate.Owner().Add<FPSDebugUI>();
    // Three colour keys and no alpha keys; a position of 0.25 gives an even mix of the first two
    // colours.
    fps._colorGradient = engine::Gradient({{colors::Tomato, 0}, {colors::Watch, 0.5f}, {colors::Confirm, 1}}, {});
    // The slots go by number, not by place, so {1} may stand before {0}. The colour tag closes
    // right after the fps value, so {4} tints that part alone and the rest stays in ink.
    Meter(plate, "Fps", 100, colors::Confirm, "<color=#{4}>{1} fps</color>   average {0}   min {2}   max {3}",
          fps._fpsText, fps._fpsLine);
    Meter(plate, "Cpu", 370, colors::Blue, "Main loop {0} ms", fps._cpuText, fps._cpuLine);
    Meter(plate, "Gpu", 640, colors::Plum, "Drawing {0} ms", fps._gpuText, fps._gpuLine);
    fps._memoryText =
        Label(Place(plate, "Memory", 40, 908, PanelWidth - 80, 50), "Memory {0} MB in use, {1} MB held, {2} MB free",
              type::Caption, colors::Ink, TextAnchor::MiddleLeft);
    fps._consoleText = Label(Place(plate, "LastLog", 40, 960, PanelWidth - 80, 50), "", type::Caption, colors::Muted,
                             TextAnchor::MiddleLeft);
    fps._consoleText->SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
    // Wrapping together with truncation keeps a long message inside its 50-unit box, where it
    // would otherwise spill down the plate.
    fps._consoleText->SetVerticalOverflow(engine::Text::VerticalOverflow::Truncate);
    ui._fpsUI = &plate.Owner();
    plate.Owner().SetActive(false);
}

/// The target-frame-rate field and its button.
void FrameRateField(RectTransform& panel, DebugUI& ui) {
    const float x = 40 + 2 * (ButtonWidth + Gap);
    const float y = 130 + 2 * (ButtonHeight + Gap);
    // Field and button share the third cell of the third row, at x 669.3, y 402. The field takes
    // 160.7, a gap 16 and the button 114, which add up to one ButtonWidth.
    RectTransform& box = Place(panel, "TargetFps", x, y, ButtonWidth - 130, ButtonHeight);
    auto& face = box.Owner().Add<engine::SoftBox>();
    face.SetColor(engine::Color::White);
    face.SetRadius(30);
    face.SetLip(colors::RowLip, 8);
    auto& field = box.Owner().Add<engine::InputField>();
    field.targetGraphic = &face;
    field.textComponent = Label(Place(box, "Text", 24, 0, ButtonWidth - 178, ButtonHeight), "60", type::Label,
                                colors::Ink, TextAnchor::MiddleLeft);
    RectTransform& caret = Place(box, "Caret", 0, 0, 4, 56);
    auto& caretBox = caret.Owner().Add<engine::SoftBox>();
    caretBox.SetColor(colors::Ink);
    caretBox.SetRadius(2);
    caretBox.raycastTarget = false;
    field.caret = caretBox;
    ui._targetFpsField = field;

    RectTransform& set = Place(panel, "SetFps", x + ButtonWidth - 114, y, 114, ButtonHeight);
    ui._targetFpsButton = ButtonFace(set, buttons::Teal, 36);
    Label(Fill(set, "Text"), "fps", type::Body, engine::Color::White);
}

void BuildDebug(SceneObject& root) {
    auto& screen = root.Add<RectTransform>();
    screen.SetAnchors({0, 0}, {1, 1});
    screen.Stretch();
    // Added before any child is built, because the code below writes each reference straight into
    // this component.
    auto& ui = root.Add<DebugUI>();
    ui._defaultButtonColor = engine::Color::White;
    ui._activeButtonColor = colors::ConfirmTop;
    ui._logColor = colors::Ink;
    ui._warningColor = colors::WatchLip;
    ui._errorColor = colors::TomatoLip;

    // The third row of buttons ends at 514 and the storage line runs from 558 - 10 = 548 to 608,
    // so 42 units stay free at the foot.
    RectTransform& panel = Place(screen, "Panel", PanelX, PanelTop, PanelWidth, 650);
    auto& plate = panel.Owner().Add<engine::SoftBox>();
    plate.SetColor(colors::Panel);
    plate.SetRadius(56);
    plate.SetLip(colors::PanelLip, 16);
    plate.SetShadow(colors::WindowShadow, 14);
    // 170 is half the width, which centres the plate. It rises 48 units above the panel and
    // reaches 72 into it, clear of the first row at 130.
    RectTransform& title = Place(panel, "TitlePlate", PanelWidth / 2 - 170, -48, 340, 120);
    auto& tp = title.Owner().Add<engine::SoftBox>();
    tp.SetColor(colors::Ink);
    tp.SetRadius(44);
    tp.SetLip(colors::Ink.WithAlpha(0.6f), 8);
    tp.raycastTarget = false;
    Label(Fill(title, "Title"), "Debug", type::Title, engine::Color::White);

    ui._logButton = Switch(panel, "LogButton", 0, 0, "Console");
    ui._configLevelsButton = Switch(panel, "LevelsButton", 1, 0, "Levels");
    ui._fpsButton = Switch(panel, "FpsButton", 2, 0, "Frame time");
    ui._hideInfoButton = Switch(panel, "InfoButton", 0, 1, "Version line");
    ui._enableFingerButton = Switch(panel, "FingerButton", 1, 1, "Finger");
    // These are one-shot actions with no on state, so they get a fixed ButtonFace instead of a
    // Switch. This one takes column 2, row 1.
    RectTransform& coins = Place(panel, "AddCoinsButton", 40 + 2 * (ButtonWidth + Gap), 130 + ButtonHeight + Gap,
                                 ButtonWidth, ButtonHeight);
    ui._addCoinsButton = ButtonFace(coins, buttons::Green, 36);
    Label(Fill(coins, "Text"), "+1000 coins", type::Body, engine::Color::White);
    RectTransform& update = Place(panel, "UpdateButton", 40, 130 + 2 * (ButtonHeight + Gap), ButtonWidth, ButtonHeight);
    ui._updatePopup = ButtonFace(update, buttons::Blue, 36);
    Label(Fill(update, "Text"), "Update panel", type::Body, engine::Color::White);
    RectTransform& wipe = Place(panel, "ClearStorageButton", 40 + ButtonWidth + Gap, 130 + 2 * (ButtonHeight + Gap),
                                ButtonWidth, ButtonHeight);
    ui._clearStorageButton = ButtonFace(wipe, buttons::Red, 36);
    Label(Fill(wipe, "Text"), "Wipe and quit", type::Body, engine::Color::White);
    FrameRateField(panel, ui);

    // The storage line.
    RectTransform& storage = Place(panel, "Storage", 40, 130 + 3 * (ButtonHeight + Gap) + 10, PanelWidth - 80, 60);
    // The layout group sets the children side by side in the order they are created, so their x of
    // 0 does not make them overlap. It also controls their widths but not their heights, which is
    // why the 60 given to each still matters.
    auto& row = storage.Owner().Add<engine::HorizontalLayoutGroup>();
    row.spacing = 14;
    row.childAlignment = TextAnchor::MiddleLeft;
    row.childForceExpandWidth = false;
    row.childControlWidth = true;
    row.childControlHeight = false;
    Label(Place(storage, "Label", 0, 0, 150, 60), "Storage", type::Caption, colors::Muted, TextAnchor::MiddleLeft);
    ui._storageTotalText =
        Label(Place(storage, "Total", 0, 0, 230, 60), "0mb", type::Caption, colors::Ink, TextAnchor::MiddleLeft);
    Label(Place(storage, "FreeLabel", 0, 0, 80, 60), "free", type::Caption, colors::Muted, TextAnchor::MiddleLeft);
    ui._storageAvaibleText =
        Label(Place(storage, "Free", 0, 0, 230, 60), "0mb", type::Caption, colors::Ink, TextAnchor::MiddleLeft);

    // Siblings created later draw on top, so the tools come after the panel and the version line
    // after the tools.
    Console(screen, ui);
    LevelPicker(screen, ui);
    Overlay(screen, ui);

    // The version line, at the foot of the screen; the panel moves it beside itself.
    RectTransform& version = Place(screen, "Version", {0.5f, 0}, -500, -130, 1000, 64);
    auto& pill = version.Owner().Add<engine::SoftBox>();
    pill.SetColor(colors::Ink.WithAlpha(0.55f));
    pill.SetRadius(32);
    pill.raycastTarget = false;
    ui._versionParent = version;
    ui._versionText = Label(Fill(version, "Text"), "", type::Caption, engine::Color::White);
}

} // namespace

// Pairs a name with its build function, as for the console line and the level button, but leaves
// Instantiate, and with it the choice of parent, to the caller.
engine::Template<DebugUI> DebugScreen() { return {"DebugUI", BuildDebug}; }

} // namespace content
