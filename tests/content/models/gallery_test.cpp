/*
 * Builds the game's models, checks their sizes, triangle counts and named places against fixed
 * limits, and renders them to PNG pictures for a person to look at. A test fetches a model,
 * asserts on its bounds and places, then passes it to Studio, or to Show and Shoot for a composed
 * scene. Show records each object in the fixture's list and a shot destroys what is in it, so a
 * scene has to be shown again before the next picture. Within chains a part's place to its
 * parent's, and With bakes stock into a copy of a mesh. The last test needs no renderer and writes
 * a text list instead.
 */
#include "content/models/carton.h"
#include "content/models/gallery_shots.h"
#include "content/models/groceries.h"
#include "content/models/model.h"
#include "content/models/shelf_units.h"
#include "content/models/shop_props.h"
#include "content/models/shop_room.h"
#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <string>

using namespace engine;
using namespace content;

namespace {

/// Renders models offscreen in the day light and writes them under the build folder.
class Gallery : public models_testing::GalleryShots {
protected:
    /// Puts a model in the scene at `position` turned by `yaw`; returns its object.
    SceneObject& Show(const Model& model, Vec3 position = Vec3(0), float yaw = 0) {
        auto& o = SceneObject::Create("Model");
        o.GetTransform().SetPosition(position);
        o.GetTransform().SetEulerAngles({0, yaw, 0});
        o.Add<MeshRenderer>(model.opaque);
        // The see-through mesh is optional. It gets a second renderer on the same object, because
        // it needs a material of its own.
        if (model.transparent) {
            Material glass;
            glass.transparent = true;
            glass.drawOrder = 3000;
            o.Add<MeshRenderer>(model.transparent, glass);
        }
        // A shadow width of 0 means no blob. Softness follows the longer side: a shadow of 0.3 by
        // 0.2 gets 0.3 * 0.6 = 0.18.
        if (model.shadow.x > 0) {
            auto& blob = o.Add<BlobShadow>();
            blob.size = model.shadow;
            blob.softness = std::max(model.shadow.x, model.shadow.y) * .6f;
            blob.opacity = .32f;
        }
        // Hands the object over for removal after the next shot, so the returned reference must
        // not be used past that point.
        _shown.push_back(&o);
        return o;
    }

public:
    // Public because ShowShop is a free function and cannot reach the protected Show.
    void Put(const Model& model, const Place& at) { Show(model, at); }

protected:
    // Sets the position through the other overload, then replaces its zero yaw with the place's
    // full rotation and applies the one scale to all three axes.
    SceneObject& Show(const Model& model, const Place& at) {
        auto& o = Show(model, at.position);
        o.GetTransform().SetEulerAngles(at.eulerDegrees);
        o.GetTransform().SetLocalScale(Vec3(at.scale));
        return o;
    }

    /// A product-sheet shot: the model turned a little, seen from slightly above on a pastel card.
    void Studio(const Model& model, const std::string& name, Color background, float yaw = 24, float pitch = 18,
                int size = 360) {
        Show(model, Vec3(0), yaw);
        // The bounds are those of the turned model, since a turn changes how much room it takes
        // and where its centre lies.
        const Bounds b = TransformBounds(model.opaque->GetBounds(), glm::mat4_cast(FromEuler({0, yaw, 0})));
        // Half the diagonal is the radius of a sphere round the whole box, so the framing below
        // holds for long, flat and tall models alike.
        const float radius = glm::length(b.Size()) * 0.5f;
        const float fov = 20;
        // Backs off until the radius spans 86% of half the picture. With a field of view of 20 the
        // half angle is 10 degrees, so a radius of 0.2 gives 0.2 / 0.176 / 0.86, about 1.32.
        const float distance = radius / std::tan(glm::radians(fov / 2)) / 0.86f;
        const float p = glm::radians(pitch);
        // The view direction for the angles {pitch, 0, 0} passed below: a positive pitch looks
        // down along +z. The two must agree, or the model drifts from the middle of the picture.
        // At pitch 18 it is about (0, -0.31, 0.95), which puts the eye above the model on its -z
        // side.
        const Vec3 forward(0, -std::sin(p), std::cos(p));
        Shoot(name, b.Center() - forward * distance, {pitch, 0, 0}, fov, background, size, size);
    }

