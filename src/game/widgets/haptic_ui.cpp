/*
 * Passes the chosen haptic type to the feedback service, if one is registered.
 */
#include "game/widgets/haptic_ui.h"

void HapticUI::Haptic() {
    if (IFeedbackService* feedback = FeedbackService::Instance) feedback->Haptic(_type);
}
