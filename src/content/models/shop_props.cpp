#include "content/models/shop_props.h"

#include "content/models/carton.h"
#include "content/models/model_kit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace content {

namespace {

const Color Skin = Hex("#F9C8A2");
const Color DrawerInk = Hex("#352D4E");
const Color DrawerRail = Hex("#6A5F8C");

Color NoteColor(int dollars) {
    switch (dollars) {
    case 1:
        return Hex("#52B95B");
    case 5:
        return Hex("#3E9BE6");
    case 10:
        return Hex("#F58A3C");
    default:
        return Hex("#A06FE0");
    }
}

Color CoinColor(int cents) {
    if (cents <= 5) return Hex("#F0955A");
    if (cents <= 25) return Hex("#CFD6E6");
    return colors::Sunflower;
}

float CoinRadius(int cents) {
    const int order = cents == 1 ? 0 : cents == 5 ? 1 : cents == 10 ? 2 : cents == 25 ? 3 : 4;
    return .031f + static_cast<float>(order) * .0017f;
}

/// A white cross of two rounded bars, `s` across.
void Cross(MeshBuilder& m, float s) {
    for (float a : {45.0f, -45.0f}) {
        m.At({0, 0, 0}, {0, 0, a}, [&] { m.Polygon(MeshBuilder::RoundedRect(s, s * .24f, s * .12f), Color::White); });
    }
}

/// A raised key of the till and terminal: a dark skirt under a lit cap; `symbol` draws on its face.
/// Returns the place of its face.
template <class F> Place Key(MeshBuilder& m, Vec2 at, Vec2 size, Color c, F&& symbol) {
    const auto outline = MeshBuilder::RoundedRect(size.x, size.y, std::min(size.x, size.y) * .3f, 2);
    m.At({at.x, at.y - .005f, -.004f}, {0, 0, 0}, [&] { m.Extrude(outline, .012f, Dark(c, .28f)); });
    m.Lit(.45f, [&] {
        m.At({at.x, at.y, -.012f}, {0, 0, 0}, [&] { m.Extrude(outline, .014f, Shade(c, .04f), .003f); });
    });
    Place face;
    m.At({at.x, at.y, -.02f}, {0, 0, 0}, [&] {
        face = Mark(m);
        m.Lit(1, symbol);
    });
    return face;
}

void Bill(MeshBuilder& m, int dollars) {
    const Color c = NoteColor(dollars);
    m.Extrude(MeshBuilder::RoundedRect(.092f, .18f, .006f, 2), .002f, c);
    m.At({0, 0, -.0015f}, {0, 0, 0}, [&] {
        m.Ring(MeshBuilder::RoundedRect(.078f, .166f, .008f), MeshBuilder::RoundedRect(.072f, .16f, .006f),
               Light(c, .6f));
        m.Polygon(MeshBuilder::Ellipse(.031f, .034f, 20), Light(c, .85f));
        for (float s : {-1.0f, 1.0f})
            m.Polygon(MeshBuilder::Ellipse(.009f, .012f, 4, {0, s * .057f}), Light(c, .6f));
    });
}

void CoinShape(MeshBuilder& m, int cents) {
    const float r = CoinRadius(cents);
    const Color c = CoinColor(cents);
    const Color rim = Dark(c, .2f);
    const Color face = Light(c, .25f);
    // Turned so its face looks down -z; the lathe's top is the face.
    m.At({0, 0, -.003f}, {-90, 0, 0}, [&] {
        m.Lathe({{r, -.003f},
                 {r, .003f},
                 {r, .003f},
                 {r * .84f, .003f},
                 {r * .84f, .003f, rim},
                 {r * .78f, .001f, rim},
                 {r * .78f, .001f, face},
                 {0, .001f, face}},
                20, c);
    });
}

void Plank(MeshBuilder& m, Vec3 at, Vec3 size, Color c) {
    m.At(at, {0, 0, 0}, [&] { m.RoundedBox(size, .01f, Shade(c, .16f)); });
}

void Hand(MeshBuilder& m, float side) {
    m.At({0, 0, 0}, {0, 0, 0}, {side, 1, 1}, [&] {
        m.Lit(.25f, [&] {
            m.At({.03f, 0, 0}, {-15, 0, 0}, [&] { m.RoundedBox({.046f, .1f, .1f}, .023f, Skin, 3); });
            // Four fingers, each bent at the middle knuckle so the hand reads as a hand, not a mitten.
            for (int i = 0; i < 4; ++i) {
                const float f = static_cast<float>(i);
                const float reach = .095f - std::abs(f - 1.3f) * .008f - (i == 3 ? .012f : 0);
                const Vec3 base(.026f, .044f - f * .025f, .03f);
                const Vec3 knuckle(.024f, .056f - f * .027f, .03f + (reach - .03f) * .62f);
                const Vec3 tip(.01f, .06f - f * .029f, reach + .004f);
                const float r = i == 3 ? .0125f : .0145f;
                m.Limb(base, knuckle, r, r * .96f, Skin, 8, 1);
                m.Limb(knuckle, tip, r * .96f, r * .85f, Skin, 8, 2);
            }
            m.Limb({.022f, .01f, -.04f}, {-.03f, .048f, -.05f}, .021f, .016f, Skin, 10, 6);
            m.Limb({.032f, -.01f, -.02f}, {.036f, -.06f, -.09f}, .03f, .033f, Skin, 12, 0);
            m.Limb({.035f, -.046f, -.07f}, {.037f, -.062f, -.094f}, .043f, .045f, colors::Cream, 14, 3);
            m.Limb({.037f, -.062f, -.094f}, {.08f, -.26f, -.34f}, .046f, .06f, colors::Teal, 14, 0);
        });
    });
}

} // namespace

