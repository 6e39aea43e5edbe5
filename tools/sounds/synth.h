#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

/// The building blocks of the game's sounds: a sample buffer, envelopes, oscillators, filters,
/// noise and a small reverb. Everything is deterministic, so the same build makes the same files.
namespace sounds {

inline constexpr float kTau = 2 * std::numbers::pi_v<float>;

/// Interleaved float samples. A looping buffer wraps what is written past its end to its start,
/// so a note that rings over the loop point carries on at the top of the loop.
struct Buffer {
    int channels = 1;
    int rate = 44100;
    bool loop = false;
    std::vector<float> samples;

    Buffer(int channelCount, int frameRate, std::size_t frames, bool looping = false)
        : channels(channelCount)
        , rate(frameRate)
        , loop(looping)
        , samples(frames * static_cast<std::size_t>(channelCount), 0.0f) {}

    [[nodiscard]] std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    [[nodiscard]] float Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(rate); }
    /// Adds one sample to a channel at a frame; past the end it wraps (loop) or is dropped.
    void Add(std::int64_t frame, int channel, float value) {
        const auto frames = static_cast<std::int64_t>(Frames());
        if (loop) {
            frame %= frames;
            if (frame < 0) frame += frames;
        } else if (frame < 0 || frame >= frames) {
            return;
        }
        samples[static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels) +
                static_cast<std::size_t>(channel)] += value;
    }
    /// Adds a mono value to every channel with a constant-power pan (-1 left .. 1 right).
    void AddPanned(std::int64_t frame, float value, float pan) {
        if (channels == 1) {
            Add(frame, 0, value);
            return;
        }
        const float angle = (pan + 1) * 0.25f * std::numbers::pi_v<float>;
        Add(frame, 0, value * std::cos(angle) * std::numbers::sqrt2_v<float>);
        Add(frame, 1, value * std::sin(angle) * std::numbers::sqrt2_v<float>);
    }
    void Scale(float gain) {
        for (float& s : samples)
            s *= gain;
    }
    [[nodiscard]] float Peak() const {
        float peak = 0;
        for (float s : samples)
            peak = std::max(peak, std::fabs(s));
        return peak;
    }
};

/// A note's frequency from its MIDI number (69 is A4, 440 Hz).
inline float Frequency(float midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12); }

inline float DbToGain(float db) { return std::pow(10.0f, db / 20); }

/// Attack, then an exponential decay towards a sustain level, then a release after `hold`
/// seconds. Times are seconds; the result is 0..1.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.3f; ///< Time constant of the fall to the sustain level.
    float sustain = 0;
    float release = 0.1f; ///< Time constant after the note ends.

    [[nodiscard]] float At(float t, float hold) const {
        if (t < 0) return 0;
        auto held = [&](float u) {
            if (u < attack) return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * u / attack);
            return sustain + (1 - sustain) * std::exp(-(u - attack) / decay);
        };
        if (t < hold) return held(t);
        return held(hold) * std::exp(-(t - hold) / release);
    }
    /// How long after its start a note held `hold` seconds is still audible (below -80 dB).
    [[nodiscard]] float Length(float hold) const { return hold + release * 9.2f; }
};

/// A smooth raised-cosine fade from 0 to 1 over `length` seconds (a click-free edge).
inline float FadeIn(float t, float length) {
    if (t <= 0) return 0;
    if (t >= length) return 1;
    return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t / length);
}

/// White noise from a fixed seed.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 1)
        : _state(seed ? seed : 1) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t _state;
};

/// A second-order filter (the usual low-pass, high-pass and band-pass forms).
class Biquad {
public:
    static Biquad LowPass(float rate, float cutoff, float q = 0.707f);
    static Biquad HighPass(float rate, float cutoff, float q = 0.707f);
    static Biquad BandPass(float rate, float centre, float q);

    float Process(float x) {
        const float y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1;
        _x1 = x;
        _y2 = _y1;
        _y1 = y;
        return y;
    }

private:
    /// From the coefficients of the difference equation, all divided by a0 first.
    Biquad(float b0, float b1, float b2, float a0, float a1, float a2)
        : _b0(b0 / a0)
        , _b1(b1 / a0)
        , _b2(b2 / a0)
        , _a1(a1 / a0)
        , _a2(a2 / a0) {}

    float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    float _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

/// A stereo room: parallel damped combs into series all-passes, a little different on each side.
/// Run over a looping buffer it is run twice round, so the tail of the end rings into the start.
void AddReverb(const Buffer& send, Buffer& out, float wet, float roomSize = 0.8f, float damping = 0.3f);

/// Sums harmonics 1..n of a fundamental with amplitudes `1 / k^tilt`, leaving out any above
/// the Nyquist frequency, so the wave is band limited.
float Harmonics(float phase, float frequency, float rate, int count, float tilt);

} // namespace sounds
