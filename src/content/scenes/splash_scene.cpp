#include "content/scenes/scene_builders.h"
#include "content/scenes/splash_screen.h"
#include "content/templates/loading_bar.h"
#include "content/templates/ui_kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/soft_box.h"
#include "engine/ui/text.h"
#include "game/screens/transition_controller.h"

#include <tuple>

namespace content {

using engine::Color;
using engine::Transform;
using engine::Vec2;
using ui::Box;
using ui::Disc;
namespace colors = ui::colors;

namespace {

/// Above the screens and their loading cover, which the first level load raises beneath it.
constexpr int SPLASH_SORTING_ORDER = 100;
/// Wider than any window, so the ground and the street reach both sides.
constexpr float EDGE_TO_EDGE = 9000;
/// Stroke that thickens the logo's letters, as a fraction of their size.
constexpr float LOGO_THICKENING = 0.07f;

const Color White = Color::Hex("#FFFDF8");
const Color Wood = Color::Hex("#E3A35F");
const Color DarkWood = Color::Hex("#B36F3C");
const Color Leaf = Color::Hex("#5DBE3F");
const Color LightLeaf = Color::Hex("#8FD95B");
const Color Glass = Color::Hex("#BDEBFF");

/// A striped awning with a rounded top bar and a scalloped lower edge, centred `at`.
void Awning(Transform& parent, Vec2 at, float width, float height, int stripes) {
    const float w = width / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i) {
        const Color c = i % 2 ? White : colors::Tomato;
        const float x = at.x - width / 2 + (static_cast<float>(i) + 0.5f) * w;
        Box("Stripe", parent, {x, at.y}, {w + 1, height}, c, 0);
        Disc("Scallop", parent, {x, at.y - height / 2}, w, c);
    }
    auto& bar =
        Box("Bar", parent, {at.x, at.y + height / 2}, {width + 24, height * 0.45f}, colors::Tomato, height * 0.22f);
    bar.SetBottomColor(Color::Hex("#E04A33"));
}

void Sky(Transform& root) {
    auto& sky = ui::Stretched("Sky", root).Owner().Add<engine::SoftBox>();
    sky.SetColor(Color::Hex("#4FB2EE"));
    sky.SetBottomColor(Color::Hex("#D4F1FF"));
    sky.SetRadius(0);
    sky.raycastTarget = false;
    for (const Vec2 c : {Vec2(430, 880), Vec2(-520, 260), Vec2(420, 250)}) {
        for (const Vec2 puff : {Vec2(-70, 0), Vec2(0, 30), Vec2(80, 5)})
            Disc("Cloud", root, c + puff, 130 - puff.y, White);
        Box("Cloud", root, c + Vec2(5, -30), {250, 70}, White, 35);
    }
}

/// A round tree: a trunk under three overlapping discs of leaves.
void Tree(Transform& root, Vec2 foot) {
    Box("Trunk", root, foot + Vec2(0, 230), {44, 460}, Color::Hex("#96613E"), 16);
    for (const auto& [at, d] : {std::pair{Vec2(-90, 470), 250.0f}, {Vec2(90, 480), 260.0f}, {Vec2(0, 590), 300.0f}}) {
        auto& leaves = Disc("Leaves", root, foot + at, d, LightLeaf);
        leaves.SetBottomColor(Leaf);
    }
}

void Ground(Transform& root) {
    auto& street = Box("Street", root, {0, -1170 - 200}, {EDGE_TO_EDGE, 1320}, Color::Hex("#A3A0C4"), 0);
    street.SetBottomColor(Color::Hex("#8A86B2"));
    Box("Kerb", root, {0, -905}, {EDGE_TO_EDGE, 22}, Color::Hex("#D9CBB4"), 0);
    auto& pavement = Box("Pavement", root, {0, -740}, {EDGE_TO_EDGE, 320}, Color::Hex("#F6EAD6"), 0);
    pavement.SetBottomColor(Color::Hex("#EBDCC2"));
    for (float y : {-650.0f, -780.0f})
        Box("Joint", root, {0, y}, {EDGE_TO_EDGE, 5}, Color::Hex("#E2D0B2"), 0);
    for (float x = -1000; x <= 1000; x += 170) {
        Box("Joint", root, {x, -715}, {5, 130}, Color::Hex("#E2D0B2"), 0);
        Box("Joint", root, {x + 85, -845}, {5, 130}, Color::Hex("#E2D0B2"), 0);
    }
}

/// Tiers of a fruit crate stand in front of the window: apples, bananas and melons.
void FruitCrates(Transform& root, Vec2 at) {
    const struct {
        Color fruit;
        Color dark;
        float size;
        const char* name;
    } tiers[] = {{Color::Hex("#F4593F"), Color::Hex("#C9302C"), 36, "Apple"},
                 {Color::Hex("#FFD84D"), Color::Hex("#E8B020"), 34, "Banana"},
                 {Color::Hex("#5DBE3F"), Color::Hex("#2F8A32"), 46, "Melon"}};
    for (int i = 0; i < 3; ++i) {
        const float y = at.y + static_cast<float>(2 - i) * 86;
        const float x = at.x + static_cast<float>(i) * -10;
        for (int k = 0; k < 6; ++k) {
            auto& fruit =
                Box("Fruit", root, {x - 95 + static_cast<float>(k) * 38, y + 38},
                    Vec2(tiers[i].size, tiers[i].size * (i == 1 ? 0.6f : 0.9f)), tiers[i].fruit, tiers[i].size / 2);
            fruit.SetBottomColor(tiers[i].dark);
        }
        auto& crate = Box("Crate", root, {x, y}, {250, 62}, Wood, 8);
        crate.SetBottomColor(DarkWood);
        Box("Tag", root, {x + 40, y - 4}, {96, 28}, White, 6);
        ui::Label("Tag text", root, {x + 40, y - 4}, {96, 28}, tiers[i].name, 19, colors::Ink);
    }
    Box("Leg", root, {at.x - 115, at.y - 60}, {18, 110}, DarkWood, 6);
    Box("Leg", root, {at.x + 115, at.y - 60}, {18, 110}, DarkWood, 6);
}

void PottedPlant(Transform& root, Vec2 at) {
    for (const float turn : {-38.0f, -14.0f, 10.0f, 34.0f}) {
        auto& leaf = Box("Leaf", root, at + Vec2(turn * 1.6f, 110), {44, 170}, LightLeaf, 22);
        leaf.SetBottomColor(Leaf);
        leaf.GetTransform().SetLocalEulerAngles({0, 0, -turn});
    }
    auto& pot = Box("Pot", root, at, {130, 120}, Color::Hex("#E0714F"), 22);
    pot.SetBottomColor(Color::Hex("#B9543A"));
    Box("Rim", root, at + Vec2(0, 58), {150, 30}, Color::Hex("#EE8660"), 12);
}

/// The little corner shop: a cream front under a tomato cornice and a striped awning, its window
/// with a shelf of groceries, the door with its "Open" board, fruit crates and a plant outside.
void Shopfront(Transform& root) {
    Box("Shadow", root, {0, -602}, {800, 40}, colors::Shadow.WithAlpha(0.25f), 20);
    auto& wall = Box("Wall", root, {10, -250}, {700, 680}, Color::Hex("#FFE9BE"), 8);
    wall.SetBottomColor(Color::Hex("#F7D9A6"));
    auto& cornice = Box("Cornice", root, {10, 110}, {760, 60}, colors::Tomato, 14);
    cornice.SetBottomColor(Color::Hex("#D9442E"));
    Box("Sign band", root, {10, 50}, {700, 60}, Color::Hex("#FFF3DA"), 0);

    // The window: a teal frame over a kick panel, glass and one shelf of stock.
    Box("Window", root, {-160, -360}, {390, 340}, colors::DeepTeal, 18);
    auto& glass = Box("Glass", root, {-160, -350}, {350, 290}, Glass, 10);
    glass.SetBottomColor(Color::Hex("#E6F8FF"));
    Box("Shelf", root, {-160, -380}, {330, 12}, White, 4);
    const Color stock[] = {
        colors::Tomato, Color::Hex("#45A9F0"), Color::Hex("#8A5A3C"), colors::Sunflower, White, Leaf};
    for (int i = 0; i < 6; ++i)
        Box("Stock", root, {-285 + static_cast<float>(i) * 50, -345}, {34, 56}, stock[i], 6);
    Box("Glint", root, {-240, -300}, {26, 150}, White.WithAlpha(0.5f), 12);
    Box("Kick", root, {-160, -560}, {390, 80}, colors::Teal, 8);

    // The door in its tomato frame, with the board that says the shop is open.
    Box("Door", root, {240, -380}, {220, 420}, colors::Tomato, 16);
    auto& doorGlass = Box("Door glass", root, {240, -360}, {170, 350}, Glass, 12);
    doorGlass.SetBottomColor(Color::Hex("#E6F8FF"));
    Box("Board", root, {240, -270}, {130, 56}, White, 12);
    ui::Label("Open", root, {240, -270}, {130, 56}, "Open", 34, colors::Tomato);
    Box("Step", root, {240, -598}, {250, 26}, Color::Hex("#D9CBB4"), 8);

    Awning(root, {10, -10}, 740, 100, 11);
    FruitCrates(root, {-290, -560});
    PottedPlant(root, {400, -545});
}

/// A box turned by `degrees` about its centre.
engine::SoftBox& Turned(engine::SoftBox& box, float degrees) {
    box.GetTransform().SetLocalEulerAngles({0, 0, degrees});
    return box;
}

/// What tells the two children on the splash apart.
struct KidLook {
    Color hair;
    Color shirt;
    Color stripe; ///< Stripes across the shirt; the shirt's colour for none.
    Color bottom; ///< Shorts or skirt.
    Color shoes;
    bool skirt = false;
    bool wavesOneHand = false; ///< The other hand holds a shopping bag.
};

const Color Skin = Color::Hex("#FFD3B0");
/// The children are drawn at full reference size and shrunk to stand in front of the shop.
constexpr float KID_SCALE = 0.86f;

/// A cheerful child standing with its feet at `at`, head large and eyes low and wide apart.
void Kid(Transform& parent, Vec2 at, const KidLook& look) {
    engine::RectTransform& kid = ui::Element("Kid", parent, at, Vec2(0));
    kid.GetTransform().SetLocalScale(engine::Vec3(KID_SCALE));
    Transform& root = kid.GetTransform();
    const Vec2 foot(0);
    Box("Shadow", root, foot + Vec2(0, -4), {170, 30}, colors::Shadow.WithAlpha(0.3f), 15);
    for (float side : {-1.0f, 1.0f}) {
        Box("Leg", root, foot + Vec2(side * 26, 50), {28, 90}, Skin, 12);
        Box("Shoe", root, foot + Vec2(side * 30, 10), {50, 26}, look.shoes, 12);
    }
    if (look.skirt) {
        Box("Skirt", root, foot + Vec2(0, 112), {150, 80}, look.bottom, 26);
    } else {
        Box("Shorts", root, foot + Vec2(0, 108), {124, 56}, look.bottom, 16);
    }
    // Arms first, so the shirt's shoulders cover where they join.
    const float raised[] = {look.wavesOneHand ? 0.0f : 1.0f, 1.0f};
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? 1.0f : -1.0f;
        if (raised[i] > 0) {
            Turned(Box("Arm", root, foot + Vec2(side * 88, 248), {30, 96}, Skin, 15), -side * 32);
            Disc("Hand", root, foot + Vec2(side * 110, 292), 40, Skin);
        } else {
            Turned(Box("Arm", root, foot + Vec2(side * 78, 160), {30, 90}, Skin, 15), side * 12);
            Disc("Hand", root, foot + Vec2(side * 86, 112), 38, Skin);
            Box("Bag", root, foot + Vec2(side * 92, 62), {70, 80}, White, 10);
            Box("Heart", root, foot + Vec2(side * 92, 58), {24, 22}, colors::Tomato, 10);
        }
    }
    auto& shirt = Box("Shirt", root, foot + Vec2(0, 180), {138, 124}, look.shirt, 34);
    shirt.SetBottomColor(look.shirt);
    if (look.stripe.r != look.shirt.r || look.stripe.g != look.shirt.g || look.stripe.b != look.shirt.b) {
        for (float y : {150.0f, 190.0f, 228.0f})
            Box("Stripe", root, foot + Vec2(0, y), {136, 18}, look.stripe, 6);
    }
    // The head, over a quarter of the child's height, tilted a little.
    const Vec2 head = foot + Vec2(4, 325);
    Disc("Hair back", root, head + Vec2(0, 14), 168, look.hair);
    if (look.skirt) Disc("Bun", root, head + Vec2(62, 70), 62, look.hair);
    auto& face = Box("Face", root, head, {156, 148}, Skin, 72);
    face.SetBottomColor(Color::Hex("#FFC29A"));
    Box("Fringe", root, head + Vec2(-6, 64), {140, 40}, look.hair, 20);
    for (float side : {-1.0f, 1.0f}) {
        Box("Eye", root, head + Vec2(side * 34, -8), {18, 24}, colors::Ink, 9);
        Disc("Glint", root, head + Vec2(side * 34 + 4, -2), 7, White);
        Box("Blush", root, head + Vec2(side * 52, -34), {34, 20}, Color::Hex("#FF8C8C").WithAlpha(0.6f), 10);
    }
    // A grin: the lower half of a disc, its upper half hidden under the face's own shade there.
    Disc("Smile", root, head + Vec2(0, -34), 46, Color::Hex("#C0392B"));
    Box("Lip", root, head + Vec2(0, -21), {52, 26}, Color::Hex("#FFC7A1"), 4);
}

