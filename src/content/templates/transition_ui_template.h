#pragma once

#include "engine/scene/template.h"

class TransitionUI;

namespace content {

/// The day fades' screen: a full-screen dimmer with the "DAY n" title, faded by the clips
/// "DayEndFadeIn" (to covered) and "DayStartFadeOut" (title shown, then uncovered). Neither clip
/// loops, and the screen takes no touches.
[[nodiscard]] engine::Template<TransitionUI> TransitionUITemplate();

} // namespace content
