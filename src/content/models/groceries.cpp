/*
 * Builds the fourteen groceries as meshes, one function each, in metres and with the front towards
 * -z. A table ties each grocery to its name, box capacity, shelf unit and building function, and
 * the public functions go through it. Sizes are not written down but measured from the built
 * meshes, once, and then serve the shadows, the prints and the packing of cartons. Changing a
 * shape therefore also changes how it packs and prints. Flat artwork is stacked in layers, each a
 * little nearer to the viewer than the one it covers.
 */
#include "content/models/groceries.h"

#include "content/models/model_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

namespace {

/// How far each printed layer stands off the one under it, metres.
constexpr float Lift = 0.0012f;
// For std::sin and std::cos, which take radians; the angles given to the builder are in degrees.
constexpr float Degree = std::numbers::pi_v<float> / 180;

// A drop's outline: an arc from 150 degrees round the bottom to 390 leaves the top open, and the
// tip put first closes it with two straight sides. With r .027 the arc ends at y .0135. A tip near
// twice the radius, as .052 here, lets the sides leave the arc without a visible corner.
std::vector<Vec2> Drop(float r, float tip, int n) {
    auto points = MeshBuilder::Arc(r, r, 150, 390, n);
    points.insert(points.begin(), Vec2(0, tip));
    return points;
}

void Apple(MeshBuilder& m) {
    // The profile runs from bottom to top as radius, height and colour. The last point drops from
    // .119 back to .105, which makes the hollow round the stalk.
    m.Lathe({{0, .008f, Hex("#A81D32")},
             {.036f, 0, Hex("#B92232")},
             {.062f, .028f, Hex("#D92C33")},
             {.071f, .064f, Hex("#EC3535")},
             {.065f, .097f, Hex("#F64638")},
             {.047f, .117f, Hex("#FA5C40")},
             {.022f, .119f, Hex("#FF7B47")},
             {0, .105f, Hex("#A8452A")}},
            14, Color::White);
    // The stalk starts at .105, the bottom of that hollow.
    m.Limb({0, .105f, 0}, {-.008f, .15f, 0}, .004f, .006f, Hex("#6B4226"), 4, 2);
    m.At({-.002f, .13f, 0}, {15, -10, -58},
         [&] { m.Extrude(MeshBuilder::Leaf(.068f, .036f), .003f, Paint(Hex("#3E9E35"), Hex("#7FD64B"))); });
}

void Banana(MeshBuilder& m) {
    // One colour for each of the seven points of the path below, from green stem to dark tip. The
    // radii are matched to the points in the same way, so path, radii and colours must keep the
    // same length.
    const std::vector<Color> ripe = {Hex("#7FA22E"), Hex("#C5D23A"), Hex("#FFD62E"), Hex("#FFDE3B"),
                                     Hex("#FFD62E"), Hex("#F7C524"), Hex("#4E3018")};
    // Three fruits fanned from one stem: x is the turn in degrees, y a small lift, which the
    // middle fruit gets.
    for (const Vec2 fan : {Vec2(-27, 0), Vec2(0, .006f), Vec2(27, 0)}) {
        const float a = fan.x;
        const float lift = fan.y;
        // The frame's origin is the stem, so the path starts at zero and each fruit swings about
        // the point where they meet.
        m.At({-.075f, .145f, 0}, {-a * .8f, -a * .35f, 0}, [&] {
            std::vector<Vec3> path;
            for (Vec2 p : {Vec2(0, 0), Vec2(.003f, -.04f), Vec2(.028f, -.088f), Vec2(.08f, -.122f), Vec2(.145f, -.124f),
                           Vec2(.197f, -.094f), Vec2(.214f, -.076f)}) {
                path.emplace_back(p.x, p.y + lift, 0);
            }
            m.Tube(path, {.008f, .012f, .026f, .03f, .027f, .013f, 0}, 5, Color::White, ripe);
        });
    }
    m.At({-.075f, .145f, 0}, {0, 0, 0}, [&] {
        m.Lathe({{.014f, -.008f}, {.012f, .016f}, {0, .018f}}, 5, Hex("#76552A"));
    });
}

void Broccoli(MeshBuilder& m) {
    m.Lathe({{.026f, 0}, {.021f, .045f}, {.05f, .105f}}, 6, Paint(Hex("#C5E58A"), Hex("#7CC04C")));
    // Position and, in w, the radius of each floret.
    const Vec4 florets[] = {{0, .155f, 0, .058f},
                            {-.056f, .118f, .012f, .047f},
                            {.056f, .12f, .006f, .048f},
                            {.004f, .113f, .052f, .045f},
                            {0, .12f, -.05f, .046f}};
    for (Vec4 f : florets) {
        // z is flipped, so a positive z in the table lies towards the front. The turns come from
        // the position, which gives each floret another angle and keeps their coarse facets from
        // lining up.
        m.At({f.x, f.y, -f.z}, {-f.x * 200, -f.y * 900, f.z * 200}, [&] {
            m.Sphere({f.w, f.w * .88f, f.w}, Paint(Hex("#17692F"), Hex("#55BA45")), 6, 4);
        });
    }
}

void Cereal(MeshBuilder& m) {
    // Centred at half its height of .245, so the packet stands on y 0.
    m.At({0, .1225f, 0}, {0, 0, 0}, [&] {
        m.RoundedBox({.17f, .245f, .065f}, .006f, Paint(Hex("#F4592F"), Hex("#FF8B35")));
    });
    // The front is at half the depth, .0325. From here the artwork steps outwards by Lift: yellow
    // disc, milk, cereal rings, then the bowl.
    m.At({0, 0, -(.0325f + Lift)}, {0, 0, 0}, [&] {
        m.At({0, .105f, 0}, {0, 0, 0}, [&] { m.Polygon(MeshBuilder::Ellipse(.072f, .072f, 18), Hex("#FFD54A")); });
        m.At({0, .207f, 0}, {0, 0, 0},
             [&] { m.Polygon(MeshBuilder::RoundedRect(.125f, .034f, .016f, 2), colors::Cream); });
        m.At({0, .207f, -Lift}, {0, 0, 0},
             [&] { m.Polygon(MeshBuilder::RoundedRect(.07f, .012f, .006f, 2), Hex("#E2482C")); });
        m.At({0, .088f, -Lift}, {0, 0, 0}, [&] { m.Polygon(MeshBuilder::Arc(.058f, .022f, 0, 180, 4), Color::White); });
        for (Vec2 p :
             {Vec2(-.036f, .102f), Vec2(-.002f, .108f), Vec2(.034f, .103f), Vec2(-.024f, .138f), Vec2(.022f, .15f)}) {
            m.At({p.x, p.y, -2 * Lift}, {0, 0, 0}, [&] {
                m.Ring(MeshBuilder::Ellipse(.016f, .016f, 8), MeshBuilder::Ellipse(.006f, .006f, 8), Hex("#B9601F"));
            });
        }
        // Nearest to the viewer, so the bowl's rim at .09 hides the lower edge of the milk and of
        // the rings that dip into it.
        m.At({0, .09f, -3 * Lift}, {0, 0, 0},
             [&] { m.Polygon(MeshBuilder::Arc(.066f, .062f, 180, 360, 7), Paint(Hex("#1F6FC8"), Hex("#3C9BEA"))); });
    });
}

void Bread(MeshBuilder& m) {
    const Color crust = Hex("#E89E45");
    // A lathe shape laid on its side. The .82 acts on its own x, which stands upright after the
    // turn, so the loaf is flattened in height.
    m.At({0, .055f, 0}, {0, 0, 90}, {.82f, 1, 1}, [&] {
        m.Lathe({{0, -.14f},
                 {.04f, -.128f},
                 {.066f, -.085f},
                 {.075f, -.03f},
                 {.075f, .03f},
                 {.066f, .085f},
                 {.04f, .128f},
                 {0, .14f}},
                12, Paint::Function([&](Vec3 p) {
                    // The point is in the loaf's own frame, where x runs from -.075 to .075 across
                    // the round. The crust colour in the middle blends to pale on one side and to
                    // brown on the other.
                    return p.x < 0 ? Mix(crust, Hex("#F8D596"), -p.x / .06f) : Mix(crust, Hex("#C46C26"), p.x / .075f);
                }));
    });
    // Three scored slashes over the front of the top, lying along the crust, in the pale crumb colour.
    constexpr float Around = 32 * Degree;
    for (float x : {-.066f, 0.0f, .066f}) {
        // Follows the loaf's outline about .0015 outside the crust: constant up to .03 from the
        // middle, then shrinking as the profile does. At x .066 that gives .0706 over a crust of
        // .0691.
        const float r = std::abs(x) < .03f ? .0765f : .0765f - (std::abs(x) - .03f) * .165f;
        // A point 32 degrees forward from the top. Its height takes the same .82 as the loaf, or
        // the outer slashes would float; the middle one lands at about y .106, z -.039.
        const Vec3 on(x, .055f + r * .82f * std::cos(Around) - .002f, -r * std::sin(Around) + .002f);
        m.At(on, {-32, -18, 0}, [&] { m.Sphere({.014f, .006f, .042f}, Paint(Hex("#F9D691"), Hex("#FFF4D6")), 8, 3); });
    }
}

void Pasta(MeshBuilder& m) {
    m.At({0, .1075f, 0}, {0, 0, 0}, [&] {
        m.RoundedBox({.15f, .215f, .06f}, .006f, Paint(Hex("#244FA8"), Hex("#3576DC")));
    });
    m.At({0, 0, -(.03f + Lift)}, {0, 0, 0}, [&] {
        m.At({0, .085f, 0}, {0, 0, 0},
             [&] { m.Polygon(MeshBuilder::RoundedRect(.122f, .128f, .03f, 3), Hex("#FFF3D2")); });
        m.At({0, .18f, 0}, {0, 0, 0},
             [&] { m.Polygon(MeshBuilder::RoundedRect(.122f, .038f, .012f, 1), colors::Tomato); });
        m.At({0, .18f, -Lift}, {0, 0, 0},
             [&] { m.Polygon(MeshBuilder::RoundedRect(.07f, .012f, .006f, 2), Color::White); });
        // Half of a bow, lying to the right of its knot. It is the same above and below its axis,
        // so a half turn gives the other half.
        const std::vector<Vec2> wing = {{.003f, .007f},  {.028f, .023f},  {.036f, .018f},  {.031f, .011f},
                                        {.038f, .005f},  {.032f, 0},      {.038f, -.005f}, {.031f, -.011f},
                                        {.036f, -.018f}, {.028f, -.023f}, {.003f, -.007f}};
        const std::vector<Vec2> pleat = {{.004f, 0}, {.024f, .008f}, {.02f, 0}, {.024f, -.008f}};
        // x and y place the bow on the panel, z is its tilt in degrees.
        for (Vec3 bow : {Vec3(-.012f, .114f, 18), Vec3(.012f, .056f, -16)}) {
            m.At({bow.x, bow.y, -Lift}, {0, 0, bow.z}, Vec3(1.12f), [&] {
                for (float turn : {0.0f, 180.0f}) {
                    m.At({0, 0, 0}, {0, 0, turn}, [&] { m.Polygon(wing, Hex("#F9AE1E")); });
                    // The pleats lie half a Lift over the wings, leaving the full Lift for the
                    // knot.
                    m.At({0, 0, -Lift / 2}, {0, 0, turn}, [&] { m.Polygon(pleat, Hex("#D9820F")); });
                }
                m.At({0, 0, -Lift}, {0, 0, 0},
                     [&] { m.Polygon(MeshBuilder::Ellipse(.007f, .01f, 6), Hex("#E89412")); });
            });
        }
    });
}

void Milk(MeshBuilder& m) {
    const float w = .06f;
    const Color blue = Hex("#3C9BEA");
    // The gable's outline is drawn in x and y and turned, so that it shows on the left and right
    // and the roof slopes to front and back.
    m.At({0, 0, 0}, {0, -90, 0}, [&] {
        // Edges are counted from the first point: 2 and 3 meet at the ridge (0, .232) and are the
        // two roof slopes, painted blue. The half width .06 and the length .12 make a square base.
        m.Extrude({{-w, 0}, {w, 0}, {w, .18f}, {0, .232f}, {-w, .18f}}, .12f, colors::OffWhite, .004f,
                  [&](int i) -> std::optional<Color> { return i == 2 || i == 3 ? std::optional(blue) : std::nullopt; });
    });
    m.At({0, .238f, 0}, {0, 0, 0}, [&] { m.RoundedBox({.12f, .024f, .008f}, 0, Hex("#2B7FD0")); });
    m.At({0, .21f, -.034f}, {-42, 0, 0}, [&] { m.Cylinder(.017f, .018f, colors::OffWhite, 7); });
    // The front and both sides are printed, the back stays plain. One distance, w + Lift, fits the
    // three because the base is square.
    for (float side : {0.0f, 90.0f, -90.0f}) {
        m.At({0, 0, 0}, {0, side, 0}, [&] {
            m.At({0, 0, -(w + Lift)}, {0, 0, 0}, [&] {
                m.Polygon({{-.057f, .003f},
                           {.057f, .003f},
                           {.057f, .052f},
                           {.035f, .062f},
                           {.012f, .052f},
                           {-.012f, .044f},
                           {-.035f, .048f},
                           {-.057f, .06f}},
                          blue);
                // The front carries the milk drop, the sides two dark spots.
                if (side == 0) {
                    m.At({0, .107f, -Lift}, {0, 0, 0}, [&] { m.Polygon(Drop(.027f, .052f, 12), blue); });
                } else {
                    m.Polygon(MeshBuilder::Ellipse(.028f, .023f, 12, {-.014f, .142f}), colors::Ink);
                    m.Polygon(MeshBuilder::Ellipse(.02f, .016f, 10, {.024f, .092f}), colors::Ink);
                }
            });
        });
    }
}

void Eggs(MeshBuilder& m) {
    const Color tray = Hex("#8FDDBE");
    // Four sides make a square with corners .148 from the middle, about .209 wide. Scaling z by
    // .68 makes it a tray about .142 deep, and the lid's .208 fits its width.
    m.At({0, 0, 0}, {0, 0, 0}, {1, 1, .68f}, [&] {
        m.Lathe({{.128f, 0, Dark(tray, .15f)}, {.148f, .045f, tray}, {0, .04f, Dark(tray, .3f)}}, 4, Color::White,
                {.phase = .5f, .flat = true});
    });
    // Three columns in two rows, the first three eggs in front. Odd ones are brown, which
    // alternates across both rows: egg 4 is a white one in the middle of the back row. The turn by
    // 20 degrees per egg varies the facets.
    for (int i = 0; i < 6; ++i) {
        const bool brown = i % 2 == 1;
        m.At({static_cast<float>(i % 3 - 1) * .065f, 0, i < 3 ? -.033f : .033f}, {0, static_cast<float>(-i * 20), 0},
             [&] {
                 // The eggs begin at .036, just under the tray's surface, so their hidden lower
                 // ends are not built.
                 m.Lathe({{.029f, .036f}, {.031f, .066f}, {.02f, .094f}, {0, .104f}}, 6,
                         brown ? Paint(Hex("#D99A5E"), Hex("#F9C995")) : Paint(Hex("#EBD8C0"), Hex("#FFFFFF")));
             });
    }
    // The lid's frame sits on the back rim, so changing the 14 degrees swings it as on a hinge.
    m.At({0, .045f, .073f}, {14, 0, 0}, [&] {
        m.At({0, .06f, .008f}, {0, 0, 0}, [&] { m.RoundedBox({.208f, .125f, .02f}, 0, Paint(Dark(tray, .2f), tray)); });
        m.At({0, .065f, -.004f}, {0, 0, 0},
             [&] { m.Polygon(MeshBuilder::Rectangle(.17f, .09f), Paint(Hex("#4FA88C"), Hex("#6DBFA3"))); });
    });
}

void Water(MeshBuilder& m) {
    const Color a = Hex("#62C3F2"), b = Hex("#B5EAFF"), w = Hex("#FFFFFF"), cap = Hex("#1E6FD0");
    // Points are repeated on purpose. Where two colours share one spot, as at .07 and .135, the
    // colour changes sharply at the label's edge instead of blending up the bottle.
    m.Lathe({{.036f, 0, Hex("#3FA3E6")},
             {.046f, .014f, a},
             {.045f, .07f, a},
             {.045f, .07f, w},
             {.045f, .135f, w},
             {.045f, .135f, a},
             {.047f, .168f, Hex("#86D6FA")},
             {.034f, .2f, b},
             {.017f, .222f, b},
             {.022f, .222f, cap},
             {.022f, .222f, cap},
             {.022f, .25f, cap},
             {.022f, .25f, cap},
             {0, .251f, Hex("#3C9BEA")}},
            10, Color::White, {.phase = 0.5f});
    // Just outside the label's radius of .045.
    m.At({0, .096f, -.0455f}, {0, 0, 0}, [&] { m.Polygon(Drop(.016f, .03f, 6), Hex("#2B8BE6")); });
}

void Melon(MeshBuilder& m) {
    const Color dark = Hex("#1F7F3E"), light = Hex("#7DCB52");
    m.At({-.015f, .09f, .025f}, {0, 20, 72}, [&] {
        // Stripes come from alternating the colour by side. The number of sides must stay even, or
        // two equal stripes would meet where the round closes.
        m.Sphere({.09f, .112f, .09f}, Color::White, 16, 5,
                 {.faceColor = [&](int side, int) -> std::optional<Color> { return side % 2 ? dark : light; }});
    });
    // A slice leaning against it, cut face to the front.
    m.At({.045f, .078f, -.085f}, {14, -8, 6}, [&] {
        // The slice is layered by thickness: the rind's front is at -.013, the pale ring at
        // -.0135, the flesh at -.015 and the seeds at -.0165. Each is smaller than the one behind,
        // which leaves the rings visible.
        m.Extrude(MeshBuilder::Arc(.086f, .076f, 180, 360, 6), .026f, Hex("#2F9444"));
        m.At({0, 0, -.0135f}, {0, 0, 0},
             [&] { m.Polygon(MeshBuilder::Arc(.079f, .069f, 180, 360, 6), Hex("#EEF8C8")); });
        m.At({0, .001f, 0}, {0, 0, 0}, [&] {
            m.Extrude(MeshBuilder::Arc(.07f, .061f, 180, 360, 6), .03f, Paint(Hex("#FF6B6B"), Hex("#F5364B")));
        });
        for (float a : {-55.0f, -18.0f, 18.0f, 55.0f}) {
            // The angle is counted from straight down: at 18 degrees the seed is at x .013, y
            // -.033. Turned by the same angle, its long tip points to the middle of the slice.
            m.At({std::sin(a * Degree) * .043f, -std::cos(a * Degree) * .035f, -.0165f}, {0, 0, a}, [&] {
                m.Polygon({{0, .008f}, {-.004f, -.003f}, {0, -.007f}, {.004f, -.003f}}, colors::Ink);
            });
        }
    });
}

void Flour(MeshBuilder& m) {
    // Flattened to .7 in depth. The flat front of the eight-sided bag then lies at about .085 ×
    // cos 22.5° × .7 = .055, the distance at which the disc is placed.
    m.At({0, 0, 0}, {0, 0, 0}, {1, 1, .7f}, [&] {
        // The bag is pulled in to .028 at height .18 and opens again above it. The last point
        // sinks to .205, so the mouth looks open.
        m.Lathe({{0, 0},
                 {.066f, 0, Hex("#DCC9AE")},
                 {.085f, .03f, Hex("#F6EAD6")},
                 {.085f, .115f, Hex("#FFF9EE")},
                 {.06f, .16f, Hex("#FFFDF7")},
                 {.028f, .18f, Hex("#E5D3BA")},
                 {.056f, .222f, Hex("#FFFDF7")},
                 {0, .205f, Hex("#E5D3BA")}},
                8, Color::White, {.phase = .5f});
    });
    // The red band round the neck, scaled a little deeper than the bag so that it stands out from
    // it.
    m.At({0, 0, 0}, {0, 0, 0}, {1, 1, .75f}, [&] {
        m.Lathe({{.04f, .17f}, {.038f, .19f}}, 8, colors::Tomato, {.phase = .5f});
    });
    // The wheat ear on a blue disc.
    m.At({0, .075f, -(.055f + Lift)}, {0, 0, 0}, [&] {
        m.Polygon(MeshBuilder::Ellipse(.041f, .046f, 18), Hex("#3E7FD0"));
        m.At({0, -.014f, -Lift}, {0, 0, 0}, [&] { m.Polygon(MeshBuilder::Rectangle(.004f, .05f), colors::Sunflower); });
        m.At({0, .014f, -Lift}, {0, 0, 0}, [&] { m.Polygon(MeshBuilder::Leaf(.026f, .013f), colors::Sunflower); });
        // Three pairs of grains, mirrored by the sign of `s` to lean 48 degrees to either side of
        // the stalk.
        for (float y : {-.028f, -.012f, .004f}) {
            for (float s : {-1.0f, 1.0f}) {
                m.At({0, y, -Lift}, {0, 0, s * 48},
                     [&] { m.Polygon(MeshBuilder::Leaf(.028f, .012f), colors::Sunflower); });
            }
        }
    });
}

void Tea(MeshBuilder& m) {
    m.At({0, .0675f, 0}, {0, 0, 0}, [&] {
        m.RoundedBox({.15f, .135f, .1f}, .008f, Paint(Hex("#2E9457"), Hex("#4DBB6B")));
    });
    // The lid overhangs the packet by .005 on each side and reaches down to .125, over the
    // packet's top at .135.
    m.At({0, .142f, 0}, {0, 0, 0}, [&] { m.RoundedBox({.16f, .034f, .11f}, .008f, Hex("#1F7448")); });
    // A steaming cup with two leaves over it.
    m.At({-.012f, .075f, -(.05f + Lift)}, {0, 0, 0}, [&] {
        // The lower half of an ellipse is the cup; a thin ellipse over its straight rim shows the
        // tea.
        m.Polygon(MeshBuilder::Arc(.038f, .046f, 180, 360, 12), Color::White);
        m.At({.04f, -.018f, 0}, {0, 0, 0}, [&] {
            m.Ring(MeshBuilder::Ellipse(.017f, .015f, 12), MeshBuilder::Ellipse(.009f, .008f, 12), Color::White);
        });
        m.At({0, 0, -Lift}, {0, 0, 0}, [&] { m.Polygon(MeshBuilder::Ellipse(.036f, .007f, 8), Hex("#C97A2B")); });
        m.At({0, -.047f, 0}, {0, 0, 0}, [&] {
            m.Polygon({{-.046f, 0}, {.046f, 0}, {.03f, -.009f}, {-.03f, -.009f}}, Color::White);
        });
        m.At({0, .01f, 0}, {0, 0, -35}, [&] { m.Polygon(MeshBuilder::Leaf(.04f, .021f), Hex("#DDF58A")); });
        m.At({-.003f, .01f, 0}, {0, 0, 42}, [&] { m.Polygon(MeshBuilder::Leaf(.031f, .017f), Hex("#DDF58A")); });
    });
    // The tea bag's string and tag hanging over the front corner.
    m.At({.058f, .127f, -.057f}, {0, 0, 0}, [&] { m.Polygon(MeshBuilder::Rectangle(.003f, .06f), colors::Cream); });
    // The tag overlaps the lower end of the string, which stops at .097, and lies .001 in front of
    // it. Both clear the lid's front at -.055.
    m.At({.058f, .074f, -.058f}, {0, 0, 6}, [&] {
        m.Polygon({{-.012f, 0}, {.012f, 0}, {.012f, .022f}, {0, .031f}, {-.012f, .022f}}, colors::Sunflower);
    });
}

void Cheese(MeshBuilder& m) {
    // Laid flat by a quarter turn: the outline's y becomes depth, and the extrusion of .1 becomes
    // the height, resting on y 0.
    m.At({0, .05f, 0}, {90, 0, 0}, [&] {
        // Edges 0 and 4 are the two long cut faces and take the cheese's yellow; the three short
        // ones between them are the orange rind.
        m.Extrude({{-.115f, -.055f}, {.095f, -.055f}, {.101f, -.01f}, {.092f, .035f}, {.066f, .08f}}, .1f,
                  Hex("#FFDA55"), .005f,
                  [](int i) -> std::optional<Color> { return i == 0 || i == 4 ? Hex("#FFC933") : Hex("#F59A23"); });
    });
    // `at` holds x, y and the radius. A smaller, lighter ellipse is moved right and down over the
    // dark one, and the dark crescent left at the upper left makes the hole look deep. At radius
    // .022 the inner one has .016.
    auto hole = [&](Vec3 at) {
        m.Polygon(MeshBuilder::Ellipse(at.z, at.z, 12, {at.x, at.y}), Hex("#DD8B14"));
        m.At({0, 0, -Lift / 2}, {0, 0, 0}, [&] {
            m.Polygon(MeshBuilder::Ellipse(at.z * .74f, at.z * .74f, 10, {at.x + at.z * .12f, at.y - at.z * .2f}),
                      Hex("#F2A91F"));
        });
    };
    // Holes on the front cut face, whose outline lies at -.055.
    m.At({0, 0, -(.055f + Lift)}, {0, 0, 0}, [&] {
        for (Vec3 h : {Vec3(.045f, .058f, .022f), Vec3(-.015f, .032f, .016f), Vec3(-.06f, .064f, .014f),
                       Vec3(-.083f, .026f, .009f), Vec3(.076f, .022f, .01f)}) {
            hole(h);
        }
    });
    // The same helper for the top: the quarter turn makes its y run along the depth and its layers
    // rise upwards.
    m.At({0, .1f + Lift, 0}, {90, 0, 0}, [&] {
        for (Vec3 h : {Vec3(.05f, .018f, .02f), Vec3(-.015f, -.024f, .014f), Vec3(.06f, -.032f, .01f)})
            hole(h);
    });
}

void Coffee(MeshBuilder& m) {
    // Turned like the milk carton, so the outline shows at the sides and its long edges are the
    // front and back.
    m.At({0, 0, 0}, {0, -90, 0}, [&] {
        // The bag narrows to .012 at the top, where the yellow strip closes it. The callback gives
        // the edges a lighter brown than the two ends.
        m.Extrude({{-.038f, 0},
                   {.038f, 0},
                   {.042f, .02f},
                   {.042f, .145f},
                   {.006f, .205f},
                   {-.006f, .205f},
                   {-.042f, .145f},
                   {-.042f, .02f}},
                  .135f, Hex("#4C2A22"), .006f, [](int) -> std::optional<Color> { return Hex("#70402C"); });
    });
    // Wider than the bag (.146 against .135) and centred just above its top, so the strip wraps
    // the fold and sticks out at both ends.
    m.At({0, .208f, 0}, {0, 0, 0}, [&] { m.RoundedBox({.146f, .022f, .018f}, 0, colors::Sunflower); });
    // A bean on a cream disc.
    m.At({0, .084f, -(.042f + Lift)}, {0, 0, 0}, [&] {
        m.Polygon(MeshBuilder::Ellipse(.051f, .051f, 24), Hex("#FFE6B8"));
        m.At({0, 0, -Lift}, {0, 0, -32}, [&] {
            m.Polygon(MeshBuilder::Ellipse(.026f, .037f, 18), Paint(Hex("#5A2F1F"), Hex("#8F5430")));
            m.At({0, 0, -Lift}, {0, 0, 0}, [&] {
                // The crease is one thin S-shaped outline from the bean's top to its bottom, in
                // the disc's cream so that it looks like a gap.
                m.Polygon({{0, .037f}, {-.007f, .014f}, {0, -.012f}, {0, -.037f}, {.007f, -.013f}, {0, .014f}},
                          Hex("#FFE6B8"));
            });
        });
    });
}

// One row of the table. `build` adds the shape to the builder in whatever frame is current.
struct GroceryInfo {
    std::string_view name;
    int boxCapacity;
    UnitKind unit;
    void (*build)(MeshBuilder&);
};

// The enum's value is the row number and is not checked, so rows must stand in the order of the
// Grocery values. A new grocery needs its row at the matching position, or it and those after it
// get another's name, capacity and shape.
const GroceryInfo& Info(Grocery g) {
    static const GroceryInfo table[] = {
        {"Apple", 20, UnitKind::Fruits, Apple},       {"Banana", 12, UnitKind::Fruits, Banana},
        {"Broccoli", 12, UnitKind::Fruits, Broccoli}, {"Cereal", 8, UnitKind::Staple, Cereal},
        {"Bread", 8, UnitKind::Staple, Bread},        {"Pasta", 12, UnitKind::Staple, Pasta},
        {"Milk", 12, UnitKind::Freezer, Milk},        {"Eggs", 8, UnitKind::Freezer, Eggs},
        {"Water", 16, UnitKind::Freezer, Water},      {"Melon", 6, UnitKind::Fruits, Melon},
        {"Flour", 10, UnitKind::Staple, Flour},       {"Tea", 12, UnitKind::Staple, Tea},
        {"Cheese", 10, UnitKind::Freezer, Cheese},    {"Coffee", 10, UnitKind::Staple, Coffee},
    };
    return table[static_cast<std::size_t>(g)];
}

} // namespace

