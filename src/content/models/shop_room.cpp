#include "content/models/shop_room.h"

#include "content/models/groceries.h"
#include "content/models/model_kit.h"
#include "content/models/shop_props.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace content {

namespace {

constexpr float X0 = -ShopWidth / 2;
constexpr float X1 = ShopWidth / 2;
constexpr float Z0 = -ShopDepth / 2;
constexpr float Front = ShopDepth / 2;
constexpr float H = ShopHeight;
constexpr float Tile = .5f;
/// Where the door is along the front, and how wide.
constexpr float DoorX = -1.0f;
constexpr float DoorW = 1.3f;

/// A scalloped awning `width` wide of `stripes` stripes, `reach` deep, sloping down as it comes
/// out towards -z from the wall it hangs on.
void Awning(MeshBuilder& m, float width, int stripes, Color stripe, float reach) {
    const float r = width / static_cast<float>(stripes) / 2;
    std::vector<Vec2> scallop = {{r, 0}, {-r, 0}};
    for (Vec2 p : MeshBuilder::Arc(r, r * .85f, 180, 360, 6, {0, -.05f}))
        scallop.push_back(p);
    m.Lit(.35f, [&] {
        for (int i = 0; i < stripes; ++i) {
            const Color c = i % 2 ? colors::Cream : stripe;
            const float x = (static_cast<float>(i) - static_cast<float>(stripes - 1) / 2) * 2 * r;
            m.At({x, reach * .33f, -reach / 2}, {-33.5f, 0, 0}, [&] {
                m.RoundedBox({2 * r, .015f, reach * 1.2f}, 0, c);
            });
            m.At({x, .004f, -reach}, {0, 0, 0}, [&] { m.Extrude(scallop, .014f, c); });
        }
    });
}

/// The flat scalloped trim along the top of an inside wall, facing -z.
void WallTrim(MeshBuilder& m, float length, float y) {
    const int stripes = static_cast<int>(length / .3f);
    const float r = length / static_cast<float>(stripes) / 2;
    m.Lit(.55f, [&] {
        for (int i = 0; i < stripes; ++i) {
            const Color c = i % 2 ? colors::Cream : colors::Tomato;
            const float x = (static_cast<float>(i) - static_cast<float>(stripes - 1) / 2) * 2 * r;
            std::vector<Vec2> shape = {{x + r, .16f}, {x - r, .16f}};
            for (Vec2 p : MeshBuilder::Arc(r, r * .8f, 180, 360, 5, {x, 0}))
                shape.push_back(p);
            m.At({0, y, -.012f}, {0, 0, 0}, [&] { m.Polygon(shape, c); });
        }
    });
}

/// The band of windows in a side or back wall, from a low kick wall as along the glass front up
/// to the trim.
constexpr float SillY = .5f;
constexpr float HeadY = 2.62f;

/// Glass in a wall's frame between `from` and `to` along it and from `bottom` to `top`: a faint
/// pane with pairs of glints leaning across it.
void Glass(MeshBuilder& m, float from, float to, float bottom, float top) {
    const float h = top - bottom;
    const float mid = (bottom + top) / 2;
    m.At({(from + to) / 2, mid, .01f}, {90, 0, 0},
         [&] { m.SoftPatch(to - from - .05f, h, .02f, .2f, Hex("#D8F2FF")); });
    for (float g = from + .5f; g < to - .6f; g += 1.4f) {
        for (Vec2 glint : {Vec2(0, .22f), Vec2(.32f, .07f)}) {
            m.At({g + glint.x + .3f, mid, 0}, {90, 0, -18},
                 [&] { m.SoftPatch(glint.y, h - .5f, .03f, .35f, Color::White); });
        }
    }
}

/// A row of windows in a wall's frame between `from` and `to` along it, from the sill to the head:
/// teal posts at most 1.4 m apart, a head rail, a cream sill and the glass.
void WindowBand(MeshBuilder& m, float from, float to) {
    const Color frame = colors::DeepTeal;
    const float w = to - from;
    const float cx = (from + to) / 2;
    const float h = HeadY - SillY;
    const int panes = static_cast<int>(std::ceil(w / 1.4f));
    for (int i = 0; i <= panes; ++i) {
        const float x = from + w * static_cast<float>(i) / static_cast<float>(panes);
        m.At({x, SillY + h / 2, 0}, {0, 0, 0}, [&] { m.RoundedBox({.08f, h, .12f}, .02f, Shade(frame)); });
    }
    m.At({cx, HeadY, 0}, {0, 0, 0}, [&] { m.RoundedBox({w + .08f, .08f, .14f}, .02f, frame); });
    m.At({cx, SillY, -.04f}, {0, 0, 0}, [&] { m.RoundedBox({w + .1f, .05f, .18f}, .015f, colors::Cream); });
    Glass(m, from, to, SillY + .025f, HeadY - .025f);
}

/// One inside wall, `length` long, facing -z in its own frame: plaster over a teal wainscot with
/// grooves, cream rails, the tomato and sunflower bands and the scalloped trim. A `window` span
/// along it (from, to) opens a band of windows there, over a low kick wall.
void Wall(MeshBuilder& m, float length, Vec2 window = Vec2(0)) {
    const bool opening = window.y > window.x;
    m.Lit(.55f, [&] {
        const float half = length / 2;
        // The plaster, lighter towards the top, in pieces round the window's opening.
        const auto plaster = [&](float x0, float x1, float y0, float y1) {
            if (x1 <= x0 || y1 <= y0) return;
            const float cy = (y0 + y1) / 2;
            m.At({(x0 + x1) / 2, cy, 0}, {0, 0, 0}, [&] {
                m.Polygon(MeshBuilder::Rectangle(x1 - x0, y1 - y0), Paint::Function([cy](Vec3 p) {
                              return Mix(colors::Wall, Hex("#FFDFA6"), std::clamp((cy + p.y) / H, 0.0f, 1.0f));
                          }));
            });
        };
        if (opening) {
            plaster(-half, window.x, 0, H);
            plaster(window.y, half, 0, H);
            plaster(window.x, window.y, 0, SillY);
            plaster(window.x, window.y, HeadY, H);
        } else {
            plaster(-half, half, 0, H);
        }
        // The wainscot with its grooves and rail, and under the window only the kick wall.
        const auto wainscot = [&](float x0, float x1, float top) {
            if (x1 <= x0) return;
            m.At({(x0 + x1) / 2, top / 2, -.015f}, {0, 0, 0}, [&] {
                m.RoundedBox({x1 - x0, top, .03f}, 0, Paint(Hex("#159488"), Hex("#2BBDAA")));
            });
            if (top < 1) return;
            m.At({(x0 + x1) / 2, 1.02f, -.04f}, {0, 0, 0}, [&] {
                m.RoundedBox({x1 - x0, .07f, .08f}, .02f, colors::Cream);
            });
        };
        if (opening) {
            wainscot(-half, window.x, 1);
            wainscot(window.x, window.y, SillY - .03f);
            wainscot(window.y, half, 1);
        } else {
            wainscot(-half, half, 1);
        }
        const int grooves = static_cast<int>(length / .25f);
        for (int i = 1; i < grooves; ++i) {
            const float x = -length / 2 + static_cast<float>(i) * length / static_cast<float>(grooves);
            if (opening && x > window.x && x < window.y) continue;
            m.At({x, .52f, -.031f}, {0, 0, 0}, [&] { m.Polygon(MeshBuilder::Rectangle(.014f, .9f), Hex("#14908A")); });
        }
        m.At({0, .06f, -.035f}, {0, 0, 0}, [&] { m.RoundedBox({length, .13f, .07f}, .02f, colors::Cream); });
        m.At({0, 3.08f, -.004f}, {0, 0, 0}, [&] { m.Polygon(MeshBuilder::Rectangle(length, .15f), colors::Tomato); });
        m.At({0, 2.96f, -.004f}, {0, 0, 0},
             [&] { m.Polygon(MeshBuilder::Rectangle(length, .04f), colors::Sunflower); });
    });
    if (opening) WindowBand(m, window.x, window.y);
    WallTrim(m, length, 2.78f);
    m.Blob(length, .01f, .35f, .25f, {0, .004f, -.02f});
}

void Floor(MeshBuilder& m) {
    const int across = static_cast<int>(ShopWidth / Tile);
    const int deep = static_cast<int>(ShopDepth / Tile);
    m.At({0, -.002f, 0}, {90, 0, 0}, [&] { m.Polygon(MeshBuilder::Rectangle(ShopWidth, ShopDepth), Hex("#D8D2BC")); });
    const auto tile = MeshBuilder::RoundedRect(Tile - .012f, Tile - .012f, .03f, 1);
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < deep; ++j) {
            // A faint tile-to-tile change of tone, as glazed tiles have.
            const float tone = static_cast<float>((i * 37 + j * 61) % 11) / 10 * .1f - .02f;
            const Color c = Mix((i + j) % 2 ? colors::TileCream : colors::TileMint, Color::White, tone);
            m.At({X0 + (static_cast<float>(i) + .5f) * Tile, 0, Z0 + (static_cast<float>(j) + .5f) * Tile}, {90, 0, 0},
                 [&] { m.Polygon(tile, c); });
        }
    }
}

