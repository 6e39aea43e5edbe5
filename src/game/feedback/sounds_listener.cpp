/*
 * Hands the raised entry's clip set to the audio service, or does nothing while there is no
 * service.
 */
#include "game/feedback/sounds_listener.h"

#include "game/feedback/audio_service.h"

namespace Drovi::Events {

void SoundsListener::Invoke(SoundListenData& data) {
    if (IAudioService* audio = AudioService::Instance)
        audio->PlaySourceOnce(AudioService::SFX_SOURCE_NAME, data.SoundData);
}

} // namespace Drovi::Events
