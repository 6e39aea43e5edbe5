#pragma once

#include "content/models/model.h"

#include <string>

namespace engine {
class SceneObject;
class Transform;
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

} // namespace content::scenery
