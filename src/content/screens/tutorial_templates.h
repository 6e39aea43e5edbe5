#pragma once

#include "engine/scene/template.h"

namespace engine {
class Animator;
class RectTransform;
} // namespace engine
class UITutorial;
class TaskWidget;
class UIFinger;

namespace content {

/// The tutorials' focus overlay: a layer that takes every touch, the dimming mask with its hole
/// and the pointing finger that rides on the focused control.
engine::Template<UITutorial> TutorialScreen();
/// Fills the HUD's banner place with the task banner: a cream plate with the task's icon and text.
TaskWidget& TaskBanner(engine::RectTransform& place);
/// Fills the HUD's (full-screen) finger place with the pointing finger, its ring and its bubble.
UIFinger& TutorialFinger(engine::RectTransform& place);
/// The movement tutorial's ghost stick over the right half ("OpenRight", "CloseRight": a knob
/// swinging sideways) or the left half ("OpenLeft", "CloseLeft": a knob pushed forward).
engine::Animator& StickHint(engine::RectTransform& screen, bool right);

} // namespace content
