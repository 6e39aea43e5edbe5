/*
 * Builds a person's head around one origin, with the face towards -z. The skin is an ellipsoid,
 * and flat features such as eyes, brows and mouth are cut into triangles whose corners are
 * projected onto that ellipsoid and lifted a few millimetres, so they follow its curve. Hair,
 * beard and hats are lathed caps and squashed spheres that simply overlap the skin. The look's
 * fields choose the pieces, and some choices affect others: a hat opens the crown of certain hair
 * styles, and a beard removes the blush and pushes the mouth outwards.
 */
#include "content/models/model_kit.h"
#include "content/models/person_look.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace content {

namespace {

constexpr float Pi = 3.14159265f;
constexpr float Deg = Pi / 180;

/// The head's radii, metres: a little wider than tall, a little shallower than wide.
constexpr float HeadA = .228f;
constexpr float HeadB = .21f;
constexpr float HeadC = .205f;

const Color EyeInk = Hex("#22172A");

/// The front of an ellipsoid centred on the origin, seen along +z.
struct Surface {
    // Decals, hair shells and the beard follow the head's radii, but ears, nose, glasses, hair
    // lumps and hats are placed in fixed metres, so a change to the radii means placing those
    // again.
    Vec3 radii{HeadA, HeadB, HeadC};

    /// The point of the front over (x, y), lifted by `lift` along the normal.
    [[nodiscard]] Vec3 On(Vec2 p, float lift) const {
        // What is left of 1 after the x and y terms of the ellipsoid's equation; it falls to 0 at
        // the outline and goes negative outside it.
        const float q = 1 - p.x * p.x / (radii.x * radii.x) - p.y * p.y / (radii.y * radii.y);
        // The floor of .02 keeps the root real for points on or beyond the outline: they stay at
        // about .14 of the depth radius in front of the middle instead of turning into NaN.
        const float z = -radii.z * std::sqrt(std::max(.02f, q));
        // The normal is the gradient of the ellipsoid's equation, each coordinate over its radius
        // squared; the plain direction from the centre would be off because the radii differ.
        const Vec3 n =
            glm::normalize(Vec3(p.x / (radii.x * radii.x), p.y / (radii.y * radii.y), z / (radii.z * radii.z)));
        return Vec3(p.x, p.y, z) + n * lift;
    }
};

/// One flat triangle through three points, its normal turned towards `outward`.
void Triangle(MeshBuilder& m, Vec3 a, Vec3 b, Vec3 c, const Paint& paint, Vec3 outward) {
    const Vec3 x = b - a;
    const Vec3 y = c - a;
    Vec3 n = glm::cross(x, y);
    // Corners that coincide or lie in a line have no normal, and normalising a zero vector would
    // spread NaN into the matrix, so such a triangle is dropped.
    if (glm::dot(n, n) < 1e-14f) return;
    n = glm::normalize(n);
    // Callers may give the corners in either turning order; the sign of the normal is settled
    // here, by `outward` alone.
    if (glm::dot(n, outward) < 0) n = -n;
    // Maps the unit triangle of the x-y plane onto (a, b, c); a polygon's -z normal comes out along n.
    Mat4 t(1);
    // The columns are the two edges, the reversed normal and the first corner, so (0,0), (1,0) and
    // (0,1) land on a, b and c.
    t[0] = engine::Vec4(x, 0);
    t[1] = engine::Vec4(y, 0);
    t[2] = engine::Vec4(-n, 0);
    t[3] = engine::Vec4(a, 1);
    m.Push(t);
    m.Polygon({{0, 0}, {1, 0}, {0, 1}}, paint);
    m.Pop();
}

/// A convex shape drawn onto the face: a fan from its middle, each point laid onto the surface.
void Decal(MeshBuilder& m, const Surface& s, const std::vector<Vec2>& points, const Paint& paint, float lift) {
    // The fan starts from the average of the points, which lies inside any convex outline; a
    // hollow outline could get triangles that spill over its edge.
    Vec2 mid(0);
    for (Vec2 p : points)
        mid += p;
    mid /= static_cast<float>(points.size());
    const Vec3 centre = s.On(mid, lift);
    // The ellipsoid is centred on the origin, so the position of the middle also serves as the
    // outward direction.
    const Vec3 outward = centre - Vec3(0, 0, 0);
    // The modulo joins the last point back to the first, so outlines are given open. The triangles
    // are flat and dip below the curve between their corners: a span of .03 on a radius of about
    // .2 dips .03² / (8 · .2), about .0006, which the smallest lift used here, .002, still clears.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 p = points[i];
        const Vec2 q = points[(i + 1) % points.size()];
        Triangle(m, centre, s.On(p, lift), s.On(q, lift), paint, outward);
    }
}

