/*
 * Checks a screen's runtime type for marker interfaces, so a screen opts in by inheriting one and
 * needs no entry here.
 */
#include "game/player/blocking_screens.h"

#include "game/screens/base_ui.h"

bool BlockingScreens::BlocksTwinSticks(const BaseUI& screen) {
    return dynamic_cast<const IMovementBlockingScreen*>(&screen) ||
           dynamic_cast<const ITutorialOverlayScreen*>(&screen);
}

bool BlockingScreens::BlocksSingleStick(const BaseUI& screen) {
    return dynamic_cast<const IMovementBlockingScreen*>(&screen) != nullptr;
}
