/*
 * Looks up named places on models, turns a finished mesh builder into a Model and spreads stock
 * over a rectangle. Drawing code sets a builder's transform, calls Mark to note where something
 * goes, then hands the builder and the places to Finish. PackPlaces needs no builder: it compares
 * grids by the item scale they allow, then fills the chosen one from the front row back and from
 * the bottom layer up.
 */
#include "content/models/model.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>
#include <stdexcept>

namespace content {

using engine::Vec3;

// Applied right to left: scale, then turn, then move, so `position` is neither scaled nor turned.
engine::Mat4 Place::Transform() const {
    return glm::translate(engine::Mat4(1), position) * glm::mat4_cast(engine::FromEuler(eulerDegrees)) *
           glm::scale(engine::Mat4(1), Vec3(scale));
}

const Place& Model::At(std::string_view name) const {
    const auto it = places.find(name);
    // A name that is present with an empty list throws too, so front() below has an element to
    // return.
    if (it == places.end() || it->second.empty()) throw std::out_of_range("no place named " + std::string(name));
    return it->second.front();
}

const std::vector<Place>& Model::All(std::string_view name) const {
    // Static, so the reference returned for an unknown name outlives the call.
    static const std::vector<Place> none;
    const auto it = places.find(name);
    return it == places.end() ? none : it->second;
}

std::size_t Model::TriangleCount() const {
    return (opaque ? opaque->TriangleCount() : 0) + (transparent ? transparent->TriangleCount() : 0);
}

engine::Bounds Model::GetBounds() const {
    engine::Bounds b = opaque ? opaque->GetBounds() : engine::Bounds{};
    if (transparent && !transparent->vertices.empty()) {
        const engine::Bounds& t = transparent->GetBounds();
        // Without opaque vertices the transparent bounds are the whole answer; the two are merged
        // only when both meshes hold something.
        if (!opaque || opaque->vertices.empty()) return t;
        b.min = glm::min(b.min, t.min);
        b.max = glm::max(b.max, t.max);
    }
    return b;
}

Place Mark(const engine::MeshBuilder& builder, Vec3 local) {
    const engine::Mat4& m = builder.Current();
    const glm::mat3 axes(m);
    // quat_cast needs a pure rotation, so the scale is divided out of the axes first. The place's
    // scale is then the length of the x axis alone, which describes the transform only when it
    // scales evenly.
    const glm::mat3 unit(glm::normalize(axes[0]), glm::normalize(axes[1]), glm::normalize(axes[2]));
    return {Vec3(m * engine::Vec4(local, 1)), engine::ToEuler(glm::quat_cast(unit)), glm::length(axes[0])};
}

std::vector<engine::Vec2> Heart(float r) {
    std::vector<engine::Vec2> out = {{0, -r * 1.75f}};
    for (engine::Vec2 p : engine::MeshBuilder::Arc(r, r, -40, 150, 5, {r * .87f, 0}))
        out.push_back(p);
    // The left lobe starts where the right one ends: for r = 1 they meet near (0.004, 0.5) and
    // (-0.004, 0.5). Its first point is therefore skipped below, or the outline would hold a near
    // duplicate.
    const auto left = engine::MeshBuilder::Arc(r, r, 30, 220, 5, {-r * .87f, 0});
    out.insert(out.end(), left.begin() + 1, left.end());
    return out;
}

Model Finish(const engine::MeshBuilder& builder, Places places) {
    return {builder.Build(), builder.BuildTransparent(), std::move(places)};
}

namespace {
/// Items in a stack settle into the ones below a little.
float StackHeight(int layers, float itemHeight) {
    // Three layers of 0.1 m items come to 0.1 + 2 × 0.085 = 0.27 m.
    return itemHeight + static_cast<float>(layers - 1) * itemHeight * 0.85f;
}
} // namespace

std::vector<Place> PackPlaces(int count, float width, float depth, float height, Vec3 item, float maxScale) {
    std::vector<Place> out;
    if (count <= 0) return out;
    struct Arrangement {
        int cols, rows, layers;
        float scale;
    };
    std::vector<Arrangement> options;
    float largest = 0;
    for (int layers = 1; layers <= count; ++layers) {
        // This and the column count round up so that the grid has room for `count`: 7 items in 2
        // layers need 4 a layer, and 3 rows then need 2 columns.
        const int perLayer = (count + layers - 1) / layers;
        for (int rows = 1; rows <= perLayer; ++rows) {
            const int cols = (perLayer + rows - 1) / rows;
            const float scale = std::min(
                {width / static_cast<float>(cols) / item.x, depth / static_cast<float>(rows) / item.z, maxScale});
            // A single layer is kept whatever its height, so `options` has an entry for any
            // positive count and front() below is valid.
            if (layers > 1 && StackHeight(layers, item.y * scale) > height) continue;
            options.push_back({cols, rows, layers, scale});
            largest = std::max(largest, scale);
        }
    }
    // Of the arrangements that let the items be nearly as large as they can, the one with the
    // fewest layers and rows: stock spreads along the front before it goes deep or high.
    Arrangement best = options.front();
    bool found = false;
    for (const Arrangement& a : options) {
        // Six items 0.2 m wide and deep on 1 × 0.5 m reach scale 0.83 in one row and 1 in two rows
        // of three. The single row falls under 0.92, so two rows win.
        if (a.scale < largest * 0.92f) continue;
        if (!found || a.layers < best.layers || (a.layers == best.layers && a.rows < best.rows)) {
            best = a;
            found = true;
        }
    }
    const int bestCols = best.cols;
    const int bestRows = best.rows;
    const float bestScale = best.scale;
    const float cellX = width / static_cast<float>(bestCols);
    const float cellZ = depth / static_cast<float>(bestRows);
    for (int i = 0; i < count; ++i) {
        const int perLayer = bestCols * bestRows;
        const int layer = i / perLayer;
        const int k = i % perLayer;
        const int col = k % bestCols;
        const int row = k / bestCols;
        // Row 0 is the front row (the front faces -z), filled first.
        const float x = (static_cast<float>(col) - static_cast<float>(bestCols - 1) / 2) * cellX;
        const float z = (static_cast<float>(row) - static_cast<float>(bestRows - 1) / 2) * cellZ;
        // Taking one item's height off the stack gives the item's base: 0 for the bottom layer,
        // then 0.85 of an item more per layer.
        const float y = StackHeight(layer + 1, item.y * bestScale) - item.y * bestScale;
        // Stock is nudged 6 to 12 degrees so that repeats do not look stamped.
        const float yaw = static_cast<float>(((i * 7) % 5) - 2) * 4.5f;
        out.push_back({Vec3(x, y, z), Vec3(0, yaw, 0), bestScale});
    }
    return out;
}

} // namespace content