void Ceiling(MeshBuilder& m) {
    m.Lit(1, [&] {
        m.At({0, H, 0}, {-90, 0, 0},
             [&] { m.Polygon(MeshBuilder::Rectangle(ShopWidth, ShopDepth), Paint(Hex("#F4D8B0"), Hex("#FFF3DA"))); });
    });
    m.Lit(.35f, [&] {
        for (float z = Z0 + .6f; z < Front; z += 1.55f) {
            m.At({0, H - .06f, z}, {0, 0, 0}, [&] {
                m.RoundedBox({ShopWidth, .12f, .14f}, .02f, Light(colors::Wood, .18f));
            });
        }
    });
}

void Bunting(MeshBuilder& m, Vec3 a, Vec3 b, int flags, float sag) {
    auto at = [&](float t) { return a + (b - a) * t - Vec3(0, sag * 4 * t * (1 - t), 0); };
    std::vector<Vec3> cord;
    for (int i = 0; i <= 12; ++i)
        cord.push_back(at(static_cast<float>(i) / 12));
    m.Tube(cord, {.006f}, 4, Hex("#B98A66"));
    const Color cycle[] = {colors::Tomato, colors::Sunflower, colors::Teal, Color::White, colors::ChillerBlue};
    m.Lit(.55f, [&] {
        for (int i = 0; i < flags; ++i) {
            const float t = (static_cast<float>(i) + .5f) / static_cast<float>(flags);
            m.At(at(t), {0, 0, (t - .5f) * 20}, [&] {
                m.Extrude({{-.085f, 0}, {.085f, 0}, {0, -.19f}}, .004f, cycle[i % 5]);
            });
        }
    });
}

