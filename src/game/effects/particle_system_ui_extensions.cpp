/*
 * Appends particle quads to a UI mesh. Each AddQuad overload cuts the colour to byte steps, notes
 * the current vertex count, adds its four corners and lets Triangles index them from that count.
 * Nothing is kept between calls, so quads pile up in the buffer in call order.
 */
#include "game/effects/particle_system_ui_extensions.h"

#include "engine/ui/ui_mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace Drovi::UI::Particles {

namespace {
// The corners must run round the edge of the quad: the two triangles share the diagonal from the
// first to the third, so a zigzag order would make them overlap and leave a gap.
void Triangles(engine::UiMesh& buffer, std::uint32_t first) {
    buffer.Triangle(first, first + 1, first + 2);
    buffer.Triangle(first + 2, first + 3, first);
}
} // namespace

engine::Vec4 ParticleSystemUIExtensions::Color32(engine::Color color) {
    // Channels outside 0..1 are clamped before rounding; 0.5 gives 127.5, which rounds to 128 and
    // comes back as about 0.502.
    auto byte = [](float channel) { return std::round(std::clamp(channel, 0.0f, 1.0f) * 255.0f) / 255.0f; };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

engine::Vec2 ParticleSystemUIExtensions::Rotate(engine::Vec2 v, float degrees) {
    const float a = glm::radians(degrees);
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

void ParticleSystemUIExtensions::AddQuad(engine::UiMesh& buffer, engine::Vec3 position, engine::Vec2 size,
                                         float rotation, engine::Color color) {
    const engine::Vec2 h = size * 0.5f;
    const engine::Vec2 p(position.x, position.y);
    const engine::Vec4 c = Color32(color);
    // Taken before the corners are added; read afterwards, it would point the triangles past this
    // quad.
    const auto first = static_cast<std::uint32_t>(buffer.vertices.size());
    // Each corner is turned about the centre and then moved to the position, while its texture
    // coordinate stays with it, so the image turns with the quad.
    buffer.Add(p + Rotate({-h.x, -h.y}, rotation), {0, 0}, c);
    buffer.Add(p + Rotate({-h.x, h.y}, rotation), {0, 1}, c);
    buffer.Add(p + Rotate({h.x, h.y}, rotation), {1, 1}, c);
    buffer.Add(p + Rotate({h.x, -h.y}, rotation), {1, 0}, c);
    Triangles(buffer, first);
}

void ParticleSystemUIExtensions::AddQuad(engine::UiMesh& buffer, engine::Vec2 posMin, engine::Vec2 posMax,
                                         engine::Color color, engine::Vec2 uvMin, engine::Vec2 uvMax) {
    const engine::Vec4 c = Color32(color);
    const auto first = static_cast<std::uint32_t>(buffer.vertices.size());
    buffer.Add({posMin.x, posMin.y}, {uvMin.x, uvMin.y}, c);
    buffer.Add({posMin.x, posMax.y}, {uvMin.x, uvMax.y}, c);
    buffer.Add({posMax.x, posMax.y}, {uvMax.x, uvMax.y}, c);
    buffer.Add({posMax.x, posMin.y}, {uvMax.x, uvMin.y}, c);
    Triangles(buffer, first);
}

void ParticleSystemUIExtensions::AddQuad(engine::UiMesh& buffer, const std::array<engine::Vec3, 4>& positions,
                                         engine::Color color, const std::array<engine::Vec2, 4>& uvs) {
    const engine::Vec4 c = Color32(color);
    const auto first = static_cast<std::uint32_t>(buffer.vertices.size());
    // Only x and y of the given corners are used; z is dropped.
    for (std::size_t i = 0; i < 4; ++i)
        buffer.Add({positions[i].x, positions[i].y}, uvs[i], c);
    Triangles(buffer, first);
}

} // namespace Drovi::UI::Particles