    // Wraps fixed eye and angles in the callback the base class expects. This overload hides the
    // base one, hence the qualified call. Capturing by reference is fine because the base runs the
    // callback before it returns.
    void Shoot(const std::string& name, Vec3 eye, Vec3 euler, float fov, Color background, int width, int height) {
        GalleryShots::Shoot(
            name,
            [&](Transform& t) {
                t.SetPosition(eye);
                t.SetEulerAngles(euler);
            },
            fov, 200, background, width, height);
    }
};

// The slack widens the box by a millimetre on each side, so that a point lying on a face is not
// rejected through rounding.
bool Inside(const Bounds& b, Vec3 p, float slack = 1e-3f) {
    return glm::all(glm::greaterThanEqual(p, b.min - slack)) && glm::all(glm::lessThanEqual(p, b.max + slack));
}

/// Pastel backgrounds for the pictures, in turn.
Color Card(std::size_t i) {
    // The modulo below must match the number of colours here. Index 5 wraps to 1, the second
    // colour.
    static const char* cards[] = {"#DCE6F8", "#CDEBE0", "#FCE0DA", "#FDE7C4"};
    return Color::Hex(cards[i % 4]);
}

TEST_F(Gallery, GroceriesAreSmallCheapAndDrawn) {
    for (std::size_t i = 0; i < AllGroceries.size(); ++i) {
        const Grocery g = AllGroceries[i];
        const std::string name(GroceryName(g));
        const Model model = GroceryModel(g);
        ASSERT_TRUE(model.opaque) << name;
        // Fatal, unlike the upper limit after it: a grocery with next to no geometry is not worth
        // measuring or drawing.
        ASSERT_GT(model.opaque->TriangleCount(), 40u) << name;
        EXPECT_LT(model.opaque->TriangleCount(), 600u) << name;
        EXPECT_FALSE(model.transparent) << name << ": its shadow is a component, not a patch in every copy";
        // Show adds a blob shadow when this width is above 0, so a grocery without one would
        // appear to float.
        EXPECT_GT(model.shadow.x, 0.03f) << name;
        const Vec3 size = model.opaque->GetBounds().Size();
        // Oversized a little, but still something one hand holds.
        EXPECT_GT(std::max({size.x, size.y, size.z}), 0.12f) << name;
        // The longest side is what counts, whichever axis it lies on, so tall and flat groceries
        // share one range of 12 to 32 cm.
        EXPECT_LT(std::max({size.x, size.y, size.z}), 0.32f) << name;
        // With the base at height 0, a place's position is where the grocery touches down, with no
        // offset per model.
        EXPECT_NEAR(model.opaque->GetBounds().min.y, 0, 0.01f) << name << " stands on its origin";
        Studio(model, "grocery_" + name, Card(i));
    }
}

} // namespace

namespace {

/// Every place of the model lies within its bounds, but for the stand points in front of it.
void ExpectPlacesInside(const Model& model, const std::string& name) {
    const Bounds b = model.GetBounds();
    for (const auto& [key, places] : model.places) {
        // Searching from position 0 makes the rfind calls prefix tests, so `viewpoint.belt` and
        // `viewpoint.register` are both skipped, while the other names must match exactly. Skipped
        // keys miss the check for an empty list as well.
        if (key == "stand" || key.rfind("cashier", 0) == 0 || key == "customer" || key == "queue" ||
            key.rfind("viewpoint", 0) == 0 || key == "terminal" || key == "exit") {
            continue;
        }
        // Without this a key with an empty list would pass, as the loop below would have nothing
        // to run on.
        EXPECT_FALSE(places.empty()) << name << " " << key;
        for (const Place& p : places)
            EXPECT_TRUE(Inside(b, p.position)) << name << " " << key;
    }
}

TEST_F(Gallery, BoxesHoldAFullBoxAndShowTheirGrocery) {
    for (std::size_t i = 0; i < AllGroceries.size(); ++i) {
        const Grocery g = AllGroceries[i];
        const std::string name(GroceryName(g));
        for (bool open : {false, true}) {
            const Model box = open ? OpenBox(g) : ClosedBox(g);
            const Vec3 size = box.opaque->GetBounds().Size();
            // The closed box must match BoxSize.y to within a centimetre. The open one gets a
            // wider band, 0.27 to 0.39.
            EXPECT_NEAR(size.y, open ? 0.33f : BoxSize.y, open ? 0.06f : 0.01f) << name;
            EXPECT_LT(box.opaque->TriangleCount(), 900u) << name;
            const auto& items = box.All("items");
            // One place for each item of a full box. Fatal, because the checks below mean little
            // on a list of the wrong length.
            ASSERT_EQ(items.size(), static_cast<std::size_t>(BoxCapacity(g))) << name;
            ExpectPlacesInside(box, name);
            // Items fit the box's floor: no place's footprint leaves the walls.
            const Vec3 item = GrocerySize(g);
            // An item reaches half its scaled width to either side of its place. One 0.2 wide at
            // scale 0.5, placed at x = 0.1, reaches 0.1 + 0.05 = 0.15, which must not pass half
            // the box's width. The item's own width and depth are used, without regard to any turn
            // of the place.
            for (const Place& p : items) {
                EXPECT_LE(std::abs(p.position.x) + item.x * p.scale / 2, BoxSize.x / 2 + 1e-3f) << name;
                EXPECT_LE(std::abs(p.position.z) + item.z * p.scale / 2, BoxSize.z / 2 + 1e-3f) << name;
                // Keeps the fit above from being won by shrinking the items to almost nothing.
                EXPECT_GT(p.scale, 0.3f) << name;
            }
            // All groceries are checked, but these three alone are drawn, each with its box closed
            // and open.
            if (g == Grocery::Apple || g == Grocery::Milk || g == Grocery::Melon)
                Studio(box, std::string(open ? "box_open_" : "box_closed_") + name, Card(i), 24, 24);
        }
    }
}

/// An open box with its items in their places, to see that they sit inside.
TEST_F(Gallery, FilledBoxToLookAt) {
    for (Grocery g : {Grocery::Apple, Grocery::Cereal, Grocery::Water}) {
        const Model box = OpenBox(g);
        Model filled = box;
        // Copying a Model copies the pointer to its mesh, not the mesh. Without a fresh one the
        // items would be appended to the mesh that `box` still uses, while its places are being
        // read.
        filled.opaque = std::make_shared<Mesh>();
        filled.opaque->Append(*box.opaque);
        const Model item = GroceryModel(g);
        for (const Place& p : box.All("items"))
            filled.opaque->Append(*item.opaque, p.Transform());
        Studio(filled, "box_filled_" + std::string(GroceryName(g)), Card(1), 24, 30);
    }
}

} // namespace

