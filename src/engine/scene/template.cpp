/*
 * Runs a recipe on a new object while the build depth holds hooks back, then wakes the finished
 * tree. A copy reruns the recipe and does not carry over later changes to the original.
 */
#include "engine/scene/template.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"

#include <stdexcept>

namespace engine {

SceneObject& BuildTree(std::string name, const std::shared_ptr<const Recipe>& recipe, Transform* parent) {
    if (!recipe) throw std::logic_error("template " + name + " has no recipe");
    SceneObject& root = SceneObject::Create(std::move(name), parent);
    root.SetRecipe(recipe);
    ++SceneManager::BuildDepth();
    try {
        (*recipe)(root);
    } catch (...) {
        --SceneManager::BuildDepth();
        throw;
    }
    --SceneManager::BuildDepth();
    // A template built inside another recipe ends at depth 1 and stays asleep until the outermost
    // root wakes everything.
    if (SceneManager::BuildDepth() == 0) root.ActivateTree();
    return root;
}

SceneObject& Copy(const SceneObject& original, Transform* parent) {
    const auto& recipe = original.GetRecipe();
    if (!recipe) throw std::logic_error("object " + original.Name() + " was not made from a template");
    return BuildTree(original.Name(), recipe, parent);
}

} // namespace engine
