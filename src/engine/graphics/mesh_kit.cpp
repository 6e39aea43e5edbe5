/*
 * Builds meshes out of simple shapes. A shape lays out points in its own space, `Grid` or
 * `Triangulate` turns them into triangles, and `Emit` transforms, orients and colours these before
 * adding them to the opaque soup. `SoftPatch` goes round `Emit` and fills a separate alpha soup.
 * All of them read the top of the transform stack and the current glow at the moment of the call,
 * so later changes to either do not touch geometry already added. `Build` and `BuildTransparent`
 * weld the soups into indexed meshes and leave them in place, so more can be added and built
 * again.
 */
#include "engine/graphics/mesh_kit.h"

#include "engine/core/hash.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>
#include <numbers>
#include <unordered_map>

namespace engine {

namespace {
constexpr float Pi = std::numbers::pi_v<float>;

// A zero vector stays zero, which lets `Lathe` add the directions on both sides of a point even
// when one side has no length.
Vec2 SafeNormalize(Vec2 v) {
    const float l = glm::length(v);
    return l > 0 ? v / l : Vec2(0);
}

Vec3 SafeNormalize(Vec3 v, Vec3 fallback) {
    const float l = glm::length(v);
    return l > 1e-12f ? v / l : fallback;
}

/// The rotation taking unit vector `from` onto unit vector `to`.
Quat FromTo(Vec3 from, Vec3 to) {
    const float d = glm::dot(from, to);
    // Opposite vectors have no usable cross product, so the axis of the half turn is picked by
    // hand. `Limb` passes +Y, which gets the perpendicular x axis.
    if (d < -0.999999f) return glm::angleAxis(Pi, std::abs(from.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1));
    const Vec3 c = glm::cross(from, to);
    // (1 + cos, axis × sin) is a multiple of the half-angle quaternion, so normalising replaces
    // the trigonometry. For a right angle, d = 0 and c has length 1, giving w = 0.707 = cos 45°.
    return glm::normalize(Quat(1 + d, c.x, c.y, c.z));
}

// Twice the signed area of triangle abc: positive when it runs counter-clockwise, zero when the
// points lie on one line.
float Cross2(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Shoelace sum over the closed outline, positive for counter-clockwise order. The modulo joins the
// last point to the first, so the outline need not repeat its start.
float SignedArea(const std::vector<Vec2>& pts) {
    float area = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Vec2 a = pts[i];
        const Vec2 b = pts[(i + 1) % pts.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

/// A vertex's values, with -0 made +0 so that equal keys hash alike.
struct VertexKey {
    // Position 3, normal 3, colour 4, glow 1 and uv 2 make 13. A field added to `Vertex` must be
    // added here too, or vertices differing only in it would be merged.
    std::array<float, 13> v;
    bool operator==(const VertexKey& o) const { return v == o.v; }
};
struct VertexHash {
    std::size_t operator()(const VertexKey& k) const {
        return static_cast<std::size_t>(HashBytes(k.v.data(), sizeof k.v));
    }
};

// Merges only vertices whose values are all equal, so corners with different normals or colours
// stay split and hard edges survive. Vertices keep the order of their first use.
MeshPtr Weld(const std::vector<Vertex>& soup) {
    auto mesh = std::make_shared<Mesh>();
    std::unordered_map<VertexKey, std::uint32_t, VertexHash> seen;
    seen.reserve(soup.size());
    mesh->indices.reserve(soup.size());
    for (const Vertex& v : soup) {
        VertexKey key{{v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z, v.color.r,
                       v.color.g, v.color.b, v.color.a, v.glow, v.uv.x, v.uv.y}};
        for (float& f : key.v)
            f += 0.0f;
        // The index offered is the one the vertex would get if new; for a known key the map keeps
        // the earlier index and nothing is pushed.
        const auto [it, added] = seen.try_emplace(key, static_cast<std::uint32_t>(mesh->vertices.size()));
        if (added) mesh->vertices.push_back(v);
        mesh->indices.push_back(it->second);
    }
    mesh->MarkChanged();
    return mesh;
}
} // namespace

namespace palette {
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, Clamp01(t)); }
// `Mix` clamps the factor, so the darkening is complete from t = 0.625 on; t = 0.25 goes 40% of
// the way.
Color Dark(Color c, float t) { return Mix(c, Color::Rgb(c.r * 0.5f, c.g * 0.33f, c.b * 0.45f, c.a), t * 1.6f); }
Color Light(Color c, float t) { return Mix(c, Color::Hex("#FFFBEF").WithAlpha(c.a), t); }
} // namespace palette

Paint Paint::Shaded(Color c, float shade) { return {palette::Dark(c, shade), palette::Light(c, 0.05f)}; }

// The identity at the bottom is never popped, so `_stack.back()` is valid in every method.
MeshBuilder::MeshBuilder() { _stack.emplace_back(1); }

void MeshBuilder::Push(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    // Read from the right: a point is scaled, then rotated, then moved, so the position is not
    // affected by this call's own scale.
    Push(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(eulerDegrees)) * glm::scale(Mat4(1), scale));
}

// Multiplying on the right nests the new transform inside the current one: points pass through the
// newest first.
void MeshBuilder::Push(const Mat4& transform) { _stack.push_back(_stack.back() * transform); }

void MeshBuilder::Pop() {
    if (_stack.size() > 1) _stack.pop_back();
}

void MeshBuilder::Clear() {
    _opaque.clear();
    _alpha.clear();
    _stack.assign(1, Mat4(1));
    _glow = 0;
}

// The triangles need no particular winding as long as their points carry normals, since the order
// is corrected here. Points without normals get the face normal, and then the winding given
// decides which way the face looks.
void MeshBuilder::Emit(const std::vector<Point>& tris, const Paint& paint, const Mat4& local) {
    const Mat4 m = _stack.back() * local;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    float lo = 0;
    float hi = 0;
    // The range is measured before any transform and over the whole call, so the gradient follows
    // the shape's own y however it is turned. From -1 to 1, a point at y = 0 gets the half-way
    // colour.
    if (paint.gradient && !tris.empty()) {
        lo = hi = tris.front().position.y;
        for (const Point& p : tris) {
            lo = std::min(lo, p.position.y);
            hi = std::max(hi, p.position.y);
        }
    }
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vec3 q[3];
        for (int k = 0; k < 3; ++k)
            q[k] = Vec3(m * Vec4(tris[i + static_cast<std::size_t>(k)].position, 1));
        Vec3 face = glm::cross(q[1] - q[0], q[2] - q[0]);
        // Skips triangles without area, such as those where a lathe ring shrinks to a point on the
        // axis. It has to come before the normalisation, which would otherwise divide by zero.
        if (glm::dot(face, face) < 1e-18f) continue;
        face = glm::normalize(face);
        Vec3 n[3];
        for (int k = 0; k < 3; ++k) {
            const auto& normal = tris[i + static_cast<std::size_t>(k)].normal;
            n[k] = normal ? SafeNormalize(normalMatrix * *normal, face) : face;
        }
        // The face looks against its normals when the shape listed it the other way round or the
        // transform mirrors it; swapping the last two corners turns it back.
        const bool flip = glm::dot(face, n[0] + n[1] + n[2]) < 0;
        const int order[3] = {0, flip ? 2 : 1, flip ? 1 : 2};
        for (int k : order) {
            const Point& p = tris[i + static_cast<std::size_t>(k)];
            Color c;
            // A point's own colour wins, then the gradient, then the function, then the plain
            // bottom colour. The function sees the untransformed position.
            if (p.color)
                c = *p.color;
            else if (paint.gradient)
                c = palette::Mix(paint.bottom, paint.top, hi > lo ? (p.position.y - lo) / (hi - lo) : 0);
            else if (paint.function)
                c = paint.function(p.position);
            else
                c = paint.bottom;
            Vertex v;
            v.position = q[k];
            v.normal = n[k];
            v.color = c.ToVec4();
            v.glow = _glow;
            _opaque.push_back(v);
        }
    }
}