namespace {

/// The model with the grocery added at each of `places`: what the scene will show once stocked.
Model With(const Model& base, Grocery g, const std::vector<Place>& places) {
    // The copy keeps the base's places, so the result can be passed in again to stock another
    // shelf. Its mesh pointer is still the base's at this point and is replaced on the next line,
    // which leaves the base unchanged.
    Model out = base;
    out.opaque = std::make_shared<Mesh>();
    out.opaque->Append(*base.opaque);
    MeshBuilder item;
    BuildGrocery(item, g);
    // Built once and appended for each place with that place's transform. An empty list gives a
    // plain copy of the base.
    const MeshPtr mesh = item.Build();
    for (const Place& p : places)
        out.opaque->Append(*mesh, p.Transform());
    return out;
}

// One shelf unit with its expected size and the stock to draw on it. `shown[i]` goes on shelf i,
// counted from the top, so the list needs an entry for each shelf, and each entry must be a
// grocery the unit has places for.
struct UnitCase {
    UnitKind kind;
    const char* name;
    Vec3 size; ///< The size its header states, metres.
    std::vector<Grocery> shown;
};

TEST_F(Gallery, ShelfUnitsHaveThreeStockedShelvesTagsASignAndAStandPoint) {
    const UnitCase cases[] = {
        {UnitKind::Fruits, "fruit_stand", {1.35f, 1.5f, .75f}, {Grocery::Banana, Grocery::Apple, Grocery::Melon}},
        {UnitKind::Staple, "pantry_gondola", {1.37f, 1.68f, .5f}, {Grocery::Cereal, Grocery::Pasta, Grocery::Coffee}},
        {UnitKind::Freezer, "chiller", {1.4f, 1.96f, .67f}, {Grocery::Milk, Grocery::Cheese, Grocery::Water}},
    };
    for (const UnitCase& c : cases) {
        const Model unit = ShelfUnit(c.kind);
        const Bounds b = unit.opaque->GetBounds();
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(b.Size()[axis], c.size[axis], 0.06f) << c.name << " axis " << axis;
        EXPECT_NEAR(b.min.y, 0, 1e-3f) << c.name;
        EXPECT_LT(unit.TriangleCount(), 6000u) << c.name;
        ExpectPlacesInside(unit, c.name);
        // The call itself is the check: an exception fails the test, and the cast drops the unused
        // result.
        EXPECT_NO_THROW((void)unit.At("sign")) << c.name;
        for (int shelf = 0; shelf < ShelfCount; ++shelf) {
            const std::string n = std::to_string(shelf);
            EXPECT_NO_THROW((void)unit.At("tag" + n)) << c.name;
            // The tag hangs at the shelf's front edge, in front of all its stock.
            const Place tag = unit.At("tag" + n);
            // A shelf carries a separate set of places for each grocery its unit can hold, and
            // each set takes exactly one full box. The sets may overlap, as they are alternatives.
            for (Grocery g : UnitGroceries(c.kind)) {
                const auto& set = unit.All(ShelfPlaces(shelf, g));
                ASSERT_EQ(set.size(), static_cast<std::size_t>(BoxCapacity(g))) << c.name << " " << n;
                const Vec3 item = GrocerySize(g);
                for (const Place& p : set) {
                    EXPECT_LT(p.position.z - item.z * p.scale / 2, b.max.z) << c.name;
                    // The unit's front is its -z side, so a larger z is further in: the stock's
                    // centre stands behind the tag.
                    EXPECT_GT(p.position.z, tag.position.z) << c.name << " " << GroceryName(g);
                    // Using the right edge as the limit for both sides relies on the unit being
                    // centred on x = 0.
                    EXPECT_LE(std::abs(p.position.x) + item.x * p.scale / 2, b.max.x) << c.name;
                    // Stock may be scaled down to fit the shelf, but has to stay above half its
                    // size.
                    EXPECT_GT(p.scale, 0.5f) << c.name << " " << GroceryName(g);
                }
            }
        }
        // Shelves are stacked top to bottom, a shopper's height apart from the floor.
        EXPECT_GT(unit.At("shelf0").position.y, unit.At("shelf2").position.y + 0.6f) << c.name;
        // The stand point is in front, on the floor, looking at the unit's origin.
        const Place stand = unit.At("stand");
        EXPECT_NEAR(stand.position.y, 0, 1e-4f);
        EXPECT_LT(stand.position.z, b.min.z);
        // A place faces along its local +z, turned by its angles. Seen from the stand point, the
        // unit's origin lies in direction -position: from (0, 0, -1) that is (0, 0, 1), which a
        // place with no turn faces exactly.
        const Vec3 forward = FromEuler(stand.eulerDegrees) * Vec3(0, 0, 1);
        EXPECT_LT(Angle(forward, -stand.position), 23.0f) << c.name;

        // Each pass adds one shelf to the result of the pass before. The places are read from
        // `unit`, which stays empty for the second picture.
        Model stocked = unit;
        for (int shelf = 0; shelf < ShelfCount; ++shelf)
            stocked = With(stocked, c.shown[static_cast<std::size_t>(shelf)],
                           unit.All(ShelfPlaces(shelf, c.shown[static_cast<std::size_t>(shelf)])));
        Studio(stocked, std::string("unit_") + c.name, Card(static_cast<std::size_t>(c.kind)), 24, 12, 540);
        Studio(unit, std::string("unit_") + c.name + "_empty", Card(static_cast<std::size_t>(c.kind)), 24, 12, 400);
    }
}

} // namespace

