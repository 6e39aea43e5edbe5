#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSystem;

/// Plays clips into the mix: one main clip (played, paused, looped) and any number of
/// one-shots laid over it. It is heard while its object is active and the component enabled;
/// disabling it stops it.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1; ///< 0..1, times the group's volume.
    float pitch = 1;  ///< Playback rate: 2 is an octave up and twice as fast.
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false; ///< Plays the clip when enabled.
    /// The mixer group the sound goes through; the master group when none.
    Ref<AudioMixerGroup> output;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Plays a clip once over whatever plays, at `volumeScale` times the source's volume.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);
    /// The main clip plays (a paused or stopped one does not; one-shots do not count).
    [[nodiscard]] bool IsPlaying() const { return _main.active && !_paused; }
    /// Seconds into the main clip.
    [[nodiscard]] float Time() const;
    void SetTime(float seconds);

    /// Adds this source's sound to `out` (interleaved stereo, `frames` long) at `rate` frames per
    /// second and moves its voices on; `gain` is the rest of the chain (groups and master).
    void Mix(float* out, int frames, int rate, float gain);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Voice {
        AudioClipPtr clip;
        double position = 0; ///< Frames into the clip.
        float volume = 1;
        bool active = false;
    };
    /// Mixes one voice; false when it reached its end.
    bool MixVoice(Voice& voice, float* out, int frames, int rate, float gain, bool looping) const;

    Voice _main;
    std::vector<Voice> _oneShots;
    bool _paused = false;
    std::weak_ptr<void> _registration;
};

} // namespace engine