/// A stroke along an elliptic arc on the face, `thickness` metres either side of the line.
void Stroke(MeshBuilder& m, const Surface& s, Vec2 centre, Vec2 radii, float from, float to, float thickness,
            const Paint& paint, float lift, int segments = 4) {
    // Both edges use the same angles and segment count, so equal indices lie across the line from
    // each other. The loop reads index `segments`, one more point than there are segments. The
    // thickness has to stay below both radii, or the inner edge turns inside out.
    const auto outer = MeshBuilder::Arc(radii.x + thickness, radii.y + thickness, from, to, segments, centre);
    const auto inner = MeshBuilder::Arc(radii.x - thickness, radii.y - thickness, from, to, segments, centre);
    for (int i = 0; i < segments; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const Vec3 a = s.On(outer[k], lift);
        const Vec3 b = s.On(outer[k + 1], lift);
        const Vec3 c = s.On(inner[k + 1], lift);
        const Vec3 d = s.On(inner[k], lift);
        const Vec3 out = (a + c) * .5f;
        // Four points laid on a curved surface are generally not in one plane, so each piece of
        // the stroke is split into two triangles along the diagonal a to c.
        Triangle(m, a, b, c, paint, out);
        Triangle(m, a, c, d, paint, out);
    }
}

/// A cap of hair on the head's ellipsoid grown by `k`: everything within `reach` degrees of an axis
/// that leans `tilt` degrees from straight up towards the back (and `roll` degrees sideways).
/// Starting at `from` (a fraction of the reach) leaves the crown open under a hat. Its rim tucks
/// in under the surface in a darker shade so that the hairline reads.
void Shell(MeshBuilder& m, Color hair, float reach, float tilt, float k, float from = 0, float roll = 0) {
    // Profile points are (distance from the axis, height) on a unit sphere, running from the crown
    // down to the rim.
    std::vector<engine::ProfilePoint> profile;
    const float rows[] = {0, .25f, .5f, .76f, 1};
    for (float f : rows) {
        if (f < from) continue;
        const float a = reach * f * Deg;
        profile.push_back({k * std::sin(a), k * std::cos(a), std::nullopt});
    }
    // The open crown gets its own first ring exactly at `from`, pulled in by .96 to lie close to
    // the head. With a reach of 92 and `from` .45 the ring sits at 41.4 degrees, and the rows at 0
    // and .25 have been left out.
    if (from > 0)
        profile.insert(profile.begin(), {k * std::sin(reach * from * Deg) * .96f,
                                         k * std::cos(reach * from * Deg) * .96f, std::nullopt});
    // The last ring goes 3 degrees further but at .94 of the head's radii, below the skin, so no
    // open edge or gap shows along the hairline.
    const float a = (reach + 3) * Deg;
    profile.push_back({.94f * std::sin(a), .94f * std::cos(a), Dark(hair, .25f)});
    // The lean is applied to the unit sphere and the stretch to the head's radii comes after it,
    // so the cap fits the ellipsoid at any tilt. In front the hairline lies reach - tilt degrees
    // from the top and behind reach + tilt: 92 and 38 give 54 and 130.
    m.At(Vec3(0), Vec3(0), Vec3(HeadA, HeadB, HeadC), [&] {
        m.At(Vec3(0), {tilt, 0, roll}, [&] { m.Lathe(profile, 16, Paint(Dark(hair, .12f), Light(hair, .1f))); });
    });
}

