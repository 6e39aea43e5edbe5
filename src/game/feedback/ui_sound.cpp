/*
 * Plays the component's own clip set or the configured button set, and stays silent without a
 * service or the needed configuration.
 */
#include "game/feedback/ui_sound.h"

#include "game/feedback/audio_service.h"
#include "game/framework/configs/config.h"

void UISound::PlaySound() {
    IAudioService* audio = AudioService::Instance;
    if (!audio) return;
    if (_custom) {
        audio->PlayFX(_customSound);
    } else if (AudioConfig* config = Drovi::Configs::Configs::Get<AudioConfig>()) {
        audio->PlayFX(config->ButtonSounds);
    }
}
