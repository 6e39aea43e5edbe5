#pragma once

#include "content/screens/ui_kit.h"

/// The names every screen template builds with, brought into `content` once. Only the screens'
/// own source files include this, so the names never leak into their callers.
namespace content {

using engine::Color;
using engine::RectTransform;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vec2;
using namespace kit;

} // namespace content
