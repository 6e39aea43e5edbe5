/*
 * Builds meshes with the mesh kit and checks their geometry instead of comparing stored data. Two
 * helpers carry most of the weight: one checks that triangles and normals point outwards, the
 * other that a surface has no holes. The tests then cover triangle counts, placement, vertex
 * colours and glow, creases, triangulation and the separate transparent mesh.
 */
#include "engine/graphics/mesh_kit.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <map>
#include <tuple>

using namespace engine;

namespace {

/// Every triangle's winding agrees with its vertex normals, and for a shape that is convex
/// around `center` both point away from it.
void ExpectOutward(const Mesh& mesh, Vec3 center, bool convex = true) {
    // An empty mesh would pass the loop below without a single check. The assertion leaves only
    // this helper; the calling test goes on.
    ASSERT_GT(mesh.TriangleCount(), 0u);
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        const Vertex& a = mesh.vertices[mesh.indices[t * 3]];
        const Vertex& b = mesh.vertices[mesh.indices[t * 3 + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[t * 3 + 2]];
        // The winding gives the direction of the cross product. A triangle without area has none:
        // normalizing gives NaN, and the comparison below then fails.
        const Vec3 face = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
        // The sum is tested rather than each normal, because on a smooth shape the normals are
        // shared between faces and lean away from this one.
        EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0) << "triangle " << t;
        if (convex) {
            const Vec3 centroid = (a.position + b.position + c.position) / 3.0f;
            EXPECT_GT(glm::dot(face, centroid - center), -1e-6f) << "triangle " << t;
        }
        for (const Vertex* v : {&a, &b, &c})
            EXPECT_NEAR(glm::length(v->normal), 1, 1e-4f);
    }
}

/// Each edge is shared by exactly two triangles, in opposite directions: the surface is closed.
void ExpectClosed(const Mesh& mesh) {
    // Edges are keyed by position, not by vertex index: at a hard edge the same point occurs as
    // several vertices with different normals, and by index the surface would look torn there.
    std::map<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>, int> edges;
    auto key = [](Vec3 p) {
        // Rounding to a ten-thousandth makes points equal that differ only by float error.
        auto r = [](float v) { return std::round(v * 1e4f) / 1e4f; };
        return std::make_tuple(r(p.x), r(p.y), r(p.z));
    };
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const Vec3 p = mesh.vertices[mesh.indices[i + static_cast<std::size_t>(k)]].position;
            const Vec3 q = mesh.vertices[mesh.indices[i + static_cast<std::size_t>((k + 1) % 3)]].position;
            // The edge is stored in its direction, p to q, so the neighbouring triangle must
            // supply q to p.
            edges[{key(p), key(q)}] += 1;
        }
    }
    for (const auto& [edge, count] : edges) {
        // A count of 2 would mean two triangles run along the edge the same way, through a
        // duplicate or a flipped face.
        EXPECT_EQ(count, 1);
        const auto reverse = edges.find({edge.second, edge.first});
        EXPECT_TRUE(reverse != edges.end() && reverse->second == 1);
    }
}

TEST(MeshKit, ShapesHaveTheirTriangleCountsAndClosedOutwardNormals) {
    struct Case {
        const char* name;
        std::function<void(MeshBuilder&)> build;
        std::size_t triangles;
        Vec3 center;
        bool convex;
    };
    const Case cases[] = {
        {"rounded box",
         [](MeshBuilder& m) {
             // 44 fits a box with bevelled edges: 6 faces and 12 edge strips of two triangles
             // each, and 8 corners of one, 12 + 24 + 8.
             m.RoundedBox({0.2f, 0.1f, 0.3f}, 0.01f, Color::White);
         },
         44,
         {0, 0, 0},
         true},
        {"sharp box",
         [](MeshBuilder& m) {
             // With no rounding the edge strips and corners vanish, leaving 6 faces of two
             // triangles.
             m.RoundedBox({1, 2, 3}, 0, Color::White);
         },
         12,
         {0, 0, 0},
         true},
        // 8 sides × 5 rings, less the 2 × 8 triangles that collapse at the poles.
        {"sphere",
         [](MeshBuilder& m) {
             m.Sphere({0.1f, 0.2f, 0.1f}, Color::White);
         },
         64,
         {0, 0, 0},
         true},
        // Sides and two caps of 12 triangles each.
        {"cylinder", [](MeshBuilder& m) { m.Cylinder(0.1f, 0.3f, Color::White); }, 48, {0, 0, 0}, true},
        {"extruded square",
         [](MeshBuilder& m) { m.Extrude(MeshBuilder::Rectangle(0.2f, 0.2f), 0.1f, Color::White, 0.01f); },
         2 * 2 + 4 * 6,
         {0, 0, 0},
         true},
        {"limb",
         [](MeshBuilder& m) {
             // This shape isn't treated as convex, so its winding is checked only against its
             // normals, not against the centre.
             m.Limb({0, 0, 0}, {0.3f, 0.3f, 0}, 0.05f, 0.04f, Color::White);
         },
         28,
         {0.15f, 0.15f, 0},
         false},
    };
    for (const Case& c : cases) {
        // Names the shape in any failure reported from within the helpers.
        SCOPED_TRACE(c.name);
        MeshBuilder builder;
        c.build(builder);
        EXPECT_EQ(builder.TriangleCount(), c.triangles);
        const MeshPtr mesh = builder.Build();
        EXPECT_EQ(mesh->TriangleCount(), c.triangles);
        ExpectOutward(*mesh, c.center, c.convex);
        ExpectClosed(*mesh);
    }
}