namespace {

// One prop with its expected size and the names of places it must have. The model is held by
// value, so it is built once, when the list is filled, and shared by the checks and the picture.
struct PropCase {
    const char* name;
    Model model;
    Vec3 size; ///< As its header states, metres; 0 where it states none.
    std::vector<const char*> places;
};

TEST_F(Gallery, ShopPropsMatchTheirStatedSizesAndPlaces) {
    std::vector<PropCase> cases;
    cases.push_back({"box_storage", BoxStorage(), {1.6f, .14f, .95f}, {"spawn"}});
    cases.push_back({"bin", Bin(), {.58f, .72f, .58f}, {"drop"}});
    cases.push_back({"open_sign", OpenSign(), {.46f, .3f, 0}, {"text.open", "text.closed"}});
    cases.push_back({"till_counter",
                     TillCounter(),
                     {2.4f, .94f, .9f},
                     {"register", "terminal", "bag", "belt.start", "belt.end", "belt", "cashier", "customer",
                      "viewpoint.belt", "viewpoint.register", "viewpoint.terminal", "queue"}});
    cases.push_back({"cash_register",
                     CashRegister(),
                     {.5f, 0, 0},
                     {"screen", "key.back", "key.clear", "key.ok", "note.1", "note.5", "note.10", "note.20", "coin.1",
                      "coin.5", "coin.10", "coin.25", "coin.50"}});
    cases.push_back({"card_terminal",
                     CardTerminal(),
                     {.25f, .36f, 0},
                     {"screen", "key.0", "key.5", "key.9", "key.comma", "key.clear", "key.ok"}});
    cases.push_back({"shopping_bag", ShoppingBag(), {.28f, .4f, .16f}, {"mouth"}});
    cases.push_back({"arrow_marker", ArrowMarker(), {.34f, .35f, 0}, {}});
    cases.push_back({"banknote_20", Banknote(20), {.092f, .18f, 0}, {"text"}});
    cases.push_back({"coin_stack_25", CoinStack(25), {0, 0, 0}, {"text"}});
    cases.push_back({"note_stack_5", NoteStack(5), {0, 0, 0}, {"text"}});
    cases.push_back({"pendant_lamp", PendantLamp(Color::Hex("#F4593F"), .5f), {.46f, .77f, .46f}, {}});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const PropCase& c = cases[i];
        const Bounds b = c.model.opaque->GetBounds();
        for (int axis = 0; axis < 3; ++axis) {
            if (c.size[axis] <= 0) continue;
            // The tolerance is 8% of the size plus a centimetre, so small props are not held to an
            // impossibly tight limit: a counter of 2.4 may be off by 0.202, a banknote of 0.092 by
            // about 0.017.
            EXPECT_NEAR(b.Size()[axis], c.size[axis], c.size[axis] * .08f + .01f) << c.name << " axis " << axis;
        }
        EXPECT_LT(c.model.TriangleCount(), 6000u) << c.name;
        for (const char* p : c.places)
            EXPECT_FALSE(c.model.All(p).empty()) << c.name << " " << p;
        // Goes through the names the model really has, so places missing from the list above are
        // checked too.
        ExpectPlacesInside(c.model, c.name);
        Studio(c.model, std::string("prop_") + c.name, Card(i), 24, 20);
    }
    const Model till = TillCounter();
    EXPECT_EQ(till.All("queue").size(), 8u);
    EXPECT_EQ(till.All("belt").size(), 8u);
    // ShowShop indexes the spawn places 0, 2 and 4 directly, so a shorter list would break it.
    EXPECT_EQ(BoxStorage().All("spawn").size(), 6u);
}

