#pragma once

#include "engine/scene/scene_object.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The float properties that clips may animate by name. A module registers each of its
/// animatable values once ("CanvasGroup.alpha", "Image.color.a", "Image.fillAmount"...), with a
/// setter and, where it can, a getter that blending starts from. No reflection: only what is
/// registered here can be animated.
class AnimatedProperties {
public:
    struct Accessor {
        std::function<void(SceneObject&, float)> set;
        std::function<std::optional<float>(const SceneObject&)> get; ///< May be empty.
    };

    /// Registers (or replaces) a property.
    static void Register(std::string name, Accessor accessor);
    /// A property of the first component of type `T` on the object; objects without one are skipped.
    template <class T, class Set, class Get> static void RegisterFor(std::string name, Set set, Get get) {
        Register(std::move(name), {[set](SceneObject& o, float v) {
                                       if (auto c = o.Get<T>()) set(*c, v);
                                   },
                                   [get](const SceneObject& o) -> std::optional<float> {
                                       if (auto c = o.Get<T>()) return get(*c);
                                       return std::nullopt;
                                   }});
    }
    /// The property, or null when nothing registered that name. The pointer stays valid.
    static const Accessor* Find(std::string_view name);
};

} // namespace engine