Model BoxStorage() {
    MeshBuilder m;
    Places places;
    m.Blob(1.6f, .95f, .15f, .38f);
    const Color wood = colors::Wood;
    for (float x : {-.7f, 0.0f, .7f})
        Plank(m, {x, .04f, 0}, {.12f, .08f, .95f}, Dark(wood, .15f));
    for (int i = 0; i < 6; ++i)
        Plank(m, {0, .11f, -.4f + static_cast<float>(i) * .16f}, {1.6f, .04f, .13f}, wood);
    // The places in the order they fill: the middle of the front row first, under the arrow a
    // tutorial raises over the pallet's middle, then the middle behind it, then the ends.
    auto& spawn = places["spawn"];
    const std::array<std::array<float, 2>, 6> order{
        {{0, .22f}, {0, -.22f}, {-.52f, .22f}, {.52f, .22f}, {-.52f, -.22f}, {.52f, -.22f}}};
    for (std::size_t i = 0; i < order.size(); ++i) {
        const float yaw = static_cast<float>(static_cast<int>(i * 5) % 7 - 3) * 2.5f;
        spawn.push_back({Vec3(order[i][0], .13f, order[i][1]), Vec3(0, yaw, 0)});
    }
    return Finish(m, std::move(places));
}

Model Bin() {
    MeshBuilder m;
    const Color body = colors::Teal;
    m.Blob(.45f, .45f, .14f, .4f);
    m.Lathe({{0, .0f}, {.22f, 0}, {.27f, .66f}, {.28f, .68f}, {.28f, .72f}, {.25f, .72f}, {.23f, .1f}, {0, .1f}}, 18,
            Paint(Dark(body, .2f), Light(body, .08f)));
    m.At({0, .7f, 0}, {0, 0, 0}, [&] { m.Lathe({{.276f, -.02f}, {.29f, 0}, {.276f, .02f}}, 18, colors::Cream); });
    m.At({0, .34f, -.262f}, {0, 0, 4}, [&] {
        m.Polygon(MeshBuilder::RoundedRect(.2f, .2f, .05f, 3), colors::Cream);
        // The recycling turn: three arrows chasing each other.
        for (int i = 0; i < 3; ++i) {
            m.At({0, 0, -.001f}, {0, 0, static_cast<float>(i) * 120}, [&] {
                m.Polygon({{-.045f, .035f},
                           {.01f, .05f},
                           {.01f, .065f},
                           {.04f, .04f},
                           {.01f, .015f},
                           {.01f, .03f},
                           {-.035f, .018f}},
                          colors::DeepTeal);
            });
        }
    });
    return Finish(m, {{"drop", {{Vec3(0, .72f, 0), Vec3(0)}}}});
}