/// A framed poster of a grocery on a coloured card, 0.6 × 0.78 m, facing -z; returns its caption's place.
Place Poster(MeshBuilder& m, Grocery g, Color card) {
    m.At({0, -.03f, -.002f}, {90, 0, 0}, [&] { m.SoftPatch(.56f, .74f, .06f, .25f, Hex("#8A5040")); });
    m.At({0, 0, -.015f}, {0, 0, 0},
         [&] { m.Extrude(MeshBuilder::RoundedRect(.6f, .78f, .05f), .03f, Color::White, .008f); });
    Place caption;
    m.Lit(.6f, [&] {
        m.At({0, 0, -.031f}, {0, 0, 0}, [&] { m.Polygon(MeshBuilder::RoundedRect(.53f, .71f, .03f), card); });
        m.At({0, .085f, -.033f}, {0, 0, 0}, [&] { m.Polygon(MeshBuilder::Ellipse(.21f, .21f, 24), Light(card, .5f)); });
        m.At({0, .085f, -.035f}, {0, 0, 0}, [&] { PrintGrocery(m, g, .3f); });
        m.At({0, -.24f, -.036f}, {0, 0, 0}, [&] { caption = Mark(m); });
    });
    return caption;
}

/// The window display on the sill left of the door, seen from the street and from the shop: potted
/// plants at the ends and, between them, low crates of fruit. In the front's space, the sill's top
/// at y = 0.5.
void WindowDisplay(MeshBuilder& m) {
    constexpr float Sill = .5f;
    constexpr float Z = -.04f;
    for (float x : {X0 + .35f, -1.95f})
        m.At({x, Sill, Z}, {0, 0, 0}, [&] { BuildPlant(m, .75f); });
    const struct {
        float x;
        Grocery g;
        float yaw;
    } crates[] = {{-4.1f, Grocery::Apple, 8}, {-3.1f, Grocery::Melon, -6}, {-2.5f, Grocery::Banana, 4}};
    for (const auto& c : crates) {
        m.At({c.x, Sill, Z}, {0, c.yaw, 0}, [&] {
            m.Blob(.4f, .18f, .08f, .35f, {0, .004f, 0});
            m.At({0, .05f, 0}, {0, 0, 0}, [&] { m.RoundedBox({.42f, .1f, .18f}, .012f, Shade(colors::Wood, .18f)); });
            for (float x : {-.12f, 0.0f, .12f}) {
                m.At({x, .08f, 0}, {0, x * 90, 0}, Vec3(c.g == Grocery::Melon ? .7f : 1),
                     [&] { BuildGrocery(m, c.g); });
            }
        });
    }
}

