#pragma once

#include "engine/core/math.h"
#include "engine/ui/sprite.h"
#include "game/effects/particle_ui.h"

#include <array>
#include <optional>

namespace engine {
struct UiMesh;
}

namespace Drovi::UI::Particles {

class ParticleSystemUI;

/// How each particle is drawn: a turned quad of its size, or a nine-sliced set of quads when the
/// sprite has borders and slicing is asked for.
struct RendererModule {
    /// Side of a quad of particle size 1 when `RectSize` is off, canvas units.
    float PPU = 100;
    /// The particle image; without one the quads are plain colour.
    std::optional<engine::Sprite> Icon;
    /// A quad of particle size 1 is as large as the graphic's rect.
    bool RectSize = false;
    bool NineSlice = false;
    bool FillCenter = true;
    float MultipliedPixelsPerUnit = 1;
    std::array<engine::Vec2, 4> s_VertScratch{};
    std::array<engine::Vec2, 4> s_UVScratch{};

    /// Adds one particle's geometry in the graphic's local space.
    void Render(const ParticleSystemUI& system, engine::UiMesh& buffer, const ParticleUI& particle);

private:
    void Sliced(const ParticleSystemUI& system, engine::UiMesh& buffer, engine::Vec2 centre, engine::Vec2 size,
                float rotation, engine::Color color);
};

} // namespace Drovi::UI::Particles