Model OpenSign() {
    MeshBuilder m;
    Places places;
    m.Tube({{-.16f, -.1f, 0}, {0, 0, 0}, {.16f, -.12f, 0}}, {.006f}, 4, colors::Ink);
    m.At({0, -.2f, 0}, {0, 0, 0}, [&] {
        m.Extrude(MeshBuilder::RoundedRect(.46f, .2f, .05f), .02f, colors::Cream, .005f);
        // Open side: cream with a tomato rim; closed side: the deep ink of the night.
        m.At({0, 0, -.0105f}, {0, 0, 0}, [&] {
            m.Ring(MeshBuilder::RoundedRect(.44f, .18f, .045f), MeshBuilder::RoundedRect(.41f, .15f, .035f),
                   colors::Tomato);
            places["text.open"] = {Mark(m, Vec3(0, 0, -.001f))};
        });
        m.At({0, 0, .0105f}, {0, 180, 0}, [&] {
            m.Polygon(MeshBuilder::RoundedRect(.44f, .18f, .045f), colors::Ink);
            places["text.closed"] = {Mark(m, Vec3(0, 0, -.001f))};
        });
    });
    m.At({0, 0, 0}, {0, 0, 0}, [&] { m.Sphere(Vec3(.012f), colors::Sunflower, 6, 4); });
    return Finish(m, std::move(places));
}

