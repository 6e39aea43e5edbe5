#pragma once

#include "engine/animation/animation_clip.h"

/// The screens' small motions, as legacy clips for an `Animation` player on the moving object.
namespace ScreenClips {

/// A panel popping in: it grows from 85% with a slight overshoot while its canvas group fades in.
engine::ClipPtr PanelOpen();
/// A floating amount: it rises 140 units and fades out over 1.1 s.
engine::ClipPtr FloatingLabel();
/// The "new" badge popping in ("NotifyNewShow") and shrinking away ("NotifyNewHide").
engine::ClipPtr NotifyNewShow();
engine::ClipPtr NotifyNewHide();
/// A popup shrinking and fading away ("NotificationClose").
engine::ClipPtr NotificationClose();
/// A hint sliding in and out of view, for an animator's open and closed states.
engine::ClipPtr HintOpen();
engine::ClipPtr HintClosed();

/// Lets clips drive a canvas group's alpha ("CanvasGroup.alpha"); the clip makers call it.
void RegisterProperties();

} // namespace ScreenClips