void Children(Transform& root) {
    Kid(root, {-80, -780}, {Color::Hex("#FFD447"), Color::Hex("#45A9F0"), White, colors::Tomato, Leaf, false, false});
    Kid(root, {150, -730},
        {Color::Hex("#E3653C"), colors::Sunflower, colors::Sunflower, colors::Teal, colors::Tomato, true, true});
}

/// Bread, milk, an apple, broccoli and bananas sitting on the logo's awning.
void Groceries(Transform& root) {
    auto& loaf = Turned(Box("Bread", root, {-250, 872}, {230, 120}, Color::Hex("#E9A95E"), 58), 6);
    loaf.SetBottomColor(Color::Hex("#B36F3C"));
    for (float x : {-305.0f, -250.0f, -195.0f})
        Turned(Box("Slash", root, {x, 895}, {18, 64}, Color::Hex("#FBE3B8"), 9), -35);

    Box("Milk", root, {-95, 900}, {112, 170}, White, 12).SetBottomColor(Color::Hex("#DCE8F5"));
    Box("Gable", root, {-95, 995}, {112, 44}, Color::Hex("#45A9F0"), 10);
    Box("Cap", root, {-70, 1024}, {30, 22}, Color::Hex("#2E86D0"), 6);
    Disc("Drop", root, {-95, 884}, 46, Color::Hex("#45A9F0"));
    Turned(Box("Drop tip", root, {-95, 905}, {30, 30}, Color::Hex("#45A9F0"), 4), 45);

    auto& apple = Box("Apple", root, {35, 888}, {150, 140}, Color::Hex("#F4593F"), 68);
    apple.SetBottomColor(Color::Hex("#C9302C"));
    Box("Glint", root, {0, 920}, {34, 24}, White.WithAlpha(0.55f), 12);
    Box("Stem", root, {38, 968}, {12, 38}, Color::Hex("#6B4226"), 6);
    Turned(Box("Leaf", root, {68, 972}, {50, 24}, Leaf, 12), 25);

    Box("Stalk", root, {140, 860}, {46, 70}, Color::Hex("#9ED67A"), 16);
    for (const auto& [at, d] : {std::pair{Vec2(100, 915), 80.0f}, {Vec2(180, 918), 84.0f}, {Vec2(140, 960), 90.0f}}) {
        auto& floret = Disc("Floret", root, at, d, Color::Hex("#5DBE3F"));
        floret.SetBottomColor(Color::Hex("#2F8A32"));
    }

    for (const auto& [at, turn] : {std::pair{Vec2(300, 862), -12.0f}, {Vec2(292, 895), -20.0f}}) {
        auto& banana = Turned(Box("Banana", root, at, {200, 48}, Color::Hex("#FFD84D"), 24), turn);
        banana.SetBottomColor(Color::Hex("#E8B020"));
    }
}