Model TillCounter() {
    /// The card terminal is drawn a size larger than its model, so that its keys are easy to hit.
    constexpr float TerminalScale = 1.2f;
    constexpr float W = 2.4f;
    constexpr float D = .9f;
    constexpr float Top = .86f;
    MeshBuilder m;
    Places places;
    m.Blob(W, D, .2f, .4f);
    m.At({0, .4f, 0}, {0, 0, 0}, [&] { m.RoundedBox({W - .06f, .8f, D - .08f}, .02f, Shade(colors::Teal, .25f)); });
    // A cream band and a tomato kick along the shoppers' face.
    m.At({0, .62f, D / 2 - .035f}, {0, 0, 0}, [&] { m.RoundedBox({W - .04f, .08f, .02f}, .01f, colors::Cream); });
    m.At({0, .05f, 0}, {0, 0, 0}, [&] { m.RoundedBox({W - .1f, .1f, D - .04f}, .02f, Dark(colors::DeepTeal, .2f)); });
    m.At({0, .83f, 0}, {0, 0, 0}, [&] { m.RoundedBox({W, .06f, D}, .025f, Light(colors::Wood, .22f), 2); });
    for (float z = -D / 2 + .16f; z < D / 2 - .05f; z += .16f) {
        m.At({0, Top + .001f, z}, {90, 0, 0},
             [&] { m.Polygon(MeshBuilder::Rectangle(W - .05f, .004f), colors::Wood); });
    }
    // The paying shopper stands across the counter from the middle of the cashier's side, close
    // enough to hold the payment out over the belt, its face and shoulders over the register from
    // the cashier's eye. Its goods lie on the belt in front of it and the scanned ones stay at the
    // belt's far end, by the register, until they are paid; the register stands to the cashier's
    // right of that line and the terminal to the left, each turned to the eye that looks across it
    // at the shopper, so that neither stands in front of the belt. The queue runs straight back
    // from the shopper, so from either device's eye it stands staggered beside the shopper.
    const Vec3 customer(0, 0, D / 2 + .55f);
    // The conveyor belt on the shoppers' half, with chevrons running along -x, past the shopper
    // towards the terminal's end.
    constexpr float BeltW = 1.5f;
    const Vec3 belt(0, Top, .22f);
    m.At(belt, {0, 0, 0}, [&] {
        m.RoundedBox({BeltW, .03f, .36f}, .012f, Hex("#4A4466"));
        for (float x = BeltW / 2 - .06f; x > -BeltW / 2; x -= .11f) {
            m.At({x, .016f, 0}, {90, 0, 0}, [&] {
                m.Polygon({{0, -.12f}, {-.04f, 0}, {0, .12f}, {-.012f, .12f}, {-.052f, 0}, {-.012f, -.12f}},
                          Hex("#5E5780"));
            });
        }
        for (float s : {-1.0f, 1.0f})
            m.At({0, .014f, s * .19f}, {0, 0, 0}, [&] {
                m.RoundedBox({BeltW + .02f, .045f, .03f}, .014f, Hex("#E3E4F0"), 2);
            });
    });
    const float beltTop = Top + .016f;
    places["belt.start"] = {{Vec3(belt.x + BeltW / 2 - .1f, beltTop, belt.z), Vec3(0)}};
    places["belt.end"] = {{Vec3(belt.x - BeltW / 2 + .1f, beltTop, belt.z), Vec3(0)}};
    auto& spots = places["belt"];
    for (int i = 0; i < 8; ++i) {
        const float t = static_cast<float>(i) / 7;
        spots.push_back({Vec3(belt.x + BeltW / 2 - .1f - t * (BeltW - .2f), beltTop, belt.z), Vec3(0)});
    }
    // Scanned goods land on the belt's far end, past where the waiting goods stop, each within a
    // square a quarter of a metre across from the checked-out place; the bag stands beyond.
    places["checkedOut"] = {{Vec3(-.72f, beltTop, .16f), Vec3(0)}};
    places["bag"] = {{Vec3(-.98f, Top, .26f), Vec3(0, 8, 0)}};

    // Each device is turned to face an eye `away` metres behind it on the line from the shopper's
    // face through it, `aside` degrees round from that line towards the cashier's right.
    const Vec3 face = customer + Vec3(0, 1.28f, 0);
    const auto across = [&](Vec3 at, float away, float aside, float height, float pitch) {
        const Vec3 to = at - face;
        const float yaw = glm::degrees(std::atan2(-to.x, -to.z)) + aside;
        const Vec3 back(-std::sin(glm::radians(yaw)), 0, -std::cos(glm::radians(yaw)));
        const Vec3 eye = Vec3(at.x, 0, at.z) + back * away;
        return std::pair{yaw, Place{Vec3(eye.x, height, eye.z), Vec3(pitch, yaw, 0)}};
    };
    // The register's eye looks down over its screen at the shopper's face, with the shop behind,
    // and turns a little towards the queue beside the shopper. It stands high enough that the
    // smallest child's chin clears the register's screen, and as close as the narrower lens of a
    // wide screen allows with the tallest head whole above and the drawer whole below.
    const Vec3 registerAt(.64f, Top, -.2f);
    const auto [registerYaw, registerView] = across(registerAt, 1.7f, 6, 2.05f, 26);
    places["viewpoint.register"] = {registerView};
    // A phone held upright has the narrowest lens: there the eye comes in lower and closer on the
    // line from the shopper's face through the register, until the register spans the screen, the
    // drawer at its foot and the shopper's face over the middle of its screen.
    auto [tallYaw, tallView] = across(registerAt, 1.3f, 0, 1.9f, 27);
    // It aims a little to the cashier's left of that line, at the middle of the register's drawer.
    tallView.eulerDegrees.y -= 1.1f;
    places["viewpoint.register.tall"] = {tallView};
    // The register is turned halfway between the two eyes, so that it stands square to both.
    places["register"] = {{registerAt, Vec3(0, (registerYaw + tallYaw) / 2, 0)}};
    // A short post for the card terminal at the cashier's edge, leaning it towards the cashier.
    const Vec3 post(-.5f, Top, -.4f);
    const auto [terminalYaw, terminalView] = across(post, 1.4f, -4, 1.7f, 16);
    // The post is the terminal's own (`TerminalPost`), shown and hidden with it.
    m.At(post, {0, terminalYaw, 0}, [&] {
        places["terminal.post"] = {Mark(m)};
        m.At({0, .1f, .02f}, {66, 0, 0}, [&] { places["terminal"] = {Mark(m)}; });
        places["terminal"].front().scale = TerminalScale;
    });
    places["viewpoint.terminal"] = {terminalView};
    // On a phone held upright the eye comes in lower over the terminal until it fills more than half
    // the screen's width at its foot, the scanned goods on the belt over it and the shopper's face
    // above.
    places["viewpoint.terminal.tall"] = {{Vec3(-.864f, 1.52f, -1.4f), Vec3(11.5f, 18, 0)}};
    // A little plant beyond the terminal, at the cashier's edge.
    places["plant"] = {{Vec3(-1.02f, Top, -.34f), Vec3(0, 20, 0)}};
    // The cashier stands square to the counter, facing the shopper across the belt, and the
    // belt's view looks the same way from a little higher and further back, over the goods to the
    // shopper and the queue behind.
    places["cashier"] = {{Vec3(0, 0, -D / 2 - .85f), Vec3(0)}};
    // On a phone held upright the cashier stands nearer, so that the belt runs along the screen's
    // foot rather than over a band of bare counter.
    places["cashier.tall"] = {{Vec3(0, 0, -D / 2 - .6f), Vec3(0)}};
    places["viewpoint.belt"] = {{Vec3(0, 1.75f, -.95f), Vec3(20, 0, 0)}};
    // On a phone held upright it stands further back and looks across the belt at its foot rather
    // than down onto the counter, so that the belt runs along the screen's foot under the shopper.
    places["viewpoint.belt.tall"] = {{Vec3(0, 1.8f, -1.1f), Vec3(12, 0, 0)}};
    // On a wide screen the belt's view stands back over the cashier's shoulder, so that the
    // register and the bag at either end of the belt stand whole in its corners.
    places["viewpoint.belt.wide"] = {{Vec3(.08f, 2.15f, -2), Vec3(26, 0, 0)}};
    places["viewpoint.customer"] = {{Vec3(0, 1.6f, -.7f), Vec3(8, 0, 0)}};
    places["customer"] = {{customer, Vec3(0, 180, 0)}};
    auto& queue = places["queue"];
    for (int i = 0; i < 8; ++i)
        queue.push_back({customer + Vec3(0, 0, .75f * static_cast<float>(i)), Vec3(0, 180, 0)});
    return Finish(m, std::move(places));
}