void MeshBuilder::Grid(const std::vector<std::vector<Point>>& rows, bool wrap, std::vector<Point>& out,
                       const std::function<std::optional<Color>(int, int)>& faceColor) {
    if (rows.empty()) return;
    // The width comes from the first row, so every other row needs at least as many points. With
    // `wrap`, the last column is joined to the first; otherwise w points give w - 1 quads.
    const std::size_t w = rows.front().size();
    for (std::size_t j = 0; j + 1 < rows.size(); ++j) {
        const std::size_t count = wrap ? w : w - 1;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t k = (i + 1) % w;
            Point quad[6] = {rows[j][i], rows[j][k], rows[j + 1][k], rows[j][i], rows[j + 1][k], rows[j + 1][i]};
            if (faceColor) {
                // An empty result leaves the points' own colours alone, so single faces can be
                // overridden.
                if (auto c = faceColor(static_cast<int>(i), static_cast<int>(j))) {
                    for (Point& p : quad)
                        p.color = c;
                }
            }
            out.insert(out.end(), quad, quad + 6);
        }
    }
}

void MeshBuilder::RoundedBox(Vec3 size, float radius, const Paint& paint, int segments) {
    const Vec3 h = size * 0.5f;
    std::vector<Point> tris;
    if (radius <= 0) {
        // Six faces, each with its own normal.
        for (int axis = 0; axis < 3; ++axis) {
            for (int s = -1; s <= 1; s += 2) {
                Vec3 n(0);
                n[axis] = static_cast<float>(s);
                const int u = (axis + 1) % 3;
                const int v = (axis + 2) % 3;
                Vec3 c[4];
                // The corners go round the face in the same order for both signs, which winds one
                // of the two opposite faces backwards; `Emit` turns it by its normal.
                const float su[4] = {-1, 1, 1, -1};
                const float sv[4] = {-1, -1, 1, 1};
                for (int k = 0; k < 4; ++k) {
                    c[k][axis] = h[axis] * static_cast<float>(s);
                    c[k][u] = h[u] * su[k];
                    c[k][v] = h[v] * sv[k];
                }
                for (int k : {0, 1, 2, 0, 2, 3})
                    tris.push_back({c[k], n, std::nullopt});
            }
        }
        Emit(tris, paint);
        return;
    }
    // Limiting the radius to the smallest half extent keeps the corner centres from crossing: a 2
    // × 2 × 1 box with radius 0.8 gets 0.5.
    const float r = std::min({radius, h.x, h.y, h.z});
    const int n = std::max(segments, 1);
    std::vector<std::vector<Point>> rows;
    // Signs of x and z in the order the angle `a` meets the corners: it starts at +z and turns
    // towards +x.
    const int corners[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    for (int sy = -1; sy <= 1; sy += 2) {
        for (int j = 0; j <= n; ++j) {
            // The lower half runs from -90° to 0° and the upper from 0° to 90°. With n = 2 the
            // rows lie at -90, -45, 0, 0, 45 and 90; the two at 0 have different heights, and the
            // strip between them is the straight wall. Quarters repeat their end angle in the same
            // way to form the flat sides.
            const float la = ((sy < 0 ? -1.0f : 0.0f) + static_cast<float>(j) / static_cast<float>(n)) * Pi / 2;
            std::vector<Point> row;
            for (int q = 0; q < 4; ++q) {
                for (int i = 0; i <= n; ++i) {
                    const float a = (static_cast<float>(q) + static_cast<float>(i) / static_cast<float>(n)) * Pi / 2;
                    const Vec3 normal(std::sin(a) * std::cos(la), std::sin(la), std::cos(a) * std::cos(la));
                    const Vec3 center(static_cast<float>(corners[q][0]) * (h.x - r), static_cast<float>(sy) * (h.y - r),
                                      static_cast<float>(corners[q][1]) * (h.z - r));
                    row.push_back({center + normal * r, normal, std::nullopt});
                }
            }
            rows.push_back(std::move(row));
        }
    }
    Grid(rows, true, tris);
    // In the first and last rows each quarter has shrunk to one point, so every (n + 1)th entry is
    // a corner of the flat bottom or top that `Grid` leaves open.
    for (const auto* cap : {&rows.front(), &rows.back()}) {
        for (int k : {0, 1, 2, 0, 2, 3})
            tris.push_back((*cap)[static_cast<std::size_t>(k) * static_cast<std::size_t>(n + 1)]);
    }
    Emit(tris, paint);
}

void MeshBuilder::Lathe(const std::vector<ProfilePoint>& profile, int sides, const Paint& paint,
                        const LatheOptions& options) {
    if (profile.size() < 2 || sides < 3) return;
    std::vector<std::vector<Point>> rows;
    const std::size_t last = profile.size() - 1;
    for (std::size_t j = 0; j < profile.size(); ++j) {
        const ProfilePoint& q = profile[j];
        // At either end the neighbour is the point itself, so that side adds nothing to the
        // tangent. A point listed twice in the profile does the same on purpose and gives a hard
        // edge.
        const ProfilePoint& a = profile[j == 0 ? 0 : j - 1];
        const ProfilePoint& b = profile[std::min(last, j + 1)];
        const Vec2 u = SafeNormalize(SafeNormalize(Vec2(q.radius - a.radius, q.y - a.y)) +
                                     SafeNormalize(Vec2(b.radius - q.radius, b.y - q.y)));
        // The tangent turned by a quarter. A profile listed from bottom to top gets outward
        // normals: straight up (0, 1) becomes (1, 0).
        float nr = u.y;
        float ny = -u.x;
        // On the axis a slanted normal would differ from side to side, so it is set straight up or
        // down unless the shape asks for a pointed tip.
        if (q.radius < 1e-5f && !options.tip) {
            nr = 0;
            ny = ny < 0 ? -1.0f : 1.0f;
        }
        std::vector<Point> row;
        for (int i = 0; i < sides; ++i) {
            // Angle 0 is at +z and grows towards +x. `phase` counts in sides: 0.5 with four sides
            // turns the shape by 45°.
            const float t = (static_cast<float>(i) + options.phase) / static_cast<float>(sides) * 2 * Pi;
            Point p{{q.radius * std::sin(t), q.y, q.radius * std::cos(t)}, std::nullopt, q.color};
            // Flat shapes leave the normal out, so `Emit` uses each face's own and cannot correct
            // the winding; a profile from bottom to top makes the faces look outward.
            if (!options.flat) p.normal = Vec3(nr * std::sin(t), ny, nr * std::cos(t));
            row.push_back(p);
        }
        rows.push_back(std::move(row));
    }
    std::vector<Point> tris;
    Grid(rows, true, tris, options.faceColor);
    Emit(tris, paint);
}

void MeshBuilder::Sphere(Vec3 radii, const Paint& paint, int sides, int rings, const LatheOptions& options) {
    std::vector<ProfilePoint> profile;
    for (int j = 0; j <= rings; ++j) {
        const float a = static_cast<float>(j) / static_cast<float>(rings) * Pi;
        // The poles get an exact 0 because the float sine of Pi is slightly off it; their rings
        // then fall on one point and `Emit` drops the empty triangles.
        profile.push_back({(j % rings) != 0 ? std::sin(a) : 0.0f, -std::cos(a), std::nullopt});
    }
    // The profile is a unit circle stretched by the pushed scale; `Emit` corrects the normals for
    // unequal radii.
    Push(Vec3(0), Vec3(0), radii);
    Lathe(profile, sides, paint, options);
    Pop();
}

void MeshBuilder::Cylinder(float radius, float height, const Paint& paint, int sides) {
    const float h = height / 2;
    // Each rim point appears twice, so `Lathe` sees the cap on one side of the first copy and the
    // wall on one side of the second: normals (0, -1) and (1, 0) at the bottom rim, with no
    // rounding between them.
    Lathe({{0, -h}, {radius, -h}, {radius, -h}, {radius, h}, {radius, h}, {0, h}}, sides, paint);
}

void MeshBuilder::Limb(Vec3 a, Vec3 b, float r0, float r1, const Paint& paint, int sides, int caps) {
    const Vec3 d = b - a;
    const float l = glm::length(d);
    if (l <= 0) return;
    std::vector<ProfilePoint> profile;
    // Bit 4 closes the start with a rounder, two-step cap and takes precedence over bit 1, which
    // gives a single point; bit 2 closes the end. So 3 closes both ends, and 0 leaves both open.
    if (caps & 4) {
        profile.push_back({0, -r0 * 0.95f});
        profile.push_back({r0 * 0.72f, -r0 * 0.65f});
    } else if (caps & 1) {
        profile.push_back({0, -r0 * 0.7f});
    }
    profile.push_back({r0, 0});
    profile.push_back({r1, l});
    if (caps & 2) profile.push_back({0, l + r1 * 0.75f});
    // The profile runs along +Y from 0 to l; this turns it onto the direction of the limb and puts
    // its origin at `a`.
    Push(glm::translate(Mat4(1), a) * glm::mat4_cast(FromTo(Vec3(0, 1, 0), d / l)));
    Lathe(profile, sides, paint);
    Pop();
}

void MeshBuilder::Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides, const Paint& paint,
                       const std::vector<Color>& colors, Vec3 up) {
    if (path.size() < 2 || sides < 3 || radii.empty()) return;
    std::vector<std::vector<Point>> rows;
    const std::size_t last = path.size() - 1;
    for (std::size_t j = 0; j < path.size(); ++j) {
        // The direction at a point runs from its previous to its next neighbour, which tilts the
        // ring half-way into a bend; the ends use their single neighbour.
        const Vec3 t = SafeNormalize(path[std::min(j + 1, last)] - path[j == 0 ? 0 : j - 1], Vec3(0, 1, 0));
        Vec3 u = glm::cross(t, up);
        // Where the path runs along `up` the cross product vanishes, so another axis that is not
        // parallel to the path takes over.
        if (glm::length(u) < 1e-5f) u = glm::cross(t, std::abs(t.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0));
        u = glm::normalize(u);
        const Vec3 w = glm::cross(t, u);
        // The last radius serves all further points, so one entry makes an even tube. Colours are
        // not extended this way: points beyond that list take the paint.
        const float r = radii[std::min(j, radii.size() - 1)];
        std::vector<Point> row;
        for (int i = 0; i < sides; ++i) {
            const float a = static_cast<float>(i) / static_cast<float>(sides) * 2 * Pi;
            const Vec3 n = u * std::cos(a) + w * std::sin(a);
            std::optional<Color> c;
            if (j < colors.size()) c = colors[j];
            row.push_back({path[j] + n * r, n, c});
        }
        rows.push_back(std::move(row));
    }
    std::vector<Point> tris;
    // Only the wall is built; the two ends stay open.
    Grid(rows, true, tris);
    Emit(tris, paint);
}

