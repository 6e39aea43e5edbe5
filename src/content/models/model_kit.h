#pragma once

#include "content/models/model.h"
#include "content/models/palette.h"

/// The names every model's drawing code reaches for, brought into `content` once. Only the
/// models' own source files include this, so the names never leak into their callers.
namespace content {

using colors::Hex;
using colors::Shade;
using engine::Color;
using engine::Mat4;
using engine::MeshBuilder;
using engine::Paint;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using engine::palette::Dark;
using engine::palette::Light;
using engine::palette::Mix;

} // namespace content