Model CashRegister() {
    const Color c = colors::Tomato;
    MeshBuilder m;
    Places places;
    m.Blob(.46f, .24f, .07f, .4f, {0, .003f, 0});
    m.At({0, .05f, .01f}, {0, 0, 0}, [&] { m.RoundedBox({.5f, .1f, .3f}, .03f, Shade(c, .2f), 3); });
    m.At({0, .11f, .13f}, {0, 0, 0}, [&] { m.RoundedBox({.1f, .08f, .05f}, .015f, Dark(c, .3f)); });
    // The screen, leaning back towards the cashier.
    m.At({0, .245f, .11f}, {28, 0, 0}, [&] {
        m.RoundedBox({.49f, .31f, .05f}, .025f, Shade(c, .08f), 3);
        m.Lit(1, [&] {
            m.At({0, 0, -.0255f}, {0, 0, 0},
                 [&] { m.Polygon(MeshBuilder::RoundedRect(.456f, .276f, .018f), colors::Cream); });
            m.At({0, 0, -.027f}, {0, 0, 0}, [&] {
                m.Polygon(MeshBuilder::RoundedRect(.436f, .256f, .014f), Paint(Hex("#23304F"), Hex("#2E4166")));
            });
            m.At({0, -.087f, -.028f}, {0, 0, 0},
                 [&] { m.Polygon(MeshBuilder::RoundedRect(.416f, .062f, .012f), colors::Sunflower); });
            m.At({0, .009f, -.028f}, {0, 0, 0},
                 [&] { m.Polygon(MeshBuilder::Rectangle(.39f, .003f), Hex("#5E7299")); });
        });
        places["screen"] = {Mark(m, Vec3(0, 0, -.03f))};
        const float rows[] = {.094f, .042f, -.023f, -.087f};
        for (int i = 0; i < 4; ++i) {
            const std::string n = "screen.row" + std::to_string(i);
            places[n] = {Mark(m, Vec3(-.198f, rows[i], -.03f))};
            places[n + ".value"] = {Mark(m, Vec3(.198f, rows[i], -.03f))};
        }
    });
    // Back, clear and OK on a cream bar.
    m.At({0, .126f, -.062f}, {64, 0, 0}, [&] {
        m.At({0, 0, .025f}, {0, 0, 0}, [&] { m.RoundedBox({.47f, .125f, .05f}, .018f, colors::Cream, 3); });
        places["key.back"] = {Key(m, {-.158f, .002f}, {.115f, .082f}, Hex("#FFB22E"), [&] {
            m.Ring(MeshBuilder::Arc(.024f, .021f, -110, 90, 10, {0, -.004f}),
                   MeshBuilder::Arc(.015f, .012f, -110, 90, 10, {0, -.004f}), Color::White, false);
            m.Polygon({{-.024f, .0125f}, {.001f, .03f}, {.001f, -.005f}}, Color::White);
        })};
        places["key.clear"] = {Key(m, {-.03f, .002f}, {.115f, .082f}, Hex("#F0495A"), [&] { Cross(m, .054f); })};
        places["key.ok"] = {Key(m, {.128f, .002f}, {.176f, .082f}, Hex("#4FBF45"), [] {})};
    });
    // The open drawer, lying nearly flat at the front: notes at the back, coins at the front.
    m.At({0, .012f, -.315f}, {86, 0, 0}, [&] {
        constexpr float W = .455f;
        constexpr float Dp = .34f;
        m.At({0, 0, .02f}, {0, 0, 0}, [&] { m.RoundedBox({W, Dp, .02f}, 0, DrawerInk); });
        for (float s : {-1.0f, 1.0f})
            m.At({s * W / 2, 0, 0}, {0, 0, 0}, [&] { m.RoundedBox({.014f, Dp, .06f}, .005f, DrawerRail); });
        m.At({0, -Dp / 2 - .006f, 0}, {0, 0, 0}, [&] { m.RoundedBox({W + .035f, .026f, .085f}, .012f, Shade(c), 2); });
        m.At({0, -.05f, 0}, {0, 0, 0}, [&] { m.RoundedBox({W, .01f, .04f}, .003f, DrawerRail); });
        const int notes[] = {1, 5, 10, 20};
        for (int i = 0; i < 4; ++i) {
            const float x = (static_cast<float>(i) - 1.5f) * .11f;
            if (i > 0)
                m.At({x - .055f, .06f, 0}, {0, 0, 0}, [&] { m.RoundedBox({.008f, .22f, .04f}, .003f, DrawerRail); });
            m.At({x, .145f, -.022f}, {0, 0, 0}, [&] { m.RoundedBox({.016f, .05f, .008f}, .004f, Hex("#D9DCEB")); });
            places["note." + std::to_string(notes[i])] = {Mark(m, Vec3(x, .052f, .009f))};
        }
        const int coins[] = {1, 5, 10, 25, 50};
        for (int i = 0; i < 5; ++i) {
            const float x = (static_cast<float>(i) - 2) * .088f;
            if (i > 0)
                m.At({x - .044f, -.11f, 0}, {0, 0, 0}, [&] { m.RoundedBox({.007f, .12f, .036f}, .003f, DrawerRail); });
            places["coin." + std::to_string(coins[i])] = {Mark(m, Vec3(x, -.118f, .009f))};
        }
    });
    return Finish(m, std::move(places));
}