std::string_view GroceryName(Grocery g) { return Info(g).name; }
int BoxCapacity(Grocery g) { return Info(g).boxCapacity; }
UnitKind UnitFor(Grocery g) { return Info(g).unit; }

// Works inside a builder's transform too, which is how the print squashes it.
void BuildGrocery(MeshBuilder& m, Grocery g) { Info(g).build(m); }

namespace {
engine::Bounds GroceryBounds(Grocery g) {
    // Filled on the first call, when each grocery is built once just to be measured, and kept for
    // the rest of the run.
    static const auto bounds = [] {
        std::array<engine::Bounds, AllGroceries.size()> out{};
        // Relies on AllGroceries naming each grocery: one left out would keep default bounds and
        // so a wrong size.
        for (Grocery each : AllGroceries) {
            MeshBuilder m;
            BuildGrocery(m, each);
            out[static_cast<std::size_t>(each)] = m.Build()->GetBounds();
        }
        return out;
    }();
    return bounds[static_cast<std::size_t>(g)];
}
} // namespace

// The full extents, with leaves, lids and tags counted in.
Vec3 GrocerySize(Grocery g) { return GroceryBounds(g).Size(); }

Model GroceryModel(Grocery g) {
    MeshBuilder m;
    BuildGrocery(m, g);
    Model model = Finish(m);
    const Vec3 size = GrocerySize(g);
    // Taken from the footprint, so it follows the shape: a width of .17 gives .094.
    model.shadow = engine::Vec2(size.x, size.z) * .55f;
    return model;
}

void PrintGrocery(MeshBuilder& m, Grocery g, float size) {
    const engine::Bounds b = GroceryBounds(g);
    const Vec3 extent = b.Size();
    // The longer of width and height becomes `size` and the other keeps its proportion. The cereal
    // packet, .17 × .245, printed at .095 is scaled by .388 and comes out .066 wide.
    const float scale = size / std::max(extent.x, extent.y);
    const Vec3 centre = b.Center();
    // Squashed flat along z, the model keeps its outline and colours but reads as a print.
    m.At({0, 0, 0}, {0, 0, 0}, {scale, scale, .04f}, [&] {
        // Moves the grocery's middle to the origin and its rearmost point to z 0 before the
        // scaling. The flattened print then lies wholly in front of the surface it is put on, not
        // half inside it.
        m.At({-centre.x, -centre.y, -b.max.z}, {0, 0, 0}, [&] { BuildGrocery(m, g); });
    });
}

} // namespace content