void MeshBuilder::Polygon(const std::vector<Vec2>& points, const Paint& paint) {
    std::vector<Point> tris;
    for (int i : Triangulate(points)) {
        const Vec2 p = points[static_cast<std::size_t>(i)];
        tris.push_back({{p.x, p.y, 0}, Vec3(0, 0, -1), std::nullopt});
    }
    Emit(tris, paint);
}

void MeshBuilder::Ring(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, const Paint& paint,
                       bool closed) {
    // Points are paired by index, so both outlines need the same count and should start at
    // matching places.
    if (outer.size() != inner.size() || outer.size() < 2) return;
    std::vector<std::vector<Point>> rows(2);
    for (std::size_t i = 0; i < outer.size(); ++i) {
        rows[0].push_back({{outer[i].x, outer[i].y, 0}, Vec3(0, 0, -1), std::nullopt});
        rows[1].push_back({{inner[i].x, inner[i].y, 0}, Vec3(0, 0, -1), std::nullopt});
    }
    std::vector<Point> tris;
    Grid(rows, closed, tris);
    Emit(tris, paint);
}

void MeshBuilder::Extrude(const std::vector<Vec2>& input, float depth, const Paint& paint, float bevel,
                          const std::function<std::optional<Color>(int edge)>& sideColor) {
    if (input.size() < 3) return;
    std::vector<Vec2> pts = input;
    // The edge normals below point outward only for a counter-clockwise outline: an edge along +x,
    // the bottom of such a shape, gets (0, -1).
    if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
    const std::size_t count = pts.size();
    std::vector<Vec3> edgeNormal(count);
    std::vector<Vec3> vertexNormal(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 q = pts[i];
        const Vec2 k = pts[(i + 1) % count];
        edgeNormal[i] = SafeNormalize(Vec3(k.y - q.y, q.x - k.x, 0), Vec3(1, 0, 0));
    }
    for (std::size_t i = 0; i < count; ++i) {
        // The mean of the two edges meeting at the point; if they cancel out at a hairpin, the
        // edge's own normal is used.
        vertexNormal[i] = SafeNormalize(edgeNormal[i] + edgeNormal[(i + count - 1) % count], edgeNormal[i]);
    }
    const float h = depth / 2;
    auto cap = [&](std::size_t i, float s) {
        // Dividing by the cosine moves both neighbouring edges in by exactly `bevel`: a square
        // corner moves 1.41 times as far. The floor of 0.5 holds sharp corners to twice the bevel.
        const Vec3 inset = vertexNormal[i] * (-bevel / std::max(0.5f, glm::dot(vertexNormal[i], edgeNormal[i])));
        return Point{Vec3(pts[i].x, pts[i].y, s * h) + inset, Vec3(0, 0, s), std::nullopt};
    };
    std::vector<Point> tris;
    const std::vector<int> ids = Triangulate(pts);
    for (float s : {-1.0f, 1.0f}) {
        for (int i : ids)
            tris.push_back(cap(static_cast<std::size_t>(i), s));
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t k = (i + 1) % count;
        std::optional<Color> c;
        if (sideColor) c = sideColor(static_cast<int>(i));
        auto side = [&](std::size_t j, float s) {
            // 0.9 is about 26°, so edges bending by less than about 52° share a smooth normal. A
            // twelve-sided outline (cosine 0.97) looks round, a square (0.71) keeps its edges.
            const Vec3 n = glm::dot(vertexNormal[j], edgeNormal[i]) > 0.9f ? vertexNormal[j] : edgeNormal[i];
            return Point{Vec3(pts[j].x, pts[j].y, s * (h - bevel)), n, c};
        };
        // The three strips are bevel, wall and bevel. With no bevel the outer two have no area and
        // `Emit` drops them. The side colour is set only on the wall's points, so it fades into
        // the paint across a bevel.
        std::vector<std::vector<Point>> rows = {
            {cap(i, -1), cap(k, -1)}, {side(i, -1), side(k, -1)}, {side(i, 1), side(k, 1)}, {cap(i, 1), cap(k, 1)}};
        Grid(rows, false, tris);
    }
    Emit(tris, paint);
}