/// The glass front from inside: teal frame and mullions, kick walls with a cream sill, glass with
/// glints, the door in its tomato frame, the window display, and the wall over it with the bands.
void ShopFront(MeshBuilder& m, Places& places) {
    const Color frame = colors::DeepTeal;
    m.At({0, 0, Front}, {0, 0, 0}, [&] {
        m.Lit(.5f, [&] {
            m.At({0, H - .275f, .05f}, {0, 0, 0}, [&] { m.RoundedBox({ShopWidth, .55f, .1f}, 0, Hex("#FFDFA6")); });
            m.At({0, 3.08f, -.004f}, {0, 0, 0},
                 [&] { m.Polygon(MeshBuilder::Rectangle(ShopWidth, .15f), colors::Tomato); });
            m.At({0, 2.96f, -.004f}, {0, 0, 0},
                 [&] { m.Polygon(MeshBuilder::Rectangle(ShopWidth, .04f), colors::Sunflower); });
        });
        m.At({0, 2.73f, 0}, {0, 0, 0}, [&] { m.RoundedBox({ShopWidth, .1f, .14f}, .02f, frame); });
        m.At({0, 0, -.07f}, {0, 0, 0}, [&] { WallTrim(m, ShopWidth, 2.86f); });
        const float doorL = DoorX - DoorW / 2;
        const float doorR = DoorX + DoorW / 2;
        // Posts at most 1.4 m apart, so the glass reads as a row of shop windows rather than one
        // tall wall of it.
        for (float x : {X0 + .05f, -3.6f, -2.62f, doorL, doorR, .52f, 1.4f, 2.3f, 3.2f, 4.07f, X1 - .05f}) {
            m.At({x, 1.375f, 0}, {0, 0, 0}, [&] { m.RoundedBox({.09f, 2.75f, .14f}, .02f, Shade(frame)); });
        }
        for (Vec2 span : {Vec2(X0, doorL), Vec2(doorR, X1)}) {
            const float w = span.y - span.x;
            const float cx = (span.x + span.y) / 2;
            m.At({cx, .225f, 0}, {0, 0, 0}, [&] { m.RoundedBox({w, .45f, .1f}, 0, Shade(colors::Teal)); });
            m.At({cx, .47f, -.02f}, {0, 0, 0}, [&] { m.RoundedBox({w, .06f, .22f}, .02f, colors::Cream); });
            Glass(m, span.x, span.y, .49f, 2.69f);
        }
        WindowDisplay(m);
        // The door: a tomato frame with a handle, over a mat.
        m.At({DoorX, 0, 0}, {0, 0, 0}, [&] {
            m.At({0, 2.2f, 0}, {0, 0, 0}, [&] { m.RoundedBox({DoorW - .25f, .08f, .1f}, .02f, frame); });
            auto outer = MeshBuilder::RoundedRect(DoorW - .3f, 2.14f, .02f);
            auto inner = MeshBuilder::RoundedRect(DoorW - .48f, 1.84f, .1f);
            for (Vec2& p : inner)
                p.y += .06f;
            m.At({0, 1.08f, -.03f}, {0, 0, 0}, [&] { m.Ring(outer, inner, colors::Tomato); });
            m.At({0, 1.08f, .01f}, {90, 0, 0}, [&] { m.SoftPatch(DoorW - .5f, 1.8f, .02f, .2f, Hex("#D8F2FF")); });
            m.At({(DoorW - .3f) / 2 - .06f, 1.05f, -.07f}, {0, 0, 0}, [&] {
                m.RoundedBox({.035f, .36f, .05f}, .015f, colors::Sunflower);
            });
            m.At({0, .01f, -.45f}, {0, 0, 0}, [&] { m.RoundedBox({1, .02f, .6f}, .01f, colors::Tomato); });
            places["openSign"] = {{Vec3(DoorX, 1.92f, Front - .05f), Vec3(0, 0, -4)}};
        });
        // The awning outside, over the pavement.
        m.At({0, 2.62f, .12f}, {0, 180, 0}, [&] { Awning(m, ShopWidth + .2f, 33, colors::Tomato, .75f); });
    });
    places["entrance"] = {{Vec3(DoorX, 0, Front - 1.0f), Vec3(0, 180, 0)}};
    places["exit"] = {{Vec3(DoorX, 0, Front + .8f), Vec3(0)}};
    // Shoppers come along the pavement from the left and leave to the right, clear of the door.
    places["customers.spawn"] = {{Vec3(DoorX - 3.5f, 0, Front + .7f), Vec3(0, 90, 0)}};
    places["customers.exit"] = {{Vec3(DoorX + 4, 0, Front + .7f), Vec3(0)}};
}

/// The pendant lamps: where each hangs from the ceiling, its shade and how far it drops.
struct Lamp {
    Vec3 at;
    Color shade;
    float drop;
};
const Lamp ShopLamps[] = {{{-1.8f, H, -2.6f}, colors::Tomato, .5f},
                          {{1.8f, H, -2.6f}, colors::Teal, .6f},
                          {{0, H, .3f}, colors::Sunflower, .45f},
                          {{-1.8f, H, 3.0f}, colors::Teal, .55f},
                          {{1.8f, H, 3.0f}, colors::Tomato, .5f}};