TEST_F(Gallery, TheTerminalsPostIsTheTerminalsSoThatNoBarePostStandsOnTheCounter) {
    // The terminal is hidden until the first card payment; its post must go with it.
    const Model till = TillCounter();
    const Vec3 post = till.At("terminal.post").position;
    // Looks for any counter vertex within 7 cm of the post's place. The assertion is fatal so that
    // a post left in the mesh is reported once, not once for each of its vertices.
    for (const engine::Vertex& v : till.opaque->vertices)
        ASSERT_GT(glm::distance(v.position, post), .07f) << "the counter draws a post under the terminal";
    // The post still has to exist as a model of its own, or the check above could be met by
    // dropping it altogether.
    EXPECT_FALSE(TerminalPost().opaque->vertices.empty());
}

/// The till put together: counter, register with its drawer stocked, terminal and bag, as the
/// scene will assemble them.
TEST_F(Gallery, TillAssembledToLookAt) {
    const Model till = TillCounter();
    const Model reg = CashRegister();
    // Starts as a copy to keep the till's places, then gets its own mesh so that the parts are not
    // added to the till's.
    Model assembled = till;
    assembled.opaque = std::make_shared<Mesh>();
    assembled.opaque->Append(*till.opaque);
    auto put = [&](const Model& part, const Place& at) { assembled.opaque->Append(*part.opaque, at.Transform()); };
    put(reg, till.At("register"));
    // The note and coin places are relative to the register, so the register's own transform goes
    // on the left: a stack is first placed in the drawer, then moved with the drawer onto the
    // counter.
    const Mat4 drawer = till.At("register").Transform();
    for (int v : {1, 5, 10, 20})
        assembled.opaque->Append(*NoteStack(v).opaque, drawer * reg.At("note." + std::to_string(v)).Transform());
    for (int v : {1, 5, 10, 25, 50})
        assembled.opaque->Append(*CoinStack(v).opaque, drawer * reg.At("coin." + std::to_string(v)).Transform());
    put(CardTerminal(), till.At("terminal"));
    put(ShoppingBag(), till.At("bag"));
    // A yaw of 200 is 176 degrees from the usual 24, so this picture shows the far side of the
    // counter.
    Studio(assembled, "till_assembled", Card(2), 200, 30, 540);
    // The cashier's view of the register while giving change.
    Show(assembled);
    // The viewpoints are relative to the till. They serve as camera positions unchanged because
    // the assembled till stands at the origin.
    Shoot("till_register_view", till.At("viewpoint.register").position, till.At("viewpoint.register").eulerDegrees, 70,
          Color::Hex("#FFE9BE"), 540, 1170);
    // The shot before destroyed the object, so it is shown anew.
    Show(assembled);
    Shoot("till_terminal_view", till.At("viewpoint.terminal").position, till.At("viewpoint.terminal").eulerDegrees, 70,
          Color::Hex("#FFE9BE"), 540, 1170);
}

} // namespace

