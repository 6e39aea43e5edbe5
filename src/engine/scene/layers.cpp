/*
 * Translates between layer names and numbers through one process-wide table of 32 slots, which
 * Define can change at run time.
 */
#include "engine/scene/layers.h"

namespace engine {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n{};
        n[Layers::Default] = "Default";
        n[1] = "TransparentFX";
        n[Layers::IgnoreRaycast] = "Ignore Raycast";
        n[4] = "Water";
        n[Layers::UI] = "UI";
        n[Layers::RenderTop] = "RenderTop";
        n[Layers::Interactive] = "Interactive";
        return n;
    }();
    return names;
}
} // namespace

int Layers::NameToLayer(std::string_view name) {
    const auto& names = Names();
    for (int i = 0; i < 32; ++i) {
        // Unnamed slots are skipped, so an empty name gives -1 instead of the first free layer.
        if (!names[static_cast<std::size_t>(i)].empty() && names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

// The view points into the table, so it must not be kept across a Define of the same layer.
std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

// With the built-in names, "Water" and "UI" give 16 | 32 = 48; an unknown name becomes -1, for
// which Bit returns 0.
std::uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto n : names)
        mask |= Bit(NameToLayer(n));
    return mask;
}

void Layers::Define(int layer, std::string name) {
    if (layer >= 0 && layer < 32) Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

} // namespace engine