void Lamps(MeshBuilder& m) {
    for (const Lamp& l : ShopLamps)
        m.At(l.at, {0, 0, 0}, [&] { BuildPendantLamp(m, l.shade, l.drop); });
}

/// The street's row of houses: house `i`'s place along the far pavement, and its walls' height.
constexpr int HouseCount = 11;
constexpr float HouseScale = .92f;
Vec3 HouseAt(int i) { return {static_cast<float>(i) * 2.9f - 14.5f, 0, Front + 15.5f}; }
float HouseHeight(int i) {
    constexpr float heights[] = {3.1f, 2.7f, 3.4f};
    return heights[i % 3];
}
/// A house's windows, in its own space: the middle of each and its width (the wide one is the
/// shop window on the ground floor).
struct HouseWindow {
    Vec2 at;
    float width;
};
std::array<HouseWindow, 4> HouseWindows(float h) {
    return {{{{-.8f, h - .7f}, .5f}, {{.8f, h - .7f}, .5f}, {{0, h - .7f}, .5f}, {{.6f, .9f}, 1.2f}}};
}
/// Where the street lamp stands, on the near pavement right of the door.
constexpr Vec3 StreetLampAt{2.3f, 0, Front + 2.8f};
constexpr float StreetLampHeight = 2.52f;

/// Colours seen through the glass are a little hazed towards the sky.
Color Haze(Color c) { return Mix(c, Hex("#EAF8FF"), .16f); }
Paint Haze(Color bottom, Color top) { return {Haze(bottom), Haze(top)}; }

/// A house front facing -z. Seen from further off, `far` leaves out the rounding of its edges and
/// draws the awning with fewer stripes.
void House(MeshBuilder& m, Color wall, float h, bool blueRoof, Color awning, bool far = false) {
    const float round = far ? 0 : .05f;
    m.At({0, h / 2, 0}, {0, 0, 0}, [&] {
        m.RoundedBox({3.05f, h, 2}, round, Haze(Dark(wall, .08f), Light(wall, .05f)));
    });
    m.At({0, h, 0}, {0, 0, 0}, [&] {
        m.Extrude({{-1.7f, 0}, {1.7f, 0}, {0, 1.05f}}, 2.3f, Haze(blueRoof ? Hex("#6679B5") : Hex("#D9614C")), .05f);
    });
    m.At({0, h, -1.16f}, {0, 0, 0}, [&] { m.Polygon({{-1.35f, 0}, {1.35f, 0}, {0, .82f}}, Haze(Light(wall, .3f))); });
    for (const HouseWindow& w : HouseWindows(h)) {
        m.At({w.at.x, w.at.y, -1.02f}, {0, 0, 0}, [&] {
            m.RoundedBox({w.width + .12f, .76f, .06f}, round * .4f, Haze(Color::White));
        });
        m.At({w.at.x, w.at.y, -1.06f}, {0, 0, 0},
             [&] { m.Polygon(MeshBuilder::Rectangle(w.width, .62f), Haze(Hex("#5E9FD6"), Hex("#A5D8F5"))); });
    }
    m.At({-.8f, .65f, -1.02f}, {0, 0, 0}, [&] {
        m.RoundedBox({.65f, 1.3f, .06f}, round * .4f, Haze(Dark(wall, .45f)));
    });
    m.At({.6f, 1.35f, -1}, {0, 0, 0}, [&] { Awning(m, 1.5f, far ? 5 : 7, Haze(awning), .4f); });
}

/// House `look` of the street's run of looks: its walls' colour and height, its roof and awning.
void LookedHouse(MeshBuilder& m, int look, bool far = false) {
    const Color walls[] = {Hex("#FF9F8A"), Hex("#FFD36E"), Hex("#8CCBF0"), Hex("#F7B5CB"), Hex("#96DBB4")};
    House(m, walls[look % 5], HouseHeight(look), look % 2 == 1, look % 2 ? colors::Teal : colors::Tomato, far);
}

/// A sky `width` wide facing -z in its own frame, from the horizon's haze up to deep blue.
void Sky(MeshBuilder& m, float width) {
    m.At({0, 2.5f, 0}, {0, 0, 0},
         [&] { m.Polygon(MeshBuilder::Rectangle(width, 5), Paint(Hex("#E6F8FF"), Hex("#9ADBFF"))); });
    m.At({0, 8, 0}, {0, 0, 0},
         [&] { m.Polygon(MeshBuilder::Rectangle(width, 6), Paint(Hex("#9ADBFF"), Hex("#5DBCF7"))); });
    m.At({0, 21, 0}, {0, 0, 0}, [&] { m.Polygon(MeshBuilder::Rectangle(width, 20), Hex("#5DBCF7")); });
}