// A squashed sphere in the same two shades as the shell, so that lumps and cap read as one head of
// hair; `euler` turns it about its own middle before it is moved to `at`.
void Ball(MeshBuilder& m, Color hair, Vec3 radii, Vec3 at, Vec3 euler = Vec3(0), int sides = 8, int rings = 5) {
    m.At(at, euler, [&] { m.Sphere(radii, Paint(Dark(hair, .12f), Light(hair, .1f)), sides, rings); });
}

// Only the crop and the long hair open their crown for a hat; the other styles are built the same
// with or without one. Mirrored parts multiply both the x position and the roll by the side.
void Hair(MeshBuilder& m, const PersonLook& o) {
    const Color h = o.hair;
    const bool hat = o.hat != Hat::None;
    switch (o.style) {
    case HairStyle::Crop:
        Shell(m, h, 92, 38, 1.06f, hat ? .45f : 0);
        break;
    case HairStyle::Pony:
        Shell(m, h, 86, 46, 1.1f, 0, 6);
        // A ponytail high on the left side, tied with a teal band.
        Ball(m, h, {.085f, .17f, .085f}, {.2f, .03f, .17f}, {-14, 0, 24});
        m.At({.145f, .165f, .115f}, Vec3(0), [&] { m.Sphere(Vec3(.05f), colors::Teal, 6, 4); });
        break;
    case HairStyle::Afro: {
        // The crown is left open whether or not there is a hat, because the big ball on the next
        // line covers it.
        Shell(m, h, 92, 38, 1.08f, .4f);
        Ball(m, h, {.27f, .24f, .22f}, {0, .11f, .08f});
        // Seven puffs, 34 degrees apart from -12 to 192, which is symmetric about the top at 90.
        // They are round, so the -90 turn moves only their shading, not their outline.
        for (int i = 0; i < 7; ++i) {
            const float t = (-12.0f + static_cast<float>(i) * 34) * Deg;
            Ball(m, h, Vec3(.108f), {std::cos(t) * .215f, .075f + std::sin(t) * .195f, .015f}, {-90, 0, 0});
        }
        // The headband across the crown.
        std::vector<Vec3> band;
        for (Vec2 p : MeshBuilder::Arc(.215f, .2f, 8, 172, 6))
            band.emplace_back(p.x, p.y, 0);
        m.At({0, .012f, -.035f}, {-24, 0, 0}, [&] { m.Tube(band, {.02f}, 4, colors::Sunflower); });
        break;
    }
    case HairStyle::Bun:
        Shell(m, h, 86, 46, 1.11f);
        Ball(m, h, {.105f, .09f, .1f}, {0, .275f, .05f});
        break;
    case HairStyle::Bob:
        Shell(m, h, 102, 36, 1.13f);
        // The sides hang straight to the jaw, the back rounds over the neck.
        for (float s : {-1.0f, 1.0f})
            Ball(m, h, {.075f, .17f, .17f}, {s * .19f, -.07f, .04f}, {0, 0, s * -4});
        Ball(m, h, {.2f, .17f, .12f}, {0, -.05f, .12f});
        break;
    case HairStyle::Long:
        Shell(m, h, 96, 49, 1.12f, hat ? .35f : 0);
        for (float s : {-1.0f, 1.0f})
            Ball(m, h, {.075f, .2f, .075f}, {s * .19f, -.2f, -.02f}, {0, 0, s * 8}, 6, 4);
        Ball(m, h, {.21f, .3f, .1f}, {0, -.16f, .14f}, {12, 0, 0});
        break;
    case HairStyle::Scarf: {
        // A headscarf: a shell round the head with an oval opening for the face, a rolled rim and
        // a drape over the shoulders.
        const Color cloth = h;
        // Read from the inside out: the profile covers 128 degrees round its axis, the 90 turn
        // points that axis to the back, and the -14 turn dips the front. This leaves an opening of
        // 180 - 128 = 52 degrees round the face, from 38 degrees above straight ahead to 66 below,
        // before the stretch.
        m.At(Vec3(0), Vec3(0), Vec3(HeadA, HeadB, HeadC) * 1.12f, [&] {
            m.At(Vec3(0), {-14, 0, 0}, [&] {
                m.At(Vec3(0), {90, 0, 0}, [&] {
                    std::vector<engine::ProfilePoint> profile;
                    for (float f : {0.0f, .3f, .55f, .8f, 1.0f}) {
                        const float a = 128 * f * Deg;
                        profile.push_back({std::sin(a), std::cos(a), std::nullopt});
                    }
                    // The final ring turns in to .9 · 1.12 = 1.008 of the head's radii,
                    // practically touching the skin, so the cloth shows no gap at the opening.
                    profile.push_back({.9f * std::sin(131 * Deg), .9f * std::cos(131 * Deg), Dark(cloth, .2f)});
                    m.Lathe(profile, 16, Paint(Dark(cloth, .12f), Light(cloth, .1f)));
                });
            });
        });
        std::vector<Vec3> rim;
        // Thirteen points for twelve steps: the last one falls on the first again and closes the
        // loop. Its depth of -.14 matches the opening's edge, 1.12 · .205 · cos 128.
        for (int i = 0; i <= 12; ++i) {
            const float t = static_cast<float>(i) / 12 * 2 * Pi;
            rim.emplace_back(std::sin(t) * .192f, std::cos(t) * .18f - .016f, -.14f);
        }
        m.Tube(rim, {.028f}, 5, Light(cloth, .22f));
        m.At({0, 0, .015f}, Vec3(0), Vec3(1, 1, .85f), [&] {
            m.Lathe({{0, -.37f}, {.2f, -.285f}, {.205f, -.22f}, {.15f, -.14f}}, 12,
                    Paint(Dark(cloth, .12f), Light(cloth, .1f)));
        });
        break;
    }
    case HairStyle::Pigtails:
        Shell(m, h, 97, 33, 1.1f);
        for (float s : {-1.0f, 1.0f}) {
            Ball(m, h, {.07f, .125f, .07f}, {s * .3f, -.02f, .04f}, {0, 0, s * 24}, 7, 4);
            m.At({s * .245f, .085f, .025f}, Vec3(0), [&] { m.Sphere(Vec3(.04f), Hex("#FF8FA3"), 6, 4); });
        }
        break;
    case HairStyle::Bald:
        for (float s : {-1.0f, 1.0f})
            Ball(m, h, {.055f, .075f, .12f}, {s * .2f, .045f, .04f}, {0, -s * 14, s * 16});
        Ball(m, h, {.17f, .08f, .07f}, {0, .02f, .17f});
        break;
    case HairStyle::Side:
        Shell(m, h, 92, 38, 1.09f, 0, 7);
        Ball(m, h, {.16f, .062f, .09f}, {.035f, .158f, -.115f}, {-25, 0, -16});
        break;
    case HairStyle::Quiff:
        Shell(m, h, 92, 38, 1.08f);
        Ball(m, h, {.17f, .07f, .12f}, {-.01f, .168f, -.09f}, {-5, 0, 14}, 10);
        break;
    case HairStyle::Spiky: {
        Shell(m, h, 92, 38, 1.08f);
        const Vec3 spikes[] = {{-.12f, .15f, -.09f}, {-.04f, .18f, -.12f}, {.05f, .18f, -.11f}, {.13f, .14f, -.07f},
                               {0, .21f, 0},         {-.1f, .18f, .03f},   {.1f, .18f, .04f}};
        // The roots are pulled in to .85 to .9 of each point, which puts them inside the head, so
        // the spikes grow out of the cap. The tips spread to 1.4 times x plus .025, giving a lean
        // to one side: x of -.12 ends at -.143, but .13 at .207.
        for (Vec3 p : spikes) {
            m.Limb({p.x * .9f, p.y * .85f, p.z * .85f}, {p.x * 1.4f + .025f, p.y + .085f, p.z * 1.2f}, .062f, .014f,
                   Paint(h, Light(h, .25f)), 5, 2);
        }
        break;
    }
    }
}

