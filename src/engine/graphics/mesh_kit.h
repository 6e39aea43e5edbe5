#pragma once

#include "engine/core/math.h"
#include "engine/graphics/mesh.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

/// Colour helpers of the look: darker is also warmer (less green and blue), lighter goes to cream.
namespace palette {
/// `a` moved towards `b` by `t` (clamped to 0..1).
Color Mix(Color a, Color b, float t);
/// Darker and warmer by `t` (0.2 is a gentle shade).
Color Dark(Color c, float t = 0.2f);
/// Lighter, towards cream #FFFBEF, by `t`.
Color Light(Color c, float t = 0.2f);
} // namespace palette

/// How a shape's vertices are coloured: one colour, a vertical two-colour gradient over the
/// shape's own height (dark and warm below, light above), or a function of the local position.
struct Paint {
    Paint(Color c = Color::White)
        : bottom(c)
        , top(c) {} // NOLINT(google-explicit-constructor)
    Paint(Color bottomColor, Color topColor)
        : bottom(bottomColor)
        , top(topColor)
        , gradient(true) {}
    static Paint Function(std::function<Color(Vec3)> f) {
        Paint p;
        p.function = std::move(f);
        return p;
    }
    /// A soft vertical gradient from `c` darkened by `shade` to `c` slightly lightened.
    static Paint Shaded(Color c, float shade = 0.14f);

    Color bottom;
    Color top;
    bool gradient = false;
    std::function<Color(Vec3)> function;
};

/// One row of a lathe profile: radius and height in metres, and an optional colour for the row.
/// Repeating a point makes a crease (a hard edge) there.
struct ProfilePoint {
    float radius = 0;
    float y = 0;
    std::optional<Color> color;
};

struct LatheOptions {
    float phase = 0;   ///< Turns the seams by a fraction of one side.
    bool flat = false; ///< Faceted: each face gets its own normal.
    bool tip = false;  ///< Keep the profile's normal on the axis instead of pointing it straight up or down.
    /// Colours a face by (side, row); nullopt leaves the paint.
    std::function<std::optional<Color>(int side, int row)> faceColor;
};

/// Builds the mesh of one object from simple shapes, in the engine's space (left-handed, y up,
/// z forward). Each shape is placed by the current transform (a stack), painted into its
/// vertices with the current glow, and given smooth normals pointing outwards; everything merges
/// into one mesh. Soft alpha patches go into a separate transparent mesh.
/// Front faces wind clockwise seen from outside; flat shapes face -z, towards a camera looking along +z.
class MeshBuilder {
public:
    MeshBuilder();

    // Placement.
    /// Pushes a transform: position, Euler angles in degrees (applied z, x, y) and scale.
    void Push(Vec3 position, Vec3 eulerDegrees = Vec3(0), Vec3 scale = Vec3(1));
    void Push(const Mat4& transform);
    void Pop();
    template <class F> void At(Vec3 position, Vec3 eulerDegrees, Vec3 scale, F&& build) {
        Push(position, eulerDegrees, scale);
        build();
        Pop();
    }
    template <class F> void At(Vec3 position, Vec3 eulerDegrees, F&& build) {
        At(position, eulerDegrees, Vec3(1), build);
    }
    [[nodiscard]] const Mat4& Current() const { return _stack.back(); }

    /// Glow (0..1) painted into the following shapes: bulbs and screens 1, tags 0.75, walls 0.55, faces 0.3.
    void SetGlow(float glow) { _glow = glow; }
    [[nodiscard]] float Glow() const { return _glow; }
    template <class F> void Lit(float glow, F&& build) {
        const float old = _glow;
        _glow = glow;
        build();
        _glow = old;
    }

