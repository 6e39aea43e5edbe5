#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Clips everything below its object to the object's rectangle. The clip is an axis-aligned
/// rectangle on the screen (a rotated mask clips to its bounds); a world-space canvas is not clipped.
class RectMask : public Component {};

/// A rect mask that belongs to a graphic on the same object, which it may hide.
class Mask final : public RectMask {
public:
    bool showMaskGraphic = true;
};

} // namespace engine