namespace {

/// `inner` placed by `outer`, as one place.
Place Within(const Place& outer, const Place& inner) {
    // The last column of the product is the inner position in the outer's space: with no turn and
    // scale 1, an outer at (1, 0, 0) and an inner at (0, 0, 2) give (1, 0, 2). The rotation comes
    // from the angles instead, since the matrix also carries scale. One scale for all axes lets
    // the two be combined separately.
    const Mat4 m = outer.Transform() * inner.Transform();
    return {Vec3(m[3]), ToEuler(FromEuler(outer.eulerDegrees) * FromEuler(inner.eulerDegrees)),
            outer.scale * inner.scale};
}

TEST_F(Gallery, TheShopRoomIsTenByTwelveWithItsPlacesInsideAndWithinBudget) {
    const Model room = ShopRoom();
    const Model street = Street();
    const Bounds b = room.opaque->GetBounds();
    // The room is centred on the origin, with the back wall towards -z and the glass front towards
    // +z. The limits below follow from that.
    EXPECT_NEAR(b.min.x, -ShopWidth / 2, 0.1f);
    EXPECT_NEAR(b.max.x, ShopWidth / 2, 0.1f);
    EXPECT_NEAR(b.min.z, -ShopDepth / 2, 0.1f);
    // The awning reaches out over the pavement; nothing else passes the glass.
    EXPECT_LT(b.max.z, ShopDepth / 2 + 1.0f);
    EXPECT_NEAR(b.max.y, ShopHeight, 0.05f);
    EXPECT_GT(street.opaque->GetBounds().min.z, ShopDepth / 2 - 0.01f) << "the street stays beyond the glass";
    // The yard lies round the back corner: behind the back wall, and beyond the side wall.
    std::size_t triangles = room.TriangleCount() + street.TriangleCount();
    // The back yard must stay below z = -ShopDepth / 2 and the side yard above x = ShopWidth / 2,
    // each with a centimetre of slack, so that neither pokes into the shop.
    for (YardSide side : {YardSide::Back, YardSide::Side}) {
        for (const Model& part : {Yard(side), YardBackdrop(side)}) {
            const Bounds bounds = part.opaque->GetBounds();
            if (side == YardSide::Back) {
                EXPECT_LT(bounds.max.z, -ShopDepth / 2 + 0.01f) << "the yard behind stays behind the wall";
            } else {
                EXPECT_GT(bounds.min.x, ShopWidth / 2 - 0.01f) << "the yard beside stays beyond the wall";
            }
            triangles += part.TriangleCount();
        }
    }
    // The budget covers six models together: the room, the street, and a yard and a backdrop for
    // each of the two sides.
    EXPECT_LT(triangles, 40000u);
    ExpectPlacesInside(room, "room");
    // Leaving shoppers step out of the door onto the pavement, well short of the passers-by's line.
    const Vec3 exit = room.At("exit").position;
    EXPECT_GT(exit.z, ShopDepth / 2);
    EXPECT_GT(street.At("street.left").position.z - exit.z, 1.2f);
    EXPECT_NEAR(street.At("street.left").position.z, street.At("street.right").position.z, 1e-4f);
    // Nine spots are required, from `unit.fruits.0` to `unit.freezer.2`. The loop further down
    // derives the kind of unit from these same words.
    for (const char* kind : {"fruits", "staple", "freezer"}) {
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(room.All(std::string("unit.") + kind + "." + std::to_string(i)).empty()) << kind << i;
    }
    // The queue from the till runs along world -z, and all eight places stay on the floor.
    const Model till = TillCounter();
    const Place tillAt = room.At("till");
    // Queue places are relative to the till, so each is moved into the room before it is compared
    // with the one ahead. Eight places more than 0.5 apart take over 3.5 of floor, and the last
    // must still be 0.3 clear of the back wall.
    Vec3 previous = Within(tillAt, till.All("queue").front()).position;
    for (std::size_t i = 1; i < till.All("queue").size(); ++i) {
        const Vec3 p = Within(tillAt, till.All("queue")[i]).position;
        EXPECT_LT(p.z, previous.z - 0.5f);
        EXPECT_NEAR(p.x, previous.x, 1e-3f);
        EXPECT_GT(p.z, -ShopDepth / 2 + 0.3f);
        previous = p;
    }
    // Every unit's stand point is on the floor, inside the walls.
    for (const auto& [name, places] : room.places) {
        if (name.rfind("unit.", 0) != 0) continue;
        // The kind is read from the name: `unit.staple.1` contains "staple" and gives a Staple
        // unit. A name with neither word falls through to Freezer, so a new kind needs a branch
        // here.
        const Model unit = ShelfUnit(name.find("fruits") != std::string::npos   ? UnitKind::Fruits
                                     : name.find("staple") != std::string::npos ? UnitKind::Staple
                                                                                : UnitKind::Freezer);
        const Vec3 stand = Within(places.front(), unit.At("stand")).position;
        EXPECT_LT(std::abs(stand.x), ShopWidth / 2 - 0.3f) << name;
        EXPECT_LT(std::abs(stand.z), ShopDepth / 2 - 0.3f) << name;
    }
}

/// Shows the room and street with one stocked unit of each kind, the storage with boxes, the bin,
/// the door sign and the till.
void ShowShop(Gallery& g, const Model& room) {
    // Builds the whole scene anew on each call and leaves it in the fixture's list. One call
    // serves one picture. Parts that belong to another model, such as the register, are placed
    // through Within, as their places are relative to that model.
    g.Put(room, {});
    g.Put(Street(), {});
    const std::pair<UnitKind, std::vector<Grocery>> units[] = {
        {UnitKind::Fruits, {Grocery::Apple, Grocery::Banana, Grocery::Melon}},
        {UnitKind::Staple, {Grocery::Cereal, Grocery::Pasta, Grocery::Coffee}},
        {UnitKind::Freezer, {Grocery::Milk, Grocery::Cheese, Grocery::Water}},
    };
    // Runs parallel to `units`: entry u names the spot for unit u, so the two lists must keep the
    // same order.
    const char* names[] = {"unit.fruits.0", "unit.staple.0", "unit.freezer.0"};
    for (int u = 0; u < 3; ++u) {
        const Model unit = ShelfUnit(units[u].first);
        Model stocked = unit;
        // The grocery listed at index `shelf` goes on that shelf, and its places are looked up
        // under both shelf and grocery.
        for (int shelf = 0; shelf < ShelfCount; ++shelf) {
            const Grocery item = units[u].second[static_cast<std::size_t>(shelf)];
            stocked = With(stocked, item, unit.All(ShelfPlaces(shelf, item)));
        }
        g.Put(stocked, room.At(names[u]));
    }
    const Model storage = BoxStorage();
    const Place storageAt = room.At("storage");
    g.Put(storage, storageAt);
    g.Put(ClosedBox(Grocery::Apple), Within(storageAt, storage.All("spawn")[0]));
    g.Put(ClosedBox(Grocery::Cereal), Within(storageAt, storage.All("spawn")[4]));
    const Model open = OpenBox(Grocery::Apple);
    // The third spawn spot holds an open box with its apples baked into the mesh, between two
    // closed ones.
    g.Put(With(open, Grocery::Apple, open.All("items")), Within(storageAt, storage.All("spawn")[2]));
    g.Put(Bin(), room.At("bin"));
    g.Put(OpenSign(), room.At("openSign"));
    const Model till = TillCounter();
    const Place tillAt = room.At("till");
    g.Put(till, tillAt);
    g.Put(CashRegister(), Within(tillAt, till.At("register")));
    g.Put(CardTerminal(), Within(tillAt, till.At("terminal")));
}

/// The shop from the player's eye near the storage, looking towards the shelves and the glass
/// front; from the till back into the shop; and stocking a fruit stand with a box in hand.
TEST_F(Gallery, ComposedShopFromThePlayersEye) {
    const Model room = ShopRoom();
    ShowShop(*this, room);
    const Place player = room.At("player");
    // The place marks a spot on the floor, so the eye is raised by 1.6. The yaw alone is taken
    // from it, and the pitch of 10 tilts the view down.
    Shoot("shop_players_eye", player.position + Vec3(0, 1.6f, 0), {10, player.eulerDegrees.y, 0}, 70,
          Color::Hex("#9ADBFF"), 540, 1170);

    // From the cashier's place, looking back into the shop at the walls, posters and storage.
    ShowShop(*this, room);
    const Place cashier = Within(room.At("till"), TillCounter().At("cashier"));
    // Turned 15 degrees from the cashier's own direction, to bring more of the shop into the
    // picture.
    Shoot("shop_from_till", cashier.position + Vec3(0, 1.6f, 0), {8, cashier.eulerDegrees.y - 15, 0}, 70,
          Color::Hex("#9ADBFF"), 540, 1170);

    // The cashier's eye over the belt, the terminal and the register.
    ShowShop(*this, room);
    const Place view = Within(room.At("till"), TillCounter().At("viewpoint.belt"));
    // Unlike the floor places above, a viewpoint is already at eye height, so nothing is added and
    // its angles are used whole.
    Shoot("shop_belt_view", view.position, view.eulerDegrees, 70, Color::Hex("#9ADBFF"), 540, 1170);

    ShowShop(*this, room);
    const Place at = Within(room.At("unit.fruits.0"), FruitStand().At("stand"));
    // The eye is kept as a full place because the hands are modelled around it. Showing the hands
    // at the eye, and the box within it, tilts both by the same 17 degrees as the camera, so they
    // stay put in the view.
    const Place eye{at.position + Vec3(0, 1.6f, 0), Vec3(17, at.eulerDegrees.y, 0)};
    const Model hands = PlayerHands();
    Show(hands, eye);
    const Model open = OpenBox(Grocery::Apple);
    Show(With(open, Grocery::Apple, open.All("items")), Within(eye, hands.At("box")));
    Shoot("shop_stocking", eye.position, eye.eulerDegrees, 70, Color::Hex("#9ADBFF"), 540, 1170);
}

} // namespace

