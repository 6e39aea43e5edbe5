#pragma once

namespace engine {
class SceneManager;
}

namespace content {

/// Registers the six scenes under their build indices.
void InstallScenes(engine::SceneManager& scenes);

} // namespace content