TEST(MeshKit, FlatShapesFaceTheCameraAndPlacementFollowsTheStack) {
    MeshBuilder builder;
    // The placement applies to what is built inside the callback. The half turn is about the
    // vertical axis, so it reverses the facing and leaves the centre where it is.
    builder.At({1, 2, 3}, {0, 180, 0}, [&] { builder.Polygon(MeshBuilder::Ellipse(0.1f, 0.1f, 12), Color::White); });
    const MeshPtr mesh = builder.Build();
    // A polygon of 12 points splits into 12 - 2 triangles.
    EXPECT_EQ(mesh->TriangleCount(), 10u);
    for (const Vertex& v : mesh->vertices) {
        EXPECT_NEAR(v.position.z, 3, 1e-5f);
        // Facing -z, turned half round to face +z.
        EXPECT_NEAR(v.normal.z, 1, 1e-5f);
    }
    EXPECT_NEAR(mesh->GetBounds().Center().x, 1, 1e-5f);
    EXPECT_NEAR(mesh->GetBounds().Center().y, 2, 1e-5f);
    // A flat shape has no inside, so a point 1 behind it in z serves as the centre it must face
    // away from.
    ExpectOutward(*mesh, {1, 2, 2}, true);
}

TEST(MeshKit, GradientsAndGlowArePaintedIntoVertices) {
    const Color bottom = Color::Hex("#B36F3C");
    const Color top = Color::Hex("#E3A35F");
    MeshBuilder builder;
    // The glow holds only for what is built inside the callback; the cylinder added afterwards
    // must have none.
    builder.Lit(0.75f, [&] { builder.RoundedBox({0.2f, 0.4f, 0.2f}, 0.02f, Paint(bottom, top)); });
    builder.Cylinder(0.1f, 0.1f, Color::Hex("#1FB0A0"));
    const MeshPtr mesh = builder.Build();
    int low = 0;
    int high = 0;
    for (const Vertex& v : mesh->vertices) {
        // The colour tells the two shapes apart. An exact comparison works because the cylinder is
        // painted in one colour, without mixing.
        if (v.color == Color::Hex("#1FB0A0").ToVec4()) {
            EXPECT_EQ(v.glow, 0);
            continue;
        }
        EXPECT_EQ(v.glow, 0.75f);
        // The box is 0.4 high and centred on the origin, so y from -0.2 to 0.2 becomes 0 to 1, and
        // y = 0 is an even mix.
        const float t = (v.position.y + 0.2f) / 0.4f;
        const Vec4 expected = palette::Mix(bottom, top, t).ToVec4();
        EXPECT_NEAR(v.color.r, expected.r, 1e-4f);
        EXPECT_NEAR(v.color.g, expected.g, 1e-4f);
        // Each comparison adds 0 or 1. The counts prove that vertices lie at both ends, so the
        // full range of the gradient was tested.
        low += v.position.y < -0.199f;
        high += v.position.y > 0.199f;
    }
    EXPECT_GT(low, 0);
    EXPECT_GT(high, 0);
}

