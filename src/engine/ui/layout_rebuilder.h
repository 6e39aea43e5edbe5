#pragma once

namespace engine {

class SceneObject;

/// Runs the layout of a UI tree: per axis, horizontal first, sizes are gathered from the leaves
/// up and then applied from the root down, so that wrapped text gets its height from the width
/// its layout gave it.
struct LayoutRebuilder {
    static void Run(SceneObject& root);
};

} // namespace engine