Model Banknote(int dollars) {
    MeshBuilder m;
    m.Lit(.4f, [&] { Bill(m, dollars); });
    return Finish(m, {{"text", {{Vec3(0, 0, -.002f), Vec3(0)}}}});
}

Model BankCard() {
    MeshBuilder m;
    m.Lit(.4f, [&] {
        m.Extrude(MeshBuilder::RoundedRect(.18f, .118f, .016f, 3), .005f, Paint(colors::Tomato, Hex("#FF8F4A")), .001f);
        m.At({0, 0, -.0026f}, {0, 0, 0}, [&] {
            m.At({-.05f, .018f, 0}, {0, 0, 0}, [&] {
                m.Polygon(MeshBuilder::RoundedRect(.036f, .03f, .005f, 1), Hex("#FFE27A"));
                m.At({0, 0, -.0005f}, {0, 0, 0},
                     [&] { m.Polygon(MeshBuilder::Rectangle(.036f, .003f), Hex("#E8B93F")); });
            });
            m.At({.045f, .034f, 0}, {0, 0, 0},
                 [&] { m.Polygon(MeshBuilder::RoundedRect(.05f, .016f, .007f, 1), colors::Cream); });
            for (float x : {-.05f, -.015f, .02f, .055f}) {
                m.At({x, -.02f, 0}, {0, 0, 0}, [&] { m.Polygon(MeshBuilder::Rectangle(.026f, .009f), colors::Cream); });
            }
        });
    });
    return Finish(m);
}

Model Coin(int cents) {
    MeshBuilder m;
    m.Lit(.4f, [&] { CoinShape(m, cents); });
    return Finish(m, {{"text", {{Vec3(0, 0, -.0075f), Vec3(0)}}}});
}