/// A tree; seen from further off, `far` rounds its crown with fewer faces.
void Tree(MeshBuilder& m, float scale, bool far = false) {
    m.At({0, 0, 0}, {0, 0, 0}, Vec3(scale), [&] {
        m.Limb({0, 0, 0}, {0, 1.6f, 0}, .11f, .08f, Haze(Hex("#96613E")));
        for (Vec3 c : {Vec3(0, 2.35f, .72f), Vec3(-.5f, 1.85f, .52f), Vec3(.52f, 1.9f, .55f)}) {
            m.At({c.x, c.y, 0}, {0, 0, 0},
                 [&] { m.Sphere(Vec3(c.z), Haze(Hex("#3BA352"), Hex("#A2E062")), far ? 8 : 10, far ? 5 : 7); });
        }
    });
}

void Car(MeshBuilder& m) {
    m.At({0, .56f, 0}, {0, 0, 0}, [&] {
        m.RoundedBox({2.7f, .62f, 1.3f}, .26f, Haze(Dark(colors::Tomato, .14f), colors::Tomato), 3);
    });
    m.At({-.15f, 1, 0}, {0, 0, 0}, [&] { m.RoundedBox({1.6f, .9f, 1.2f}, .34f, Haze(colors::Tomato), 3); });
    for (float x : {-.48f, .18f})
        m.At({x, 1.1f, -.61f}, {0, 0, 0},
             [&] { m.Polygon(MeshBuilder::RoundedRect(.56f, .36f, .12f), Haze(Hex("#CFF0FF"))); });
    for (float x : {-.8f, .8f}) {
        m.At({x, .3f, 0}, {90, 0, 0}, [&] { m.Cylinder(.3f, 1.36f, Haze(colors::Ink), 14); });
        m.At({x, .3f, 0}, {90, 0, 0}, [&] { m.Cylinder(.14f, 1.4f, Haze(colors::Cream), 10); });
    }
}

} // namespace

Model Street() {
    MeshBuilder m;
    const float f = Front;
    // Sky: a glowing backdrop with a few clouds.
    m.Lit(1, [&] {
        m.At({0, 0, f + 30}, {0, 0, 0}, [&] { Sky(m, 90); });
        for (Vec2 c : {Vec2(-9, 6), Vec2(-3, 5.4f), Vec2(3.5f, 6.6f), Vec2(9, 5.6f)}) {
            for (Vec3 puff : {Vec3(0, .2f, .8f), Vec3(-.9f, 0, .55f), Vec3(.9f, 0, .6f)}) {
                m.At({c.x + puff.x, c.y + puff.y, f + 28}, {0, 0, 0}, [&] {
                    m.Sphere({puff.z * 1.2f, puff.z * .7f, .2f}, Color::White, 12, 6);
                });
            }
        }
    });
    m.At({0, -.16f, f + 15.1f}, {0, 0, 0}, [&] { m.RoundedBox({60, .1f, 30}, 0, Haze(Hex("#8F93AE"))); });
    m.At({0, -.06f, f + 1.55f}, {0, 0, 0}, [&] { m.RoundedBox({60, .1f, 3}, 0, Haze(Hex("#EADFD2"))); });
    m.At({0, -.06f, f + 13}, {0, 0, 0}, [&] { m.RoundedBox({60, .14f, 4}, 0, Haze(Hex("#EADFD2"))); });
    for (int i = 0; i < 16; ++i) {
        m.At({static_cast<float>(i) * 2.4f - 20, -.105f, f + 7}, {0, 0, 0}, [&] {
            m.RoundedBox({1.1f, .01f, .2f}, 0, Haze(Color::White));
        });
    }
    for (int i = 0; i < HouseCount; ++i)
        m.At(HouseAt(i), {0, 0, 0}, Vec3(HouseScale), [&] { LookedHouse(m, i); });
    for (float x : {-9.3f, -4.4f, 1.2f, 6.4f})
        m.At({x, 0, f + 12}, {0, 0, 0}, [&] { Tree(m, 1.05f); });
    m.At({-1.9f, -.1f, f + 8.2f}, {0, 0, 0}, Vec3(.85f), [&] { Car(m); });
    m.At(StreetLampAt, {0, 0, 0}, [&] {
        m.Lathe({{.1f, 0}, {.05f, .5f}, {.035f, 2.4f}}, 8, Haze(colors::DeepTeal));
        m.At({0, StreetLampHeight, 0}, {0, 0, 0}, [&] { m.Sphere(Vec3(.17f), Haze(Hex("#FFF4C2")), 12, 8); });
    });
    return Finish(m, {{"street.left", {{Vec3(-14, 0, f + 2.6f), Vec3(0, 90, 0)}}},
                      {"street.right", {{Vec3(14, 0, f + 2.6f), Vec3(0, -90, 0)}}}});
}

