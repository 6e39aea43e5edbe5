#pragma once

#include "engine/core/math.h"

class ProgressBar;

namespace engine {
class Transform;
}

namespace content {

/// The loading bar of the splash and of the loading cover: a dark pill in a cream rim, filled
/// from the left in green with an apple riding at the fill's end. Returns its `ProgressBar`,
/// set to 0.
ProgressBar& LoadingBar(engine::Transform& parent, engine::Vec2 at, engine::Vec2 size);

} // namespace content
