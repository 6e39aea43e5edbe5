/*
 * Builds the shop's shelf units as models, each with a table of named places telling other code
 * where goods, price tags, sign text and a standing person belong. Every unit follows one pattern:
 * add the casing, then for each shelf describe its floor once and use that description both to
 * build the shelf and to register its places. Geometry and places are therefore computed side by
 * side and have to be given the same offsets, tilts and scales, or goods and texts drift off the
 * shelves. All positions are in the unit's own space, with the front towards -z.
 */
#include "content/models/shelf_units.h"

#include "content/models/model_kit.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content {

namespace {

/// A shelf's floor as the unit sees it: where its middle is, how it is turned, and the room on it.
struct Shelf {
    Vec3 origin;
    float tilt = 0; ///< Degrees about x; positive lowers the front.
    float width = 1;
    float depth = .3f;
    float clearance = .3f;
    float maxScale = 1.1f;
};

// Turns a point and a yaw given on the shelf's floor into the unit's space. The yaw is applied
// first and the tilt after it, so goods turn about the floor's own upright and stand square on a
// slope. With a tilt of 13, a point .165 in front of the middle comes out .037 lower.
Place InShelf(const Shelf& s, Vec3 local, float yaw = 0, float scale = 1) {
    const engine::Quat turn = engine::FromEuler({-s.tilt, 0, 0});
    return {s.origin + turn * local, engine::ToEuler(turn * engine::FromEuler({0, yaw, 0})), scale};
}

/// The places of one shelf: its floor, its tag and texts, and a set per grocery of the unit.
void AddShelfPlaces(Places& places, int index, const Shelf& s, UnitKind kind, Vec3 tag, float tagScale,
                    float tagTilt = 0) {
    const std::string n = std::to_string(index);
    places["shelf" + n] = {InShelf(s, Vec3(0))};
    Place face = InShelf(s, tag, 0, tagScale);
    // The tag has a tilt of its own on top of the shelf's, so the angles from `InShelf` are
    // replaced. On the fruit stand -13 and 10 leave it leaning just 3 degrees.
    face.eulerDegrees = engine::ToEuler(engine::FromEuler({-s.tilt, 0, 0}) * engine::FromEuler({tagTilt, 0, 0}));
    const engine::Quat turn = engine::FromEuler(face.eulerDegrees);
    // The yellow price panel sits at -.007 in the tag's units; the texts go to -.009 so that they
    // lie in front of it.
    const float front = -.009f * tagScale;
    places["tag" + n] = {face};
    places["tag" + n + ".name"] = {{face.position + turn * Vec3(-.074f * tagScale, 0, front), face.eulerDegrees}};
    // The .1 is the middle of the yellow panel in `BuildPriceTag`; move both together.
    places["tag" + n + ".price"] = {{face.position + turn * Vec3(.1f * tagScale, 0, front), face.eulerDegrees}};
    // Every grocery of the unit gets a set for the whole shelf, as if it had the shelf to itself,
    // so the sets overlap and are alternatives to each other. Of each packed place's angles only
    // the yaw is carried over.
    for (Grocery g : UnitGroceries(kind)) {
        std::vector<Place> set;
        for (const Place& p : PackPlaces(BoxCapacity(g), s.width, s.depth, s.clearance, GrocerySize(g), s.maxScale))
            set.push_back(InShelf(s, p.position, p.eulerDegrees.y, p.scale));
        places[ShelfPlaces(index, g)] = std::move(set);
    }
}

Paint Grain(Color c, float t = .14f) { return Shade(c, t); }

// Built round the shelf's origin with the top of its floor at height 0 (middle -.015, thickness
// .03), which is where the goods' places put their feet.
void StandCrate(MeshBuilder& m, float w, float d) {
    m.At({0, -.015f, 0}, {0, 0, 0}, [&] { m.RoundedBox({w, .03f, d}, 0, Dark(colors::Wood, .1f)); });
    m.At({0, .03f, d / 2}, {0, 0, 0}, [&] { m.RoundedBox({w, .11f, .025f}, .008f, Grain(colors::Wood)); });
    for (float s : {-1.0f, 1.0f}) {
        m.At({s * (w / 2 - .005f), .02f, 0}, {0, 0, 0}, [&] {
            m.RoundedBox({.03f, .12f, d}, .008f, Grain(colors::Wood));
        });
    }
    m.At({0, -.012f, -d / 2}, {8, 0, 0}, [&] {
        m.RoundedBox({w + .05f, .105f, .032f}, .012f, Paint(colors::Wood, Light(colors::Wood, .3f)));
    });
    for (float s : {-1.0f, 1.0f}) {
        // The front board's face is .016 from its middle, so nails at .019 stand just clear of it,
        // even with the board leaning 8 degrees.
        m.At({s * (w / 2 - .03f), -.012f, -(d / 2 + .019f)}, {0, 0, 0},
             [&] { m.Polygon(MeshBuilder::Ellipse(.009f, .009f, 6), colors::DarkWood); });
    }
}

/// The unit's stand point, `distance` in front of it, looking at it.
Place StandPoint(float distance) { return {Vec3(0, 0, -distance), Vec3(0), 1}; }

} // namespace