void Beard(MeshBuilder& m, Color hair) {
    // A bowl round the jaw, its axis leaning forward so that it stops under the nose in front and
    // rises to the ears at the sides, thickening towards the chin; its back hides under the hair.
    m.At(Vec3(0), Vec3(0), Vec3(HeadA, HeadB, HeadC), [&] {
        // Turning by -20 brings the top of the axis forward, so the edge is lower in front than
        // behind. The ring at 86 degrees sits at 106 from the top in front, y = .21 · 1.05 · cos
        // 106, about -.06, just under the nose's middle at -.04.
        m.At(Vec3(0), {-20, 0, 0}, [&] {
            std::vector<engine::ProfilePoint> profile;
            auto at = [&](float degrees, float r, float drop = 0) {
                const float a = degrees * Deg;
                profile.push_back({r * std::sin(a), r * std::cos(a) - drop, std::nullopt});
            };
            // The first ring is inside the skin, at .96, which hides the beard's upper edge; the
            // next one steps out to 1.05.
            at(84, .96f);
            at(86, 1.05f);
            at(108, 1.08f);
            at(132, 1.12f);
            at(156, 1.16f, .08f);
            // A point on the axis closes the bowl under the chin.
            profile.push_back({0, -1.28f, std::nullopt});
            m.Lathe(profile, 16, Paint(Dark(hair, .16f), Light(hair, .06f)));
        });
    });
}

