#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The 32 named layers. Layer masks have bit n set for layer n.
class Layers {
public:
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;
    static constexpr int RenderTop = 8;
    static constexpr int Interactive = 9;

    /// The layer's number, or -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string_view LayerToName(int layer);
    /// A mask of the named layers; unknown names add nothing.
    static std::uint32_t Mask(std::initializer_list<std::string_view> names);
    static std::uint32_t Bit(int layer) { return layer < 0 || layer > 31 ? 0u : 1u << layer; }
    static constexpr std::uint32_t All = 0xffffffffu;
    /// Names a free layer (for content that needs more than the built-in ones).
    static void Define(int layer, std::string name);
};

} // namespace engine
