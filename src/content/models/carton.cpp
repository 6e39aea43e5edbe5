/*
 * Builds the carton a grocery comes in, closed or open. Both forms share the outer size, the
 * board's colours, the printed front towards -z and the places of the packed items. The closed one
 * is a solid block with tape, the open one a floor and four walls made by one helper and turned
 * into position.
 */
#include "content/models/carton.h"

#include "content/models/model_kit.h"

namespace content {

namespace {

constexpr float W = BoxSize.x;
constexpr float H = BoxSize.y;
constexpr float D = BoxSize.z;
const Color Tape = Hex("#FBE3B4");
const Color Print = Hex("#9A6236");

Paint Board() { return {Dark(colors::Cardboard, .12f), Light(colors::Cardboard, .08f)}; }

/// The front's print: the grocery on a cream panel, and "this way up" arrows.
void FrontPrint(MeshBuilder& m, Grocery g, float y) {
    // The print hangs .002 in front of the board (z = -.162) so that the surfaces don't coincide;
    // the grocery stands another .001 in front of its panel.
    m.At({0, y, -(D / 2 + .002f)}, {0, 0, 0}, [&] {
        m.At({-.1f, 0, 0}, {0, 0, 0}, [&] {
            m.Polygon(MeshBuilder::RoundedRect(.15f, .13f, .025f, 3), colors::Cream);
            m.At({0, 0, -.001f}, {0, 0, 0}, [&] { PrintGrocery(m, g, .095f); });
        });
        for (float x : {.105f, .155f}) {
            m.At({x, -.035f, 0}, {0, 0, 0}, [&] {
                m.Polygon({{-.007f, 0},
                           {.007f, 0},
                           {.007f, .035f},
                           {.019f, .035f},
                           {0, .06f},
                           {-.019f, .035f},
                           {-.007f, .035f}},
                          Print);
            });
        }
        // The bar under the arrows, centred midway between .105 and .155.
        m.At({.13f, -.047f, 0}, {0, 0, 0}, [&] { m.Polygon(MeshBuilder::Rectangle(.088f, .009f), Print); });
    });
}

/// One wall of the open box with its flap folded out by `fold` degrees; `length` is the wall's
/// width and `across` the box's size across it.
void Wall(MeshBuilder& m, float length, float across, float flap, float fold, bool tab) {
    // The wall is made on the -z side and the caller turns it. Its .01 board is set in by half its
    // thickness, so the outer face is flush with the box's size.
    m.At({0, H / 2, -(across / 2 - .005f)}, {0, 0, 0}, [&] { m.RoundedBox({length, H, .01f}, 0, Board()); });
    // The darker inside, turned to face inwards and .0015 clear of the board's inner surface.
    m.At({0, H / 2, -(across / 2 - .0115f)}, {0, 180, 0}, [&] {
        m.Polygon(MeshBuilder::Rectangle(length - .02f, H - .004f),
                  Paint(Dark(colors::Cardboard, .6f), Dark(colors::Cardboard, .14f)));
    });
    // The flap hinges on the wall's top edge: at 0 degrees it would stand upright, at 90 lie
    // level, and beyond that it hangs down.
    m.At({0, H - .002f, -(across / 2 - .004f)}, {-fold, 0, 0}, [&] {
        const float l = length / 2;
        m.Extrude({{-l, 0},
                   {l, 0},
                   {l - .012f, flap - .01f},
                   {l - .022f, flap},
                   {-l + .022f, flap},
                   {-l + .012f, flap - .01f}},
                  .008f, Paint(colors::Cardboard, Light(colors::Cardboard, .22f)));
        if (tab) m.At({0, flap - .024f, 0}, {0, 0, 0}, [&] { m.RoundedBox({.07f, .05f, .01f}, 0, Tape); });
    });
}

Places BoxPlaces(Grocery g) {
    // Room for packing is .40 × .28 × .21 m, the outer size less a margin. The places are then
    // raised by .01, the thickness of the open box's floor.
    auto items = PackPlaces(BoxCapacity(g), W - .04f, D - .04f, H - .01f, GrocerySize(g));
    for (Place& p : items)
        p.position.y += .01f;
    return {{"items", std::move(items)}};
}

} // namespace

Model ClosedBox(Grocery g) {
    MeshBuilder m;
    m.Blob(W * .9f, D * .85f, .08f, .4f);
    m.At({0, H / 2, 0}, {0, 0, 0}, [&] { m.RoundedBox({W, H, D}, .012f, Board()); });
    // Slightly longer than the box and .002 above its top, so the tape shows over the lid and down
    // both ends (y .162 to .222).
    m.At({0, H - .028f, 0}, {0, 0, 0}, [&] { m.RoundedBox({W + .003f, .06f, .07f}, .008f, Tape); });
    FrontPrint(m, g, .108f);
    return Finish(m, BoxPlaces(g));
}

Model OpenBox(Grocery g) {
    MeshBuilder m;
    m.Blob(W * .9f, D * .85f, .08f, .4f);
    m.At({0, .005f, 0}, {0, 0, 0}, [&] { m.RoundedBox({W, .01f, D}, 0, Dark(colors::Cardboard, .5f)); });
    // Front, back, then the two ends; the ends' flaps carry the tape's torn ends.
    m.At({0, 0, 0}, {0, 0, 0}, [&] { Wall(m, W, D, .075f, 118, false); });
    m.At({0, 0, 0}, {0, 180, 0}, [&] { Wall(m, W, D, .11f, 62, false); });
    // The ends swap the two sizes: they are D long and stand W apart.
    m.At({0, 0, 0}, {0, 90, 0}, [&] { Wall(m, D, W, .11f, 55, true); });
    m.At({0, 0, 0}, {0, -90, 0}, [&] { Wall(m, D, W, .11f, 55, true); });
    // Lower than on the closed box, as the front flap at 118 degrees hangs about .035 down over
    // the wall.
    FrontPrint(m, g, .088f);
    return Finish(m, BoxPlaces(g));
}

} // namespace content