void HatOn(MeshBuilder& m, const PersonLook& o) {
    const Color c = o.hatColor;
    const Paint shaded(Dark(c, .1f), Light(c, .1f));
    switch (o.hat) {
    case Hat::None:
        break;
    case Hat::Beret:
        m.At({-.035f, .2f, .01f}, {6, 0, 15}, [&] { m.Sphere({.235f, .08f, .22f}, shaded, 12, 5); });
        m.Limb({-.055f, .27f, 0}, {-.066f, .305f, 0}, .012f, .01f, c, 4, 2);
        break;
    case Hat::Sun:
        m.At({0, .115f, .025f}, {15, 0, 5}, [&] {
            // The rows at .015 and .06 appear twice with different colours, so the tomato band
            // begins and ends in a sharp line instead of fading into the straw.
            m.Lathe({{.2f, -.004f},
                     {.37f, -.025f},
                     {.37f, -.012f},
                     {.225f, .015f},
                     {.225f, .015f, colors::Tomato},
                     {.212f, .06f, colors::Tomato},
                     {.212f, .06f},
                     {.16f, .14f},
                     {0, .165f}},
                    16, c);
        });
        break;
    case Hat::Cap:
        m.At({0, .085f, .01f}, {11, 0, 0}, [&] {
            m.At(Vec3(0), Vec3(0), {1, 1, .94f}, [&] {
                m.Lathe({{.232f, 0}, {.205f, .08f}, {.12f, .145f}, {0, .165f}}, 14, shaded);
            });
            // The peak is the lower half of an ellipse laid forward by a turn of about 90: 92
            // raises its tip by 2 degrees, while the flat cap's 84 lets it droop by 6.
            m.At({0, .012f, -.15f}, {92, 0, 0},
                 [&] { m.Extrude(MeshBuilder::Arc(.17f, .19f, 180, 360, 6), .016f, colors::Sunflower); });
            m.At({0, .07f, -.205f}, {22, 0, 0},
                 [&] { m.Polygon(MeshBuilder::Ellipse(.032f, .032f, 8), colors::Cream); });
        });
        break;
    case Hat::Beanie:
        m.At({0, .09f, .015f}, {12, 0, 0}, [&] {
            m.At(Vec3(0), Vec3(0), {1, 1, .93f}, [&] {
                m.Lathe({{.215f, -.004f},
                         {.238f, .005f, Dark(c, .14f)},
                         {.232f, .068f, Dark(c, .06f)},
                         {.21f, .07f},
                         {.15f, .165f},
                         {0, .2f}},
                        14, c);
            });
            m.At({0, .235f, 0}, Vec3(0), [&] { m.Sphere(Vec3(.055f), colors::Cream, 7, 4); });
        });
        break;
    case Hat::Flat:
        m.At({0, .1f, 0}, {6, 0, -4}, [&] {
            m.Lathe({{.215f, 0}, {.25f, .05f}, {.18f, .115f}, {0, .14f}}, 14, shaded);
            m.At({0, .012f, -.16f}, {84, 0, 0},
                 [&] { m.Extrude(MeshBuilder::Arc(.17f, .13f, 180, 360, 6), .018f, Dark(c, .15f)); });
        });
        break;
    }
}

