/*
 * Turns one particle into quads appended to a shared mesh buffer. Render brings the position into
 * the graphic's space, works out the size and adds one quad or calls Sliced. Sliced cuts the quad
 * along the sprite's borders into up to nine parts and turns them afterwards. The scratch arrays
 * are refilled on each Sliced call, so they carry nothing from one particle to the next.
 */
#include "game/effects/particle_renderer_module.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"
#include "game/effects/particle_system_ui.h"
#include "game/effects/particle_system_ui_extensions.h"

namespace Drovi::UI::Particles {

using Quads = ParticleSystemUIExtensions;

void RendererModule::Render(const ParticleSystemUI& system, engine::UiMesh& buffer, const ParticleUI& particle) {
    engine::Vec2 p = particle.Position;
    // World-space particles store world coordinates, so the graphic's present origin is taken off;
    // this is what leaves them behind when the graphic moves.
    if (system.Main.WorldSpace) p -= system.WorldOrigin();
    const engine::Rect rect = system.GetRectTransform().GetRect();
    const engine::Vec2 unit = RectSize ? rect.Size() : engine::Vec2(PPU, PPU);
    const engine::Vec2 size = unit * particle.Size;
    if (NineSlice && Icon && Icon->HasBorder()) {
        Sliced(system, buffer, p, size, particle.Rotation, particle.Color);
    } else {
        Quads::AddQuad(buffer, engine::Vec3(p.x, p.y, 0), size, particle.Rotation, particle.Color);
    }
}

void RendererModule::Sliced(const ParticleSystemUI& system, engine::UiMesh& buffer, engine::Vec2 centre,
                            engine::Vec2 size, float rotation, engine::Color color) {
    engine::Vec4 outer(0), inner(0), padding(0), border(0);
    if (Icon) {
        const engine::Rect o = Icon->OuterUv();
        const engine::Rect i = Icon->InnerUv();
        outer = {o.x, o.y, o.x + o.width, o.y + o.height};
        inner = {i.x, i.y, i.x + i.width, i.y + i.height};
        padding = Icon->padding;
        border = Icon->border;
    }
    const float ppu = MultipliedPixelsPerUnit;
    // MultipliedPixelsPerUnit must not be zero, as it divides the borders here and the padding
    // below.
    engine::Vec4 b = border / ppu;
    const engine::Rect rect = system.GetRectTransform().GetRect();
    // Left and right (x, z), then bottom and top (y, w), scaled to the quad and fitted into it.
    auto fit = [](float& first, float& second, float quad, float graphic) {
        // Borders shrink or grow with the quad: 10 and 10 on a graphic 100 wide become 5 and 5 on
        // a quad of 50. A graphic of zero size skips this step.
        if (graphic != 0) {
            first *= quad / graphic;
            second *= quad / graphic;
        }
        const float sum = first + second;
        // Borders that still overlap are reduced in proportion: 30 and 30 on a quad of 50 become
        // 25 and 25, leaving no middle instead of a negative one.
        if (sum > quad && sum > 0) {
            first *= quad / sum;
            second *= quad / sum;
        }
    };
    fit(b.x, b.z, size.x, rect.width);
    fit(b.y, b.w, size.y, rect.height);

    // Four cut lines per axis, measured from the quad's lower-left corner. A size of 100 with
    // borders of 10 and no padding gives 0, 10, 90 and 100.
    s_VertScratch[0] = {padding.x / ppu, padding.y / ppu};
    s_VertScratch[1] = {b.x, b.y};
    s_VertScratch[2] = {size.x - b.z, size.y - b.w};
    s_VertScratch[3] = {size.x - padding.z / ppu, size.y - padding.w / ppu};
    s_UVScratch[0] = {outer.x, outer.y};
    s_UVScratch[1] = {inner.x, inner.y};
    s_UVScratch[2] = {inner.z, inner.w};
    s_UVScratch[3] = {outer.z, outer.w};

    const engine::Vec2 corner = centre - size * 0.5f;
    const std::size_t first = buffer.vertices.size();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (!FillCenter && i == 1 && j == 1) continue;
            // Column i takes only x values and row j only y values, so four entries describe the
            // whole grid.
            const auto x0 = static_cast<std::size_t>(i), y0 = static_cast<std::size_t>(j);
            Quads::AddQuad(buffer, corner + engine::Vec2(s_VertScratch[x0].x, s_VertScratch[y0].y),
                           corner + engine::Vec2(s_VertScratch[x0 + 1].x, s_VertScratch[y0 + 1].y), color,
                           {s_UVScratch[x0].x, s_UVScratch[y0].y}, {s_UVScratch[x0 + 1].x, s_UVScratch[y0 + 1].y});
        }
    }
    // The parts are turned together about the particle's centre. Starting at first leaves the
    // vertices of earlier particles alone.
    if (rotation != 0) {
        for (std::size_t k = first; k < buffer.vertices.size(); ++k) {
            engine::Vec2& v = buffer.vertices[k].position;
            v = centre + Quads::Rotate(v - centre, rotation);
        }
    }
}

} // namespace Drovi::UI::Particles
