/*
 * Edits mesh geometry and then refreshes its revision and bounds; code that writes the public
 * arrays directly must call `MarkChanged` itself.
 */
#include "engine/graphics/mesh.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace engine {

void Mesh::MarkChanged() {
    ++_revision;
    if (vertices.empty()) {
        _bounds = {};
        return;
    }
    _bounds.min = _bounds.max = vertices.front().position;
    for (const Vertex& v : vertices) {
        _bounds.min = glm::min(_bounds.min, v.position);
        _bounds.max = glm::max(_bounds.max, v.position);
    }
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
    // Taken before any vertex is added: with 10 present, index 2 of `other` becomes 12.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular to surfaces under uneven scaling; it needs
    // a transform without a zero scale.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    vertices.reserve(vertices.size() + other.vertices.size());
    for (Vertex v : other.vertices) {
        v.position = Vec3(transform * Vec4(v.position, 1));
        v.normal = glm::normalize(normalMatrix * v.normal);
        vertices.push_back(v);
    }
    indices.reserve(indices.size() + other.indices.size());
    for (std::uint32_t i : other.indices)
        indices.push_back(base + i);
    MarkChanged();
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    MarkChanged();
}

} // namespace engine