/// The houses seen through the back and side windows: where each stands, which way it faces
/// (its front towards the shop) and which of the street's looks it takes.
struct YardHouse {
    Vec3 at;
    float yaw;
    int look;
};
constexpr float YardHouseGap = 3.6f;
std::vector<YardHouse> YardHouses(YardSide side) {
    std::vector<YardHouse> houses;
    if (side == YardSide::Back) {
        for (int i = 0; i < 4; ++i)
            houses.push_back({{-5.2f + static_cast<float>(i) * YardHouseGap, 0, Z0 - 12}, 180, i + 2});
    } else {
        for (int i = 0; i < 4; ++i)
            houses.push_back({{X1 + 12, 0, 1.4f - static_cast<float>(i) * YardHouseGap}, 90, i + 6});
    }
    return houses;
}

Model YardBackdrop(YardSide side) {
    MeshBuilder m;
    const bool back = side == YardSide::Back;
    // The sky, a glowing backdrop facing the shop.
    m.Lit(1, [&] {
        m.At(back ? Vec3(6, 0, Z0 - 30) : Vec3(X1 + 30, 0, -12), {0, back ? 180.0f : 90.0f, 0}, [&] { Sky(m, 70); });
    });
    // The ground, a pavement along the wall and a lane beyond it. Each side has the ground of the
    // corner between them, a centimetre apart, so that either seen alone has no hole there.
    if (back) {
        m.At({8, -.16f, Z0 - 14}, {0, 0, 0}, [&] { m.RoundedBox({50, .1f, 28}, 0, Haze(Hex("#8F93AE"))); });
        m.At({8, -.06f, Z0 - 1.5f}, {0, 0, 0}, [&] { m.RoundedBox({50, .1f, 3}, 0, Haze(Hex("#EADFD2"))); });
        m.At({8, -.06f, Z0 - 9.6f}, {0, 0, 0}, [&] { m.RoundedBox({50, .14f, 3.2f}, 0, Haze(Hex("#EADFD2"))); });
    } else {
        m.At({X1 + 14, -.17f, -14}, {0, 0, 0}, [&] { m.RoundedBox({28, .1f, 40}, 0, Haze(Hex("#8F93AE"))); });
        m.At({X1 + 1.5f, -.06f, -4}, {0, 0, 0}, [&] { m.RoundedBox({3, .1f, 20}, 0, Haze(Hex("#EADFD2"))); });
        m.At({X1 + 9.6f, -.065f, -4}, {0, 0, 0}, [&] { m.RoundedBox({3.2f, .14f, 20}, 0, Haze(Hex("#EADFD2"))); });
    }
    return Finish(m);
}

Model Yard(YardSide side) {
    MeshBuilder m;
    const bool back = side == YardSide::Back;
    // The houses' fronts face away from the sun: a glow keeps them as bright as the street's.
    m.Lit(.6f, [&] {
        for (const YardHouse& h : YardHouses(side))
            m.At(h.at, {0, h.yaw, 0}, Vec3(HouseScale), [&] { LookedHouse(m, h.look, true); });
        const std::vector<Vec3> trees = back ? std::vector<Vec3>{{3.8f, 0, Z0 - 8.6f}, {-3.4f, 0, Z0 - 8.4f}}
                                             : std::vector<Vec3>{{X1 + 8.6f, 0, -4}};
        for (Vec3 t : trees)
            m.At(t, {0, 0, 0}, [&] { Tree(m, 1.05f, true); });
    });
    return Finish(m);
}

Model DuskLights() {
    MeshBuilder m;
    const Color warm = Hex("#FFE9A0");
    m.Lit(1, [&] {
        for (const Lamp& l : ShopLamps) {
            // A glow round the shade's mouth, seen from below, and the pool it throws on the tiles.
            m.At(l.at - Vec3(0, l.drop + .2f, 0), {180, 0, 0}, [&] { m.SoftPatch(.55f, .55f, .4f, .85f, warm); });
            m.At({l.at.x, .006f, l.at.z}, {0, 0, 0}, [&] { m.SoftPatch(1, 1, .9f, .3f, warm); });
        }
        // Each house's windows, lit from within, in the house's space.
        const auto litWindows = [&](int look) {
            for (const HouseWindow& w : HouseWindows(HouseHeight(look))) {
                m.At({w.at.x, w.at.y, -1.07f}, {-90, 0, 0},
                     [&] { m.SoftPatch(w.width - .04f, .58f, 0, .95f, Hex("#FFD36A")); });
            }
        };
        for (int i = 0; i < HouseCount; ++i)
            m.At(HouseAt(i), {0, 0, 0}, Vec3(HouseScale), [&] { litWindows(i); });
        for (YardSide side : {YardSide::Back, YardSide::Side}) {
            for (const YardHouse& h : YardHouses(side))
                m.At(h.at, {0, h.yaw, 0}, Vec3(HouseScale), [&] { litWindows(h.look); });
        }
        m.At(StreetLampAt + Vec3(0, StreetLampHeight, -.2f), {-90, 0, 0},
             [&] { m.SoftPatch(.2f, .2f, .35f, .8f, warm); });
    });
    return Finish(m);
}

