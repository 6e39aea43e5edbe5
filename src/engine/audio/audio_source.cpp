/*
 * Steps voices through their clips and adds the sound to a stereo buffer. Play, PlayOneShot and
 * SetTime only set up voice state; Mix does the stepping, so playback moves on with the frames
 * mixed, not with a clock. Enabling lists the source with the audio system, whose mix then reaches
 * it, and disabling takes it off again.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::OnEnable() {
    auto* app = Application::Current();
    auto* system = app ? app->Module<AudioSystem>() : nullptr;
    if (system) {
        system->_registry->sources.push_back(this);
        // Held weakly, so a source that outlives the audio system finds no registry in OnDisable
        // and skips the removal.
        _registration = system->_registry;
    }
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    _oneShots.clear();
    if (auto registry = std::static_pointer_cast<AudioSystem::Registry>(_registration.lock())) {
        std::erase(registry->sources, this);
    }
    _registration.reset();
}

void AudioSource::Play() {
    // The voice takes its own reference to the clip, so assigning another clip changes nothing
    // until the next Play.
    _main = {clip, 0, 1, clip != nullptr};
    _paused = false;
}

void AudioSource::Stop() {
    _main.active = false;
    _main.position = 0;
    _paused = false;
}

void AudioSource::Pause() {
    if (_main.active) _paused = true;
}

void AudioSource::UnPause() { _paused = false; }

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    // A scale worked out by dividing by a silent source's volume would poison the whole mix.
    if (!std::isfinite(volumeScale) || volumeScale < 0) volumeScale = 0;
    // The same clip started again before any of it was mixed would start on the same sample: one
    // sound at twice the loudness, not two. It plays once, at the louder scale, so that a long
    // frame that gathers many starts of one sound does not drive the mix past full scale.
    for (auto& v : _oneShots) {
        if (v.active && v.position == 0 && v.clip == oneShot) {
            v.volume = std::max(v.volume, volumeScale);
            return;
        }
    }
    // Reuses finished slots, so the list grows only when all are busy.
    for (auto& v : _oneShots) {
        if (!v.active) {
            v = {std::move(oneShot), 0, volumeScale, true};
            return;
        }
    }
    _oneShots.push_back({std::move(oneShot), 0, volumeScale, true});
}

float AudioSource::Time() const {
    if (!_main.clip) return 0;
    return static_cast<float>(_main.position / _main.clip->Frequency());
}

void AudioSource::SetTime(float seconds) {
    if (!_main.clip) return;
    // The end itself is allowed: from there a looping voice wraps to the start and another one
    // finishes at the next mix.
    _main.position = std::clamp(static_cast<double>(seconds) * _main.clip->Frequency(), 0.0,
                                static_cast<double>(_main.clip->Frames()));
}

bool AudioSource::MixVoice(Voice& voice, float* out, int frames, int rate, float gain, bool looping) const {
    const AudioClip& c = *voice.clip;
    const std::size_t length = c.Frames();
    if (length == 0) return false;
    // Clip frames per output frame: 44100 Hz mixed at 48000 gives 0.91875, and twice that at pitch
    // 2. A negative pitch counts as 0, which holds the voice in place.
    const double step = static_cast<double>(c.Frequency()) / rate * std::max(0.0f, pitch);
    const float g = gain * voice.volume;
    for (int i = 0; i < frames; ++i) {
        if (voice.position >= static_cast<double>(length)) {
            if (!looping) return false;
            // Keeps the overshoot so loops stay in time: position 100.5 in a 100-frame clip
            // becomes 0.5.
            voice.position = std::fmod(voice.position, static_cast<double>(length));
        }
        const auto index = static_cast<std::size_t>(voice.position);
        const float frac = static_cast<float>(voice.position - static_cast<double>(index));
        // The last frame blends into the first when looping, which avoids a click at the seam, and
        // into itself otherwise.
        const std::size_t next = index + 1 < length ? index + 1 : (looping ? 0 : index);
        for (int ch = 0; ch < 2; ++ch) {
            const float a = c.Sample(index, ch), b = c.Sample(next, ch);
            out[2 * i + ch] += (a + (b - a) * frac) * g;
        }
        voice.position += step;
        // Tested again after the step, so a voice that ends exactly with the buffer is reported
        // now and not one mix later.
        if (!looping && voice.position >= static_cast<double>(length)) return false;
    }
    return true;
}

void AudioSource::Mix(float* out, int frames, int rate, float gain) {
    // Muting only zeroes the gain; the voices still advance and end on time.
    const float g = mute ? 0.0f : gain * std::clamp(volume, 0.0f, 1.0f);
    if (_main.active && !_paused && _main.clip) {
        if (!MixVoice(_main, out, frames, rate, g, loop)) Stop();
    }
    for (auto& v : _oneShots) {
        if (v.active && !MixVoice(v, out, frames, rate, g, false)) {
            v.active = false;
            // Lets go of the clip while the slot waits for reuse.
            v.clip.reset();
        }
    }
}

} // namespace engine
