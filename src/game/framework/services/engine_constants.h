#pragma once

/// The scenes, by build index.
struct EngineConstants {
    static constexpr int BOOTSTRAP_LEVEL_INDEX = 0;
    static constexpr int SPLASH_LEVEL_INDEX = 1;
    static constexpr int SERVICES_LEVEL_INDEX = 2;
    static constexpr int UI_LEVEL_INDEX = 3;
    /// The level scene; a level's scene is this plus the levels service's offset (always 0).
    static constexpr int START_LEVEL_INDEX = 4;
    static constexpr int ENVIRONMENT_LEVEL_INDEX = 5;
};