Model NoteStack(int dollars) {
    MeshBuilder m;
    Places places;
    for (int k = 0; k < 3; ++k) {
        m.At({0, static_cast<float>(k) * .004f, -static_cast<float>(k) * .004f},
             {0, 0, static_cast<float>((k * 7) % 5 - 2) * 1.2f}, [&] {
                 m.Lit(.4f, [&] { Bill(m, dollars); });
                 places["text"] = {Mark(m, Vec3(0, 0, -.002f))};
             });
    }
    return Finish(m, std::move(places));
}

Model CoinStack(int cents) {
    MeshBuilder m;
    Places places;
    for (int k = 0; k < 3; ++k) {
        const float jiggle = k < 2 ? static_cast<float>(k * 2 - 1) * .004f : 0;
        m.At({jiggle, static_cast<float>(k) * .008f, -static_cast<float>(k) * .007f}, {k == 2 ? -10.0f : 0, 0, 0}, [&] {
            m.Lit(.4f, [&] { CoinShape(m, cents); });
            places["text"] = {Mark(m, Vec3(0, 0, -.0075f))};
        });
    }
    return Finish(m, std::move(places));
}

Model TerminalPost() {
    MeshBuilder m;
    m.At({0, .04f, 0}, {0, 0, 0}, [&] { m.RoundedBox({.1f, .08f, .1f}, .03f, colors::Ink); });
    return Finish(m);
}

Model CardTerminal() {
    MeshBuilder m;
    Places places;
    m.At({0, 0, .025f}, {0, 0, 0}, [&] {
        m.RoundedBox({.25f, .36f, .05f}, .025f, Paint(Hex("#40386A"), Hex("#5C5390")), 3);
    });
    m.Lit(1, [&] {
        m.At({0, .12f, -.001f}, {0, 0, 0},
             [&] { m.Polygon(MeshBuilder::RoundedRect(.214f, .082f, .014f), Hex("#2B2547")); });
        m.At({0, .12f, -.002f}, {0, 0, 0},
             [&] { m.Polygon(MeshBuilder::RoundedRect(.204f, .072f, .011f), Paint(Hex("#B5F2D6"), Hex("#DDFFEE"))); });
    });
    places["screen"] = {{Vec3(.082f, .108f, -.004f), Vec3(0)}};
    places["screen.total"] = {{Vec3(-.094f, .141f, -.004f), Vec3(0)}};
    const char* labels[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "comma", "0"};
    for (int i = 0; i < 11; ++i) {
        const int row = i / 3;
        const Vec2 at(static_cast<float>(i % 3 - 1) * .073f, .048f - static_cast<float>(row) * .047f);
        places[std::string("key.") + labels[i]] = {Key(m, at, {.065f, .037f}, colors::Cream, [] {})};
    }
    places["key.clear"] = {Key(m, {.073f, -.093f}, {.065f, .037f}, Hex("#F0495A"), [&] { Cross(m, .028f); })};
    places["key.ok"] = {Key(m, {0, -.141f}, {.211f, .039f}, Hex("#4FBF45"), [] {})};
    return Finish(m, std::move(places));
}

Model ShoppingBag() {
    MeshBuilder m;
    const Color paper = Hex("#E8BF86");
    m.Blob(.26f, .14f, .06f, .38f);
    m.At({0, .15f, 0}, {0, 0, 0}, [&] {
        m.RoundedBox({.28f, .3f, .16f}, .012f, Paint(Dark(paper, .18f), Light(paper, .1f)));
    });
    m.At({0, .295f, 0}, {0, 0, 0}, [&] { m.RoundedBox({.284f, .03f, .164f}, .008f, Dark(paper, .08f)); });
    for (float s : {-1.0f, 1.0f}) {
        std::vector<Vec3> handle;
        for (int i = 0; i <= 8; ++i) {
            const float a = static_cast<float>(i) / 8 * 3.14159265f;
            handle.emplace_back(-std::cos(a) * .06f, .3f + std::sin(a) * .09f, s * .07f);
        }
        m.Tube(handle, {.008f}, 5, colors::Tomato);
    }
    m.At({0, .17f, -.081f}, {0, 0, 0}, [&] {
        m.Polygon(MeshBuilder::Ellipse(.07f, .07f, 16), colors::Cream);
        m.At({0, .012f, -.001f}, {0, 0, 0}, [&] { m.Polygon(Heart(.024f), colors::Tomato); });
    });
    return Finish(m, {{"mouth", {{Vec3(0, .3f, 0), Vec3(0)}}}});
}

