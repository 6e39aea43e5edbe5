#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Lets the canvas on the same object take touches; without an enabled one its graphics are
/// drawn but never hit.
class GraphicRaycaster final : public Component {};

} // namespace engine
