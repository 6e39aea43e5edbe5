#pragma once

#include "content/models/model.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class BoxCollider;
class RectTransform;
class SceneObject;
class Text;
class Transform;
enum class TextAnchor : std::uint8_t;
} // namespace engine

/// Helpers that put the models into scenes.
namespace content::scenery {

/// An object under `parent` at `place` drawing `model`: its opaque mesh, its soft patches over
/// them, and a blob shadow when the model asks for one.
engine::SceneObject& Put(std::string name, engine::Transform& parent, const Model& model, const Place& place = {});
/// A solid box around the model's opaque bounds, in the object's own space.
void SolidBounds(engine::SceneObject& object, const Model& model);
/// A solid box child of `parent`, `size` metres, centred at `centre` in the parent's space.
void SolidBox(std::string name, engine::Transform& parent, engine::Vec3 centre, engine::Vec3 size);

/// Canvas units per metre on the shop's world canvases: tags, signs, the till's screens and keys.
inline constexpr float WORLD_UNITS = 1000;

/// Moves and turns `t` to `place` in its parent's space; its scale stays.
void Local(engine::Transform& t, const Place& place);
/// A box collider on `object`, `size` metres, centred at `centre` in the object's space.
engine::BoxCollider& AddBox(engine::SceneObject& object, engine::Vec3 centre, engine::Vec3 size, bool trigger = false);
/// A world canvas at a place, `size` metres, drawing its children `WORLD_UNITS` per metre.
engine::RectTransform& WorldCanvas(std::string name, engine::Transform& parent, const Place& place, engine::Vec2 size);
/// A label on a world canvas, `at` and `size` in canvas units.
engine::Text& WorldLabel(engine::RectTransform& canvas, std::string name, engine::Vec2 at, engine::Vec2 size,
                         float fontSize, engine::Color color, engine::TextAnchor alignment, std::string_view text = "");

/// The model `make()` builds for `key`, built the first time it is asked for and kept in `built`
/// for the rest of the run, so that every copy of a repeated thing shares one mesh.
template <class Key, class Make> const Model& CachedBy(std::map<Key, Model>& built, const Key& key, Make&& make) {
    auto it = built.find(key);
    if (it == built.end()) it = built.emplace(key, make()).first;
    return it->second;
}
/// The same for a model made from its key alone.
template <class Key> const Model& Cached(std::map<Key, Model>& built, const Key& key, Model (*make)(Key)) {
    return CachedBy(built, key, [&] { return make(key); });
}

} // namespace content::scenery
