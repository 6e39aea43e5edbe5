/*
 * Switches a screen's own object, then raises the matching global event, so handlers find the new
 * state in place.
 */
#include "game/screens/base_ui.h"

#include "engine/scene/scene_object.h"
#include "game/framework/events/game_events.h"

void BaseUI::SetActive(bool active) {
    Owner().SetActive(active);
    if (active) {
        GameEvents::OnUIOpened.Invoke(*this);
    } else {
        GameEvents::OnUIClosed.Invoke(*this);
    }
}

bool BaseUI::ActiveSelf() const { return Owner().ActiveSelf(); }
