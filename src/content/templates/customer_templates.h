#pragma once

#include <functional>

namespace engine {
class SceneObject;
}

namespace content {

/// Puts a person's model on `body` (the object that carries the animator) and the places the
/// customer needs below it, named "GripR", "GripL" and "HeadTop". `index` picks one of the
/// fourteen characters, 0..13.
using PersonModel = std::function<void(engine::SceneObject& body, int index)>;

/// The person of character `index` on `body`: this is where the characters' models go.
void AttachPersonModel(engine::SceneObject& body, int index);

/// Adds the fourteen customer templates ("Shopper01" .. "Shopper14", one type each) to the pooled
/// resources. Each is a walker with its capsule trigger, animator parameters, emotion bubble,
/// shopping bag and cash or card, wearing the model that `model` attaches.
void RegisterCustomerTemplates(const PersonModel& model = AttachPersonModel);

} // namespace content