namespace {

/// The first-person hands carrying an open box of apples, as when stocking a shelf.
TEST_F(Gallery, HandsCarryABoxInView) {
    const Model hands = PlayerHands();
    const Bounds b = hands.opaque->GetBounds();
    // Both hands are in front of the eye and below it, one each side.
    EXPECT_GT(b.min.z, 0.3f);
    EXPECT_LT(b.max.y, 0);
    EXPECT_LT(b.min.x, -0.15f);
    EXPECT_GT(b.max.x, 0.15f);
    EXPECT_LT(hands.TriangleCount(), 6000u);
    const Place box = hands.At("box");
    EXPECT_GT(box.position.z, 0.5f);
    EXPECT_NEAR(box.position.x, 0, 1e-4f);

    const Vec3 eye(0, 1.6f, 0);
    Show(hands, eye);
    const Model open = OpenBox(Grocery::Apple);
    Place held = box;
    // Adding the eye's position is enough here because the camera has no turn. With a turned eye
    // the box would have to go through Within, as in the stocking picture.
    held.position += eye;
    Show(With(open, Grocery::Apple, open.All("items")), held);
    Shoot("hands_with_box", eye, {0, 0, 0}, 70, Color::Hex("#FFE9BE"), 540, 1170);
    Studio(hands, "hands_alone", Card(0), 150, 25, 540);
}

} // namespace