// The lists are static, so the returned reference stays valid for callers to keep. The order is
// the one in which the sets are registered.
const std::vector<Grocery>& UnitGroceries(UnitKind kind) {
    static const std::vector<Grocery> fruits = {Grocery::Apple, Grocery::Banana, Grocery::Broccoli, Grocery::Melon};
    static const std::vector<Grocery> staples = {Grocery::Cereal, Grocery::Bread, Grocery::Pasta,
                                                 Grocery::Flour,  Grocery::Tea,   Grocery::Coffee};
    static const std::vector<Grocery> chilled = {Grocery::Milk, Grocery::Eggs, Grocery::Water, Grocery::Cheese};
    switch (kind) {
    case UnitKind::Fruits:
        return fruits;
    case UnitKind::Staple:
        return staples;
    case UnitKind::Freezer:
        return chilled;
    }
    // Reached only by a value outside the enum; it then counts as fruit, as it does in
    // `ShelfUnit`.
    return fruits;
}

// Builds the key under which a grocery's set is stored; lookups should use it too, so that both
// sides agree on the spelling.
std::string ShelfPlaces(int shelf, Grocery g) {
    return "shelf" + std::to_string(shelf) + "." + std::string(GroceryName(g));
}

// Centred on the origin and facing -z. The scale multiplies everything, so whoever places the
// texts has to multiply their offsets by the same value.
void BuildPriceTag(MeshBuilder& m, float scale) {
    m.At({0, 0, 0}, {0, 0, 0}, Vec3(scale), [&] {
        m.Lit(.75f, [&] {
            m.Extrude(MeshBuilder::RoundedRect(.36f, .085f, .02f, 3), .01f, Color::White);
            m.At({.1f, 0, -.007f}, {0, 0, 0},
                 [&] { m.Polygon(MeshBuilder::RoundedRect(.145f, .069f, .014f, 3), colors::Sunflower); });
        });
    });
}

Model FruitStand() {
    constexpr float W = 1.35f;
    constexpr float TagScale = 1.3f;
    MeshBuilder m;
    Places places;
    m.Blob(W - .05f, .6f, .22f, .42f);
    // The side is drawn with x as depth and y as height; the turn of -90 about y maps x to z, so
    // -.38 is the low front edge and .3 the tall back.
    for (float s : {-1.0f, 1.0f}) {
        m.At({s * W / 2, 0, 0}, {0, -90, 0}, [&] {
            m.Extrude({{-.38f, 0}, {.3f, 0}, {.3f, 1.28f}, {.26f, 1.32f}, {.18f, 1.3f}, {-.38f, .36f}}, .05f,
                      Grain(colors::DarkWood, .2f), .012f);
        });
    }
    for (int i = 0; i < 5; ++i) {
        // Five planks share the width; each is .006 narrower than its share, which leaves a dark
        // line between neighbours.
        m.At({static_cast<float>(i - 2) * W / 5, .66f, .28f}, {0, 0, 0}, [&] {
            m.RoundedBox({W / 5 - .006f, 1.28f, .03f}, .008f, Paint(Dark(colors::DarkWood, .4f), colors::Wood));
        });
    }
    m.At({0, .13f, -.35f}, {0, 0, 0}, [&] { m.RoundedBox({W, .24f, .03f}, .008f, Grain(colors::DeepTeal, .25f)); });
    // The arched "Fresh" sign over the top crate, with a leaf each side of the text.
    m.At({0, 1.3f, .27f}, {0, 0, 0},
         [&] { m.Extrude(MeshBuilder::Arc(.36f, .19f, 0, 180, 14), .04f, Grain(colors::Teal, .06f), .012f); });
    for (float s : {-1.0f, 1.0f}) {
        m.At({s * .19f, 1.345f, .246f}, {0, 0, -s * 55},
             [&] { m.Polygon(MeshBuilder::Leaf(.09f, .045f), Hex("#BDF07A")); });
    }
    places["sign"] = {{Vec3(0, 1.375f, .246f), Vec3(0)}};
    const float w = W - .05f;
    const float d = .38f;
    for (int i = 0; i < ShelfCount; ++i) {
        // Each crate is .375 lower and .15 further forward than the one above, like steps: the
        // first is at (1.08, .075) in height and depth, the second at (.705, -.075). The floor
        // given to the packing is smaller than the crate, so goods keep clear of its boards.
        const Shelf shelf{Vec3(0, 1.08f - static_cast<float>(i) * .375f, .075f - static_cast<float>(i) * .15f),
                          13,
                          w - .06f,
                          d - .05f,
                          .3f,
                          1.1f};
        const Vec3 tag(0, -.012f, -(d / 2 + .03f));
        m.At(shelf.origin, {-shelf.tilt, 0, 0}, [&] {
            StandCrate(m, w, d);
            m.At(tag, {10, 0, 0}, [&] { BuildPriceTag(m, TagScale); });
        });
        // The tag's position, scale and tilt of 10 repeat what was just built; change them in both
        // places.
        AddShelfPlaces(places, i, shelf, UnitKind::Fruits, tag, TagScale, 10);
    }
    places["stand"] = {StandPoint(1.5f)};
    return Finish(m, std::move(places));
}