void MeshBuilder::SoftPatch(float width, float depth, float feather, float alpha, Color color) {
    const Mat4& m = _stack.back();
    // One normal serves the whole flat patch; this method writes its vertices directly, so
    // transform, normal and glow are applied here.
    const Vec3 up = SafeNormalize(glm::transpose(glm::inverse(glm::mat3(m))) * Vec3(0, 1, 0), Vec3(0, 1, 0));
    auto put = [&](Vec2 p, float a) {
        Vertex v;
        v.position = Vec3(m * Vec4(p.x, 0, p.y, 1));
        v.normal = up;
        v.color = color.WithAlpha(a).ToVec4();
        v.glow = _glow;
        _alpha.push_back(v);
    };
    // Four rings and three segments to a corner: a smooth enough fall-off at a third of the
    // triangles of a finer patch, which matters as every shadow and pane is one.
    const int Rings = feather > 0 ? 4 : 0; // no feather: the core alone, a hard-edged pane
    constexpr int CornerSegments = 3;
    std::vector<std::vector<Vec2>> rings;
    std::vector<float> alphas;
    for (int k = 0; k < Rings; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(Rings - 1);
        // The small extra keeps the innermost radius above zero. Growing the size by 2r leaves the
        // corner centres fixed, so every ring surrounds the same core.
        const float r = feather * t + 1e-4f;
        rings.push_back(RoundedRect(width + 2 * r, depth + 2 * r, r, CornerSegments));
        // A smoothstep fall-off: the four rings get 1, 0.74, 0.26 and 0 times `alpha`, level at
        // both ends so no edge shows.
        alphas.push_back(alpha * (1 - t * t * (3 - 2 * t)));
    }
    for (std::size_t j = 0; j + 1 < rings.size(); ++j) {
        const std::size_t w = rings[j].size();
        for (std::size_t i = 0; i < w; ++i) {
            const std::size_t k = (i + 1) % w;
            // Clockwise in the plane's (x, z), which faces up.
            put(rings[j][i], alphas[j]);
            put(rings[j][k], alphas[j]);
            put(rings[j + 1][k], alphas[j + 1]);
            put(rings[j][i], alphas[j]);
            put(rings[j + 1][k], alphas[j + 1]);
            put(rings[j + 1][i], alphas[j + 1]);
        }
    }
    // Widened by the same 1e-4 per side as the innermost ring, so that the two meet. The index
    // order reverses the rectangle's counter-clockwise corners to face up like the rings.
    const auto core = Rectangle(width + 2e-4f, depth + 2e-4f);
    for (int k : {0, 2, 1, 0, 3, 2})
        put(core[static_cast<std::size_t>(k)], alpha);
}

