/*
 * Hands the entry's haptic data to the feedback service, and skips it while no service exists.
 */
#include "game/feedback/vibration_listener.h"

namespace Drovi::Events {

void VibrationListener::Invoke(VibrationListenData& data) {
    if (IFeedbackService* feedback = FeedbackService::Instance) feedback->Haptic(data.HapticData);
}

} // namespace Drovi::Events