namespace {

/// Lists every model with its size and triangle count next to the pictures (models.txt), one
/// line per model, each of them non-empty.
TEST(Catalogue, ListsEveryModelWithItsSizeAndTriangles) {
    // A plain test without the Gallery fixture, so it builds the models with no GL context. The
    // list keeps its order, which makes the written lines come out in the same order on each run.
    std::vector<std::pair<std::string, Model>> models;
    for (Grocery g : AllGroceries) {
        models.emplace_back(std::string(GroceryName(g)), GroceryModel(g));
        models.emplace_back("ClosedBox(" + std::string(GroceryName(g)) + ")", ClosedBox(g));
        models.emplace_back("OpenBox(" + std::string(GroceryName(g)) + ")", OpenBox(g));
    }
    models.emplace_back("FruitStand", FruitStand());
    models.emplace_back("PantryGondola", PantryGondola());
    models.emplace_back("Chiller", Chiller());
    models.emplace_back("ShopRoom", ShopRoom());
    models.emplace_back("Street", Street());
    models.emplace_back("BoxStorage", BoxStorage());
    models.emplace_back("Bin", Bin());
    models.emplace_back("OpenSign", OpenSign());
    models.emplace_back("TillCounter", TillCounter());
    models.emplace_back("CashRegister", CashRegister());
    models.emplace_back("CardTerminal", CardTerminal());
    models.emplace_back("ShoppingBag", ShoppingBag());
    models.emplace_back("PlayerHands", PlayerHands());
    models.emplace_back("ArrowMarker", ArrowMarker());
    models.emplace_back("PendantLamp", PendantLamp(Color::Hex("#F4593F"), .5f));
    models.emplace_back("Banknote(1)", Banknote(1));
    models.emplace_back("NoteStack(1)", NoteStack(1));
    models.emplace_back("Coin(1)", Coin(1));
    models.emplace_back("CoinStack(1)", CoinStack(1));
    // The fixture's SetUp creates this folder for the other tests but does not run for this one.
    std::filesystem::create_directories(CM_GALLERY_DIR);
    std::ofstream out(std::string(CM_GALLERY_DIR) + "/models.txt");
    ASSERT_TRUE(out);
    for (const auto& [name, model] : models) {
        // The pointer is tested first, so a model without a mesh fails by name rather than
        // crashing on the second half.
        ASSERT_TRUE(model.opaque && !model.opaque->vertices.empty()) << name;
        const Vec3 size = model.opaque->GetBounds().Size();
        // Fields are separated by tabs: name, size, triangles, number of place names. The last
        // counts distinct names, so a model with eight places under `queue` adds one for them.
        out << name << "\t" << size.x << " x " << size.y << " x " << size.z << " m\t" << model.opaque->TriangleCount()
            << " triangles";
        if (model.transparent) out << " + " << model.transparent->TriangleCount() << " soft";
        out << "\t" << model.places.size() << " place names\n";
    }
}

} // namespace