/// The logo: "Corner Market" on a teal sign under the striped, scalloped awning.
void Logo(Transform& root) {
    auto& sign = Box("Sign", root, {0, 500}, {860, 470}, colors::Teal, 64);
    sign.SetBottomColor(Color::Hex("#1AA395"));
    sign.SetLip(colors::DeepTeal, 18);
    sign.SetShadow(colors::Shadow.WithAlpha(0.35f), 10);
    auto& ring = Box("Rim", root, {0, 500}, {810, 420}, Color::Hex("#5CCBBB"), 46);
    ring.SetLineThickness(6);
    Awning(root, {0, 765}, 920, 90, 11);
    Groceries(root);
    // The logo's letters are heavier than the game's type, with a deep outline and a drop below.
    for (const auto& [at, text, size, color] :
         {std::tuple{Vec2(0, 585), "Corner", 170.0f, White}, {Vec2(0, 405), "Market", 180.0f, colors::Sunflower}}) {
        ui::Label("Drop", root, at + Vec2(0, -12), {840, 190}, text, size, colors::DeepTeal, colors::DeepTeal, 14)
            .SetThickening(LOGO_THICKENING);
        ui::Label(text, root, at, {840, 190}, text, size, color, Color::Hex("#0F6E6A"), 14)
            .SetThickening(LOGO_THICKENING);
    }
}

} // namespace

void BuildSplashScene(engine::Scene& scene) {
    engine::SceneObject& root = scene.CreateRoot("Splash");
    root.Add<engine::RectTransform>();
    auto& canvas = root.Add<engine::Canvas>();
    canvas.sortingOrder = SPLASH_SORTING_ORDER;
    auto& group = root.Add<engine::CanvasGroup>();
    Transform& t = root.GetTransform();

    Sky(t);
    Ground(t);
    Tree(t, {-450, -700});
    Tree(t, {450, -700});
    Shopfront(t);
    Children(t);
    Logo(t);
    ProgressBar& bar = LoadingBar(t, {0, -980}, {790, 76});
    engine::Text& percent = ui::Label("Progress", t, {0, -1086}, {700, 70}, "", 46, White, colors::Ink, 4);

    auto& splash = root.Add<SplashScreen>();
    splash.bar = bar;
    splash.percent = percent;
    splash.group = group;
}

} // namespace content
