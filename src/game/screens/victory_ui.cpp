/*
 * Locks the next button on a press before reporting it, and unlocks it when the panel is enabled
 * again.
 */
#include "game/screens/victory_ui.h"

#include "engine/ui/button.h"

void VictoryUI::OnCreate() {
    if (_nextButton) _nextButton->onClick.Add({this, &VictoryUI::NextPressed});
}

void VictoryUI::OnEnable() {
    if (_nextButton) _nextButton->SetInteractable(true);
}

void VictoryUI::NextPressed() {
    if (_nextButton) _nextButton->SetInteractable(false);
    if (OnNextButton) OnNextButton();
}