void Face(MeshBuilder& m, const PersonLook& o) {
    const Surface s;
    const Color sk = o.skin;
    // An explicit brow colour wins; otherwise old people get the hair colour mixed with grey, and
    // the rest a darker shade of their hair.
    const Color brow = o.brow ? *o.brow : o.old ? Mix(o.hair, Hex("#8A8496"), .35f) : Dark(o.hair, .15f);
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * .082f;
        if (o.mouth == Mouth::Grin) {
            // Eyes shut with joy: two arches.
            Stroke(m, s, {x, -.016f}, {.025f, .026f}, 5, 175, .007f, EyeInk, .003f);
        } else {
            Decal(m, s, MeshBuilder::Ellipse(.024f, .031f, 14, {x, -.004f}), EyeInk, .003f);
            // The glint's offset is not multiplied by the side, so both eyes catch the light from
            // the same direction. Its higher lift keeps it in front of the ink.
            Decal(m, s, MeshBuilder::Ellipse(.008f, .009f, 8, {x + .007f, .009f}), Color::White, .005f);
            if (o.female) {
                Decal(m, s, {{x + side * .014f, .019f}, {x + side * .035f, .021f}, {x + side * .021f, .006f}}, EyeInk,
                      .004f);
            }
        }
        // The brows are mirror images: 42 to 118 on one side becomes 180 - 118 = 62 to 180 - 42 =
        // 138 on the other.
        const float from = side > 0 ? 42.0f : 62.0f;
        Stroke(m, s, {x, .036f}, {.034f, .028f}, from, from + 76, o.female ? .005f : .008f, brow, .004f, 2);
        if (!o.beard)
            Decal(m, s, MeshBuilder::Ellipse(.03f, .021f, 12, {side * .132f, -.058f}), Mix(sk, Hex("#FF5F6B"), .42f),
                  .002f);
        if (o.freckles) {
            // The freckles fall on the blush, so they are lifted to .004 against its .002.
            for (Vec2 f : {Vec2(.115f, -.05f), Vec2(.135f, -.062f), Vec2(.146f, -.046f)})
                Decal(m, s, MeshBuilder::Ellipse(.004f, .004f, 5, {side * f.x, f.y}), Hex("#C9703E"), .004f);
        }
        const bool earsShow = o.style != HairStyle::Scarf && o.style != HairStyle::Bob && o.style != HairStyle::Long;
        // At this height the skin reaches .228 · √(1 - (.025 / .21)²), about .226, so the ear's
        // middle lies on the surface and half of it is sunk in.
        if (earsShow)
            m.At({side * .226f, -.025f, 0}, Vec3(0), [&] { m.Sphere({.032f, .044f, .028f}, Dark(sk, .05f), 6, 3); });
        if (o.earrings) {
            m.At({side * .232f, -.092f, -.015f}, {0, 0, 0}, [&] {
                m.Ring(MeshBuilder::Ellipse(.034f, .034f, 8), MeshBuilder::Ellipse(.022f, .022f, 8), colors::Sunflower);
            });
        }
        if (o.glasses) {
            m.At({side * .08f, -.004f, -.208f}, {0, -side * 12, 0}, [&] {
                m.Ring(MeshBuilder::Ellipse(.062f, .056f, 12), MeshBuilder::Ellipse(.051f, .045f, 12), *o.glasses);
            });
        }
        if (o.moustache) {
            m.At({side * .04f, -.074f, -.19f}, {0, -side * 15, -side * 14}, [&] {
                m.Sphere({.052f, .021f, .022f}, o.hair, 6, 3);
            });
        }
    }
    // One bridge for both lenses, hence outside the loop. Each lens is turned 12 degrees, which
    // brings its inner edge forward by .062 · sin 12, about .013, from -.208 to the bridge's
    // -.221; the bridge is wide enough to overlap both rims.
    if (o.glasses)
        m.At({0, .006f, -.221f}, Vec3(0), [&] { m.Polygon(MeshBuilder::Rectangle(.045f, .011f), *o.glasses); });
    const Vec3 nose = o.female ? Vec3(.022f, .018f, .02f) : Vec3(.03f, .026f, .028f);
    m.At({0, -.04f, -.201f}, Vec3(0), [&] { m.Sphere(nose, Mix(sk, Hex("#E9705A"), .26f), 6, 4); });
    // Around the mouth the beard stands at up to 1.08 of the head's radii, some .016 off the skin,
    // so the mouth needs the larger lift to stay in front of it.
    const float lift = o.beard ? .035f : .003f;
    const float up = o.moustache ? -.022f : 0;
    if (o.mouth == Mouth::Smile) {
        Stroke(m, s, {0, -.066f + up}, {.046f, .036f}, 208, 332, .0058f, Hex("#7D2B3A"), lift, 6);
    } else {
        const float k = o.mouth == Mouth::Grin ? 1.2f : 1;
        // The lower half of an ellipse, flat side up; the decal's fan closes the straight upper
        // edge by itself.
        auto mouth = MeshBuilder::Arc(.043f * k, .046f * k, 180, 360, 8, {0, -.08f});
        Decal(m, s, mouth, Hex("#77243A"), lift + .001f);
        // Tongue and teeth share one lift and so must not overlap: the tongue's top is at -.101
        // for an open mouth and -.105 for a grin, below the teeth's lower edge at -.093. Both stay
        // within the dark shape, whose lift is .003 less.
        Decal(m, s, MeshBuilder::Ellipse(.022f * k, .011f * k, 8, {0, -.08f - .032f * k}), Hex("#FF7F86"),
              lift + .004f);
        Decal(m, s, {{-.034f * k, -.081f}, {.034f * k, -.081f}, {.028f * k, -.093f}, {-.028f * k, -.093f}},
              Color::White, lift + .004f);
    }
}

} // namespace

void BuildHead(MeshBuilder& m, const PersonLook& o) {
    const Color sk = o.skin;
    // Only the skin sphere is wrapped in this `Lit` value; the pieces added afterwards are outside
    // it.
    m.Lit(.3f, [&] { m.Sphere({HeadA, HeadB, HeadC}, Paint(Mix(sk, Hex("#F08A62"), .1f), Light(sk, .05f)), 18, 11); });
    Face(m, o);
    Hair(m, o);
    if (o.beard) Beard(m, o.hair);
    HatOn(m, o);
}

} // namespace content