Model PlayerHands() {
    MeshBuilder m;
    Places places;
    // Held low in front of the eye and tipped towards it, as in a first-person view. The eye's
    // lens is narrow (about 55 degrees across the height of a phone held upright), so the box is
    // held well out: its top stays in the lower third of the view and its printed front shows.
    // The hands carry it from under its ends, so empty they stay just out of view.
    m.At({0, -.68f, 1.55f}, {-13, 0, 0}, Vec3(.8f), [&] {
        places["box"] = {Mark(m)};
        for (float s : {-1.0f, 1.0f}) {
            m.At({s * (BoxSize.x / 2 - .002f), -.14f, -.12f}, {0, 0, 0}, Vec3(1.3f), [&] { Hand(m, s); });
        }
    });
    return Finish(m, std::move(places));
}

Model ArrowMarker() {
    MeshBuilder m;
    m.Lit(.55f, [&] {
        m.Extrude({{0, 0},
                   {.02f, .006f},
                   {.17f, .17f},
                   {.165f, .2f},
                   {.075f, .2f},
                   {.075f, .33f},
                   {.055f, .35f},
                   {-.055f, .35f},
                   {-.075f, .33f},
                   {-.075f, .2f},
                   {-.165f, .2f},
                   {-.17f, .17f},
                   {-.02f, .006f}},
                  .08f, Paint(Hex("#FF7A1F"), Hex("#FFCB2E")), .018f);
    });
    return Finish(m);
}

Model ShelfHighlight(float width, float height) {
    MeshBuilder m;
    auto loop = [&](float radius, Color c) {
        std::vector<Vec3> path;
        for (Vec2 p : MeshBuilder::RoundedRect(width, height, .06f, 5))
            path.emplace_back(p.x, p.y, 0);
        path.push_back(path[0]);
        path.push_back(path[1]);
        m.Tube(path, {radius}, 6, c);
    };
    m.Lit(1, [&] {
        loop(.015f, Hex("#FFF04D"));
        m.At({0, 0, -.012f}, {0, 0, 0}, [&] { loop(.007f, Color::White); });
    });
    return Finish(m);
}

Model PendantLamp(Color shade, float drop) {
    MeshBuilder m;
    BuildPendantLamp(m, shade, drop);
    return Finish(m);
}

void BuildPendantLamp(MeshBuilder& m, Color shade, float drop) {
    m.Limb({0, 0, 0}, {0, -drop, 0}, .008f, .008f, Hex("#6A5560"), 5, 0);
    m.At({0, -.02f, 0}, {0, 0, 0}, [&] { m.Cylinder(.06f, .04f, shade); });
    m.At({0, -drop, 0}, {0, 0, 0}, [&] {
        m.Lathe({{.23f, -.19f}, {.215f, -.12f}, {.15f, -.04f}, {.05f, 0}, {.04f, .05f}, {0, .055f}}, 18,
                Shade(shade, .05f));
        m.Lit(1, [&] {
            m.Lathe({{0, -.15f, Hex("#FFF7D0")}, {.228f, -.188f, Hex("#FFE08A")}}, 18, Color::White);
            m.At({0, -.19f, 0}, {0, 0, 0}, [&] { m.Sphere(Vec3(.07f), Hex("#FFFFF2"), 12, 7); });
        });
    });
}

void BuildPlant(MeshBuilder& m, float scale) {
    m.At({0, 0, 0}, {0, 0, 0}, Vec3(scale), [&] {
        m.Blob(.1f, .1f, .22f, .4f);
        m.Lathe({{.12f, 0}, {.17f, .26f}, {.19f, .26f}, {.19f, .33f}, {.16f, .33f}, {0, .3f, Hex("#5A3828")}}, 12,
                Shade(Hex("#E9794A")));
        for (int i = 0; i < 9; ++i) {
            const bool inner = i < 3;
            m.At({0, .3f, 0},
                 {-(inner ? 12.0f : 32.0f + static_cast<float>(i % 2) * 12), -static_cast<float>(i) * 137, 0}, [&] {
                     m.At({0, inner ? .34f : .27f, 0}, {0, 0, 0}, [&] {
                         m.Sphere({.085f, inner ? .32f : .25f, .025f}, Paint(Hex("#25864A"), Hex("#7BD450")), 6, 5);
                     });
                 });
        }
    });
}

} // namespace content
