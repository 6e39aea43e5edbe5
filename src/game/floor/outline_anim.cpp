/*
 * Folds a sine of game time into an outline width; with Min 4 and Max 8 it rests at 4 until the
 * sine passes a half.
 */
#include "game/floor/outline_anim.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>

void OutlineAnim::OnCreate() { _outline = Get<engine::Outline>(); }

void OutlineAnim::OnFrame() {
    if (!_outline || !_outline->Enabled()) return;
    const double pulse = std::sin(static_cast<double>(GetTime().time) * Speed);
    const auto width = static_cast<float>(pulse * Max);
    _outline->width = std::clamp(std::abs(width), Min, Max);
}