Model ShopRoom() {
    MeshBuilder m;
    Places places;
    Floor(m);
    Ceiling(m);
    m.At({X0, 0, 0}, {0, -90, 0}, [&] { Wall(m, ShopDepth); });
    // Windows round the back corner on the till's side look out on the lane behind the shop: the
    // side wall's from the back corner to past its middle, behind a shopper at the till seen from
    // the register (its own x runs along -z), the back wall's right of the storage (its own x runs
    // along -x).
    m.At({X1, 0, 0}, {0, 90, 0}, [&] { Wall(m, ShopDepth, {-1.4f, Front - .4f}); });
    m.At({0, 0, Z0}, {0, 180, 0}, [&] { Wall(m, ShopWidth, {-(X1 - .4f), 1.0f}); });
    ShopFront(m, places);
    Bunting(m, {X0, 3.15f, -1.2f}, {X1, 3.15f, -.8f}, 30, .22f);
    Bunting(m, {X0, 3.15f, 2.6f}, {X1, 3.15f, 3.0f}, 30, .22f);
    const struct {
        Grocery g;
        Color card;
        Vec3 at;
        float yaw;
    } posters[] = {{Grocery::Milk, colors::ChillerBlue, {-2.6f, 2.3f, Z0 + .02f}, 180},
                   {Grocery::Apple, colors::Teal, {-1.5f, 2.3f, Z0 + .02f}, 180},
                   {Grocery::Cheese, colors::Tomato, {-3.7f, 2.3f, Z0 + .02f}, 180},
                   {Grocery::Banana, colors::Teal, {X1 - .02f, 1.9f, 1.9f}, 90},
                   {Grocery::Melon, colors::ChillerBlue, {X1 - .02f, 1.9f, 3.0f}, 90},
                   {Grocery::Bread, colors::Sunflower, {X0 + .02f, 1.9f, 3.3f}, -90}};
    for (std::size_t i = 0; i < std::size(posters); ++i) {
        m.At(posters[i].at, {0, posters[i].yaw, 0},
             [&] { places["poster" + std::to_string(i) + ".text"] = {Poster(m, posters[i].g, posters[i].card)}; });
    }
    m.At({-3.9f, 0, Z0 + .4f}, {0, 0, 0}, [&] { BuildPlant(m, 1.2f); });
    m.At({X1 - .35f, 0, Front - .5f}, {0, 0, 0}, [&] { BuildPlant(m, 1.1f); });
    Lamps(m);

    // Two rows of units face each other across the middle aisle, with more along the left wall;
    // the till stands by the glass on the right, its queue running back behind the fruit row.
    auto unit = [&](const char* kind, int index, float x, float yaw, float z) {
        places[std::string("unit.") + kind + "." + std::to_string(index)] = {{Vec3(x, 0, z), Vec3(0, yaw, 0)}};
    };
    unit("staple", 0, -1.0f, -90, -2.2f);
    unit("staple", 1, -1.0f, -90, -.6f);
    unit("freezer", 0, -1.0f, -90, 1.0f);
    unit("fruits", 0, 1.4f, 90, -2.2f);
    unit("fruits", 1, 1.4f, 90, -.6f);
    unit("fruits", 2, 1.4f, 90, 1.0f);
    unit("staple", 2, X0 + .3f, -90, -2.2f);
    unit("freezer", 1, X0 + .4f, -90, -.4f);
    unit("freezer", 2, X0 + .4f, -90, 1.4f);
    places["till"] = {{Vec3(2.8f, 0, 3.6f), Vec3(0, 180, 0)}};
    places["storage"] = {{Vec3(-2.5f, 0, Z0 + .62f), Vec3(0, 0, 0)}};
    places["bin"] = {{Vec3(X1 - .5f, 0, -3.6f), Vec3(0)}};
    places["player"] = {{Vec3(.3f, 0, Z0 + .6f), Vec3(0, 10, 0)}}; // turned towards the first fruit stand
    return Finish(m, std::move(places));
}

} // namespace content