void MeshBuilder::Blob(float width, float depth, float feather, float alpha, Vec3 at) {
    Push(at);
    SoftPatch(width, depth, feather, alpha, Color::Hex("#5A3345"));
    Pop();
}

MeshPtr MeshBuilder::Build() const { return Weld(_opaque); }

// Null when no patch was added, so callers must check; `Build` returns an empty mesh instead.
MeshPtr MeshBuilder::BuildTransparent() const { return _alpha.empty() ? nullptr : Weld(_alpha); }

// Starts at the top and runs clockwise, without repeating the first point.
std::vector<Vec2> MeshBuilder::Ellipse(float a, float b, int n, Vec2 center) {
    std::vector<Vec2> out;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n) * 2 * Pi;
        out.emplace_back(center.x + a * std::sin(t), center.y + b * std::cos(t));
    }
    return out;
}

// Gives n + 1 points including both ends, so n must be at least 1. Angles start at +x and rise
// counter-clockwise.
std::vector<Vec2> MeshBuilder::Arc(float a, float b, float fromDegrees, float toDegrees, int n, Vec2 center) {
    std::vector<Vec2> out;
    for (int i = 0; i <= n; ++i) {
        const float t =
            glm::radians(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(n));
        out.emplace_back(center.x + a * std::cos(t), center.y + b * std::sin(t));
    }
    return out;
}

