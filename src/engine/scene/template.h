#pragma once

#include "engine/scene/scene_object.h"

#include <memory>
#include <string>

namespace engine {

/// Builds an object tree with no hooks running, then lets the finished tree wake up.
/// Returns the new root.
SceneObject& BuildTree(std::string name, const std::shared_ptr<const Recipe>& recipe, Transform* parent);

/// Makes a new object from the recipe of `original` (it must have one), under `parent`.
SceneObject& Copy(const SceneObject& original, Transform* parent = nullptr);

/// A function that builds an object tree and sets its fields, with `T` on the root. Its hooks
/// run only when the tree is complete. Copying an object made from it runs the function again.
template <class T> class Template {
public:
    using Build = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Build build)
        : _name(std::move(name))
        , _recipe(std::make_shared<const Recipe>(std::move(build))) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] bool Valid() const { return static_cast<bool>(_recipe); }
    [[nodiscard]] const std::shared_ptr<const Recipe>& GetRecipe() const { return _recipe; }

    /// Builds a copy under `parent` (nullptr: at the root of the active scene).
    Ref<T> Instantiate(Transform* parent = nullptr) const {
        SceneObject& root = BuildTree(_name, _recipe, parent);
        return root.Get<T>();
    }

private:
    std::string _name;
    std::shared_ptr<const Recipe> _recipe;
};

/// Copies the object that `component` sits on and returns the copy's component of the same type.
template <class T> Ref<T> Copy(const T& component, Transform* parent = nullptr) {
    return Copy(component.Owner(), parent).template Get<T>();
}

} // namespace engine
