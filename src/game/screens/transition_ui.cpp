/*
 * Plays one of two named clips and calls `OnFadeComplete` once it has stopped, which is checked
 * every late frame. Without an animation the fade counts as finished at the next check.
 */
#include "game/screens/transition_ui.h"

#include "engine/animation/animation.h"
#include "engine/ui/text.h"

void TransitionUI::PlayClip(const char* name) {
    _currentClip = name;
    if (anim) anim->Play(name);
}

void TransitionUI::ShowEndDayFadein() {
    _isFading = true;
    if (title) title->SetText("");
    PlayClip("DayEndFadeIn");
}

void TransitionUI::ShowStartDayFadeOut(const std::string& titleText) {
    _isFading = true;
    if (title) title->SetText(titleText);
    PlayClip("DayStartFadeOut");
}

float TransitionUI::FadeDuration() const {
    if (!anim) return 0;
    const engine::AnimationState* state = anim->State(_currentClip);
    return state ? state->Length() : 0.0f;
}

void TransitionUI::OnLateFrame() {
    if (_isFading && (!anim || !anim->IsPlaying())) {
        // Cleared before the callback, so a new fade started from inside it keeps its own flag.
        _isFading = false;
        if (OnFadeComplete) OnFadeComplete();
    }
}