    // Shapes. Sizes in metres; each is centred on the current origin unless said otherwise.
    /// A box with chamfered, rounded edges of `radius` and smooth normals; `segments` per quarter round.
    /// With radius 0 it is a sharp box. A small one costs 44 triangles.
    void RoundedBox(Vec3 size, float radius, const Paint& paint, int segments = 1);
    /// A solid of revolution around y from a profile (bottom to top).
    void Lathe(const std::vector<ProfilePoint>& profile, int sides, const Paint& paint,
               const LatheOptions& options = {});
    /// An ellipsoid of radii `radii`.
    void Sphere(Vec3 radii, const Paint& paint, int sides = 8, int rings = 5, const LatheOptions& options = {});
    /// A closed cylinder along y, centred.
    void Cylinder(float radius, float height, const Paint& paint, int sides = 12);
    /// A tapered limb from `a` to `b`; `caps`: 1 rounds the start, 2 the end, 4 gives the start a wider round.
    void Limb(Vec3 a, Vec3 b, float startRadius, float endRadius, const Paint& paint, int sides = 7, int caps = 3);
    /// A tube along a path; one radius per point (or the last one repeated); `colors` per point when given.
    void Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides, const Paint& paint,
              const std::vector<Color>& colors = {}, Vec3 up = Vec3(0, 0, 1));
    /// A flat polygon in the x-y plane (any winding), facing -z.
    void Polygon(const std::vector<Vec2>& points, const Paint& paint);
    /// The band between two loops of equal length in the x-y plane, facing -z.
    void Ring(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, const Paint& paint, bool closed = true);
    /// A polygon in x-y extruded along z by `depth` (centred), its rim bevelled by `bevel`;
    /// `sideColor` (by edge index) colours the sides.
    void Extrude(const std::vector<Vec2>& points, float depth, const Paint& paint, float bevel = 0,
                 const std::function<std::optional<Color>(int edge)>& sideColor = {});
    /// A soft rounded patch in the x-z plane facing up: full `alpha` over `width` × `depth`, fading
    /// out over `feather` (none: a hard-edged pane of two triangles). Goes to the transparent mesh.
    void SoftPatch(float width, float depth, float feather, float alpha, Color color);
    /// The soft dark ground patch #5A3345 under an object, lifted 4 mm.
    void Blob(float width, float depth, float feather, float alpha = 0.3f, Vec3 at = Vec3(0, 0.004f, 0));

    // Results.
    [[nodiscard]] std::size_t TriangleCount() const { return _opaque.size() / 3; }
    [[nodiscard]] std::size_t TransparentTriangleCount() const { return _alpha.size() / 3; }
    /// The opaque shapes as one mesh, identical vertices merged.
    [[nodiscard]] MeshPtr Build() const;
    /// The soft patches, or null when there are none.
    [[nodiscard]] MeshPtr BuildTransparent() const;
    void Clear();

    // Point-loop helpers (2D, metres).
    /// `n` points on an ellipse of radii (a, b) around (x, y), starting at the top.
    static std::vector<Vec2> Ellipse(float a, float b, int n = 10, Vec2 center = Vec2(0));
    /// `n + 1` points of an elliptic arc from `fromDegrees` to `toDegrees` (counter-clockwise from +x).
    static std::vector<Vec2> Arc(float a, float b, float fromDegrees, float toDegrees, int n, Vec2 center = Vec2(0));
    /// A rounded rectangle's outline, `n` segments per corner.
    static std::vector<Vec2> RoundedRect(float width, float height, float radius, int n = 4);
    static std::vector<Vec2> Rectangle(float width, float height);
    static std::vector<Vec2> Leaf(float length, float width);
    /// Ear-clipping triangulation of a simple polygon; indices into `points`, counter-clockwise.
    static std::vector<int> Triangulate(const std::vector<Vec2>& points);

private:
    struct Point {
        Vec3 position{0};
        std::optional<Vec3> normal;
        std::optional<Color> color;
    };
    /// Places and paints triangles (three points each), fixing each one's winding to its normals.
    void Emit(const std::vector<Point>& triangles, const Paint& paint, const Mat4& local = Mat4(1));
    static void Grid(const std::vector<std::vector<Point>>& rows, bool wrap, std::vector<Point>& out,
                     const std::function<std::optional<Color>(int, int)>& faceColor = {});

    std::vector<Mat4> _stack;
    float _glow = 0;
    std::vector<Vertex> _opaque;
    std::vector<Vertex> _alpha;
};

} // namespace engine