// One quarter arc per corner, counter-clockwise, 4(n + 1) points in all: 16 for n = 3. The
// straight sides arise between neighbouring arcs.
std::vector<Vec2> MeshBuilder::RoundedRect(float width, float height, float radius, int n) {
    const int signs[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<Vec2> out;
    for (int q = 0; q < 4; ++q) {
        const Vec2 c(static_cast<float>(signs[q][0]) * (width / 2 - radius),
                     static_cast<float>(signs[q][1]) * (height / 2 - radius));
        const auto arc = Arc(radius, radius, static_cast<float>(q) * 90, static_cast<float>(q) * 90 + 90, n, c);
        out.insert(out.end(), arc.begin(), arc.end());
    }
    return out;
}

std::vector<Vec2> MeshBuilder::Rectangle(float width, float height) {
    return {{-width / 2, -height / 2}, {width / 2, -height / 2}, {width / 2, height / 2}, {-width / 2, height / 2}};
}

std::vector<Vec2> MeshBuilder::Leaf(float l, float w) {
    return {{0, 0}, {w * 0.45f, l * 0.25f}, {w * 0.45f, l * 0.6f},
            {0, l}, {-w * 0.45f, l * 0.6f}, {-w * 0.45f, l * 0.25f}};
}

// Cuts off one convex corner at a time until a triangle is left. The result holds indices into
// `points`, three per triangle; fewer than three distinct points give an empty list.
std::vector<int> MeshBuilder::Triangulate(const std::vector<Vec2>& points) {
    std::vector<int> out;
    std::vector<int> ring;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Repeated neighbours would make edges without length, so they are left out here, and a
        // closing copy of the first point below.
        if (!ring.empty() && glm::length(points[i] - points[static_cast<std::size_t>(ring.back())]) < 1e-9f) continue;
        ring.push_back(static_cast<int>(i));
    }
    while (ring.size() > 1 && glm::length(points[static_cast<std::size_t>(ring.front())] -
                                          points[static_cast<std::size_t>(ring.back())]) < 1e-9f) {
        ring.pop_back();
    }
    if (ring.size() < 3) return out;
    // The tests below take positive area as convex, so the ring must be counter-clockwise. Only
    // the order of indices is reversed; they still refer to the caller's points.
    if (SignedArea(points) < 0) std::reverse(ring.begin(), ring.end());
    auto at = [&](int i) { return points[static_cast<std::size_t>(i)]; };
    while (ring.size() > 3) {
        bool clipped = false;
        const std::size_t n = ring.size();
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            const int a = ring[(i + n - 1) % n];
            const int b = ring[i];
            const int c = ring[(i + 1) % n];
            const float area = Cross2(at(a), at(b), at(c));
            // A corner on a straight line covers nothing, so it goes without a triangle.
            if (std::abs(area) < 1e-14f) {
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                break;
            }
            // A negative area marks an inward corner, which cannot be cut off yet.
            if (area < 0) continue;
            bool empty = true;
            for (int p : ring) {
                if (p == a || p == b || p == c) continue;
                const Vec2 v = at(p);
                // A point inside or on the border blocks the cut, as the triangle could reach
                // outside the outline.
                if (Cross2(at(a), at(b), v) >= 0 && Cross2(at(b), at(c), v) >= 0 && Cross2(at(c), at(a), v) >= 0) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.insert(out.end(), {a, b, c});
            // The ring has changed, so the scan ends here and starts afresh with the new size.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) {
            // Not a simple polygon: fan what is left.
            for (std::size_t i = 1; i + 1 < ring.size(); ++i)
                out.insert(out.end(), {ring[0], ring[i], ring[i + 1]});
            return out;
        }
    }
    // The last three points can be collinear or turned the wrong way, so they count only with
    // positive area.
    if (Cross2(at(ring[0]), at(ring[1]), at(ring[2])) > 0) out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

} // namespace engine
