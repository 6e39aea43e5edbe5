#pragma once

#include "engine/core/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Values that every shader can read, set by name: floats, vectors and colours alike are kept
/// as four floats. Setting a name that exists never allocates.
class ShaderGlobals {
public:
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color value) { SetVector(name, value.ToVec4()); }
    /// The value, or `fallback` when the name was never set.
    [[nodiscard]] Vec4 GetVector(std::string_view name, Vec4 fallback = Vec4(0)) const;
    [[nodiscard]] float GetFloat(std::string_view name, float fallback = 0) const {
        return GetVector(name, Vec4(fallback, 0, 0, 0)).x;
    }
    [[nodiscard]] bool Has(std::string_view name) const;
    void Clear() { _values.clear(); }

private:
    struct Entry {
        std::string name;
        Vec4 value;
    };
    std::vector<Entry> _values;
};

/// Names of the globals that the renderer itself reads.
namespace shader_names {
/// The tutorial mask hole's centre in viewport coordinates (0..1 across the screen).
inline constexpr std::string_view MaskPosition = "TutorialMaskTargetScreenPosition";
/// The tutorial mask hole's radius, as a fraction of the screen height (10000 clears the mask,
/// 0.01 leaves the whole screen dimmed).
inline constexpr std::string_view MaskSize = "TutorialMaskTargetScreenSize";
} // namespace shader_names

} // namespace engine