Model PantryGondola() {
    constexpr float W = 1.3f;
    constexpr float TagScale = 1.25f;
    const Color lip = colors::Tomato;
    MeshBuilder m;
    Places places;
    m.Blob(W, .4f, .22f, .4f);
    m.At({0, .78f, .2f}, {0, 0, 0}, [&] {
        m.RoundedBox({W, 1.5f, .04f}, .01f, Paint(Hex("#D9C6C6"), Hex("#F6F0EA")));
    });
    for (float s : {-1.0f, 1.0f}) {
        m.At({s * W / 2, .76f, .01f}, {0, 0, 0}, [&] {
            m.RoundedBox({.04f, 1.52f, .42f}, .018f, Paint(Hex("#E6D9D4"), colors::OffWhite), 2);
        });
    }
    m.At({0, .14f, 0}, {0, 0, 0}, [&] {
        m.RoundedBox({W, .26f, .44f}, .02f, Paint(Hex("#E0D2CE"), colors::OffWhite));
    });
    m.At({0, 1.59f, .12f}, {0, 0, 0}, [&] { m.RoundedBox({W + .07f, .18f, .1f}, .04f, Grain(lip, .08f), 2); });
    places["sign"] = {{Vec3(0, 1.59f, .068f), Vec3(0)}};
    for (int i = 0; i < ShelfCount; ++i) {
        const float y = 1.12f - static_cast<float>(i) * .41f;
        // The shelves are .41 apart and the lip of the one above hangs .058 below its floor,
        // leaving .352, so a clearance of .34 just fits.
        const Shelf shelf{Vec3(0, y, -.02f), 0, W - .1f, .42f, .34f, 1.15f};
        const Vec3 tag(0, -.035f, -.275f);
        m.At({0, y, 0}, {0, 0, 0}, [&] {
            m.At({0, -.018f, -.02f}, {0, 0, 0}, [&] { m.RoundedBox({W - .02f, .035f, .46f}, .01f, colors::OffWhite); });
            m.At({0, -.028f, -.255f}, {0, 0, 0}, [&] { m.RoundedBox({W, .06f, .02f}, .008f, lip); });
        });
        // The offset is added without turning it, which is right only because this shelf has no
        // tilt. The same sum goes to `AddShelfPlaces` below.
        m.At(shelf.origin + tag + Vec3(0, 0, .02f), {0, 0, 0}, [&] { BuildPriceTag(m, TagScale); });
        AddShelfPlaces(places, i, shelf, UnitKind::Staple, tag + Vec3(0, 0, .02f), TagScale);
    }
    places["stand"] = {StandPoint(1.5f)};
    return Finish(m, std::move(places));
}