TEST(MeshKit, LatheCreasesOnRepeatedPointsAndTakesRowColours) {
    const Color red = Color::Hex("#D92C33");
    MeshBuilder builder;
    // Each row is a radius and a height, with an optional colour. The rim point (0.1, 0) is given
    // twice, which splits the normals there instead of smoothing them.
    builder.Lathe({{0, 0}, {0.1f, 0}, {0.1f, 0}, {0.1f, 0.2f, red}, {0, 0.2f, red}}, 6, Color::White);
    const MeshPtr mesh = builder.Build();
    // At the bottom rim the base's normals point down and the wall's point out: a hard edge.
    bool down = false;
    bool out = false;
    for (const Vertex& v : mesh->vertices) {
        // Keeps the vertices on the bottom rim only: those at another height or at the centre of
        // the base are skipped.
        if (std::abs(v.position.y) > 1e-6f || glm::length(Vec2(v.position.x, v.position.z)) < 0.099f) continue;
        down = down || v.normal.y < -0.99f;
        out = out || std::abs(v.normal.y) < 0.01f;
    }
    for (const Vertex& v : mesh->vertices) {
        // The profile has rows only at heights 0 and 0.2, so this picks the red ones.
        if (v.position.y > 0.1f) {
            EXPECT_EQ(v.color, red.ToVec4());
        }
    }
    EXPECT_TRUE(down);
    EXPECT_TRUE(out);
}

TEST(MeshKit, TriangulatesConcavePolygonsAndColourHelpersStayWarm) {
    // A notched square: concave, with a point in the middle of an edge.
    const std::vector<Vec2> shape = {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}};
    const auto ids = MeshBuilder::Triangulate(shape);
    // Six points give 6 - 2 = 4 triangles of three indices each. The point in the middle of the
    // edge counts as well.
    ASSERT_EQ(ids.size(), 3u * 4u);
    float area = 0;
    for (std::size_t i = 0; i < ids.size(); i += 3) {
        const Vec2 a = shape[static_cast<std::size_t>(ids[i])];
        const Vec2 b = shape[static_cast<std::size_t>(ids[i + 1])];
        const Vec2 c = shape[static_cast<std::size_t>(ids[i + 2])];
        // Half the cross product is the signed area: positive means counter-clockwise, and zero
        // would be a sliver along the straight edge.
        const float t = 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
        EXPECT_GT(t, 0);
        area += t;
    }
    // The square has area 4 and the notch cuts out a triangle 2 wide and 1 deep, leaving 3. With
    // all areas positive, a matching total also rules out overlaps.
    EXPECT_NEAR(area, 3, 1e-5f);

    const Color dark = palette::Dark(Color::Hex("#DEA968"), 0.2f);
    EXPECT_LT(dark.r, Color::Hex("#DEA968").r);
    // Warmer: green falls further than red.
    EXPECT_LT(dark.g / dark.r, Color::Hex("#DEA968").g / Color::Hex("#DEA968").r);
    // Lightening by the full amount ends at a warm off-white, not at pure white.
    EXPECT_EQ(palette::Light(Color::Black, 1), Color::Hex("#FFFBEF"));
}

TEST(MeshKit, SoftPatchFadesOutAndGoesToTheTransparentMesh) {
    MeshBuilder builder;
    builder.Blob(0.4f, 0.2f, 0.1f, 0.35f);
    // The patch is kept apart from the opaque triangles, so both the count and the ordinary mesh
    // stay empty.
    EXPECT_EQ(builder.TriangleCount(), 0u);
    EXPECT_EQ(builder.Build()->TriangleCount(), 0u);
    const MeshPtr patch = builder.BuildTransparent();
    ASSERT_TRUE(patch);
    float maxAlpha = 0;
    float minAlpha = 1;
    for (const Vertex& v : patch->vertices) {
        EXPECT_NEAR(v.position.y, 0.004f, 1e-6f);
        maxAlpha = std::max(maxAlpha, v.color.a);
        minAlpha = std::min(minAlpha, v.color.a);
        // Beyond the core the alpha falls with distance.
        if (std::abs(v.position.x) > 0.2f + 0.099f) {
            // The core reaches 0.2 from the centre and the soft border 0.1 further, so these
            // vertices lie at the outer edge, where the alpha has almost run out.
            EXPECT_LT(v.color.a, 0.01f);
        }
    }
    EXPECT_NEAR(maxAlpha, 0.35f, 1e-6f);
    EXPECT_NEAR(minAlpha, 0, 1e-6f);
    // The border is added on both sides: 0.4 + 2 × 0.1 = 0.6.
    EXPECT_NEAR(patch->GetBounds().Size().x, 0.6f, 1e-3f);
    // Its triangles face up, like their normals (seen from above they are front faces).
    for (std::size_t i = 0; i < patch->indices.size(); i += 3) {
        const Vec3 a = patch->vertices[patch->indices[i]].position;
        const Vec3 b = patch->vertices[patch->indices[i + 1]].position;
        const Vec3 c = patch->vertices[patch->indices[i + 2]].position;
        EXPECT_GT(glm::cross(b - a, c - a).y, 0);
    }
}

} // namespace
