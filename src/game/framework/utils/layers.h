/*
 * Gives layer and tag names as compile-time string constants, grouped in structs that hold no
 * state. Code elsewhere can share one spelling instead of repeating literals.
 */
#pragma once

#include <string_view>

/// The layers that the game moves boxes between.
struct Layers {
    // The same text as SceneObjectLayers::Default, so the two compare equal; change one and the
    // other must follow.
    static constexpr std::string_view DEFAULT_LAYER = "Default";
    static constexpr std::string_view RENDER_TOP_LAYER = "RenderTop";
    static constexpr std::string_view INTERACTIVE_LAYER = "Interactive";
};

/// The engine's built-in layer names, spelled as they stand.
struct SceneObjectLayers {
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view TransparentFX = "TransparentFX";
    static constexpr std::string_view IngoreRaycast = "Ingore Raycast";
    static constexpr std::string_view Water = "Water";
    static constexpr std::string_view UI = "UI";
    // The value contains a space that the identifier lacks, so the name must come from the
    // constant's text, not from its identifier.
    static constexpr std::string_view PostProcessing = "Post Processing";
};

/// The engine's built-in tags.
struct SceneObjectTags {
    static constexpr std::string_view Untagged = "Untagged";
    static constexpr std::string_view Respawn = "Respawn";
    static constexpr std::string_view Finish = "Finish";
    static constexpr std::string_view EditorOnly = "EditorOnly";
    static constexpr std::string_view MainCamera = "MainCamera";
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view GameController = "GameController";
};