Model Chiller() {
    constexpr float W = 1.3f;
    constexpr float TagScale = 1.4f;
    const Color blue = colors::ChillerBlue;
    MeshBuilder m;
    Places places;
    m.Blob(W, .55f, .22f, .42f);
    m.Lit(.85f, [&] {
        m.At({0, 1, .26f}, {0, 0, 0}, [&] { m.RoundedBox({W, 1.6f, .04f}, 0, Paint(Hex("#8FD3F2"), Hex("#E8FBFF"))); });
    });
    // Depth and height again, as for the fruit stand's sides: a deep base, a recess in front of
    // the shelves, and an overhang at the top.
    const std::vector<Vec2> side = {{-.36f, 0},     {.3f, 0},     {.3f, 1.9f}, {-.22f, 1.9f}, {-.22f, 1.68f},
                                    {-.02f, 1.56f}, {.02f, 1.4f}, {.02f, .8f}, {-.08f, .58f}, {-.36f, .46f}};
    for (float s : {-1.0f, 1.0f}) {
        m.At({s * W / 2, 0, 0}, {0, -90, 0},
             [&] { m.Extrude(side, .06f, Paint(Hex("#D3DDE8"), Color::White), .018f); });
        // A glass pane filling the side's open front, so the cold stays in.
        m.At({s * W / 2, 1.08f, -.17f}, {0, 0, 90}, [&] { m.SoftPatch(1.05f, .36f, .015f, .28f, Hex("#CFF0FF")); });
    }
    m.At({0, .2f, -.04f}, {0, 0, 0}, [&] { m.RoundedBox({W, .38f, .64f}, .04f, Grain(blue, .2f), 2); });
    for (int i = 0; i < 3; ++i) {
        // The base's front is at -.04 - .32 = -.36, so bars centred at -.362 and .01 thick stand
        // out from it by .007.
        m.At({0, .08f + static_cast<float>(i) * .045f, -.362f}, {0, 0, 0}, [&] {
            m.RoundedBox({W * .7f, .018f, .01f}, 0, Dark(blue, .35f));
        });
    }
    m.At({0, 1.83f, 0}, {0, 0, 0}, [&] { m.RoundedBox({W + .1f, .26f, .58f}, .06f, Grain(blue, .08f), 2); });
    places["sign"] = {{Vec3(.08f, 1.83f, -.295f), Vec3(0)}};
    m.Lit(1, [&] {
        // Three bars through one centre, turned 0, 60 and 120 degrees, make a six-armed snowflake.
        // The sign's place is shifted to x .08 to balance it.
        for (int i = 0; i < 3; ++i) {
            m.At({-.36f, 1.83f, -.295f}, {0, 0, static_cast<float>(i) * 60},
                 [&] { m.Polygon(MeshBuilder::RoundedRect(.02f, .15f, .01f, 2), Color::White); });
        }
        m.At({0, 1.685f, -.2f}, {0, 0, 0}, [&] { m.RoundedBox({W - .15f, .03f, .04f}, .012f, Color::White); });
    });
    for (int i = 0; i < ShelfCount; ++i) {
        const float y = 1.26f - static_cast<float>(i) * .41f;
        // Spacing and lip match the pantry's, so the same clearance of .34 holds here.
        const Shelf shelf{Vec3(0, y, -.03f), 0, W - .14f, .44f, .34f, 1.18f};
        const Vec3 tag(0, -.035f, -.28f);
        m.Lit(.3f, [&] {
            m.At({0, y, 0}, {0, 0, 0}, [&] {
                m.At({0, -.018f, -.02f}, {0, 0, 0}, [&] {
                    m.RoundedBox({W - .04f, .035f, .5f}, .01f, Hex("#F2FBFF"));
                });
                m.At({0, -.028f, -.28f}, {0, 0, 0}, [&] {
                    m.RoundedBox({W - .04f, .06f, .02f}, .008f, Hex("#9BDCF7"));
                });
            });
        });
        // Chiller tags are read from further off: a size up from the other units'.
        m.At(shelf.origin + tag + Vec3(0, 0, -.012f), {0, 0, 0}, [&] { BuildPriceTag(m, TagScale); });
        AddShelfPlaces(places, i, shelf, UnitKind::Freezer, tag + Vec3(0, 0, -.012f), TagScale);
    }
    places["stand"] = {StandPoint(1.55f)};
    return Finish(m, std::move(places));
}

// Builds a fresh model on each call; nothing is kept between calls.
Model ShelfUnit(UnitKind kind) {
    switch (kind) {
    case UnitKind::Fruits:
        return FruitStand();
    case UnitKind::Staple:
        return PantryGondola();
    case UnitKind::Freezer:
        return Chiller();
    }
    return FruitStand();
}

} // namespace content
