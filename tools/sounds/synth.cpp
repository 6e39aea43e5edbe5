/*
 * Computes second-order filter coefficients, sums band-limited harmonics and adds reverb to a
 * buffer. The reverb mixes its input to mono, feeds it to parallel combs and passes their sum
 * through all-passes in series. Each output channel has its own delay lines, which start silent
 * and carry their state from frame to frame.
 */
#include "synth.h"

#include <array>

namespace sounds {

namespace {

class Comb {
public:
    explicit Comb(std::size_t length)
        : _buffer(length, 0.0f) {}
    // The slot read is then overwritten, so a sample comes back after as many calls as the buffer
    // is long. With damp above zero, the low-pass in the feedback path makes each repeat duller.
    float Process(float input, float feedback, float damp) {
        const float output = _buffer[_index];
        _store = output * (1 - damp) + _store * damp;
        _buffer[_index] = input + _store * feedback;
        if (++_index == _buffer.size()) _index = 0;
        return output;
    }

private:
    std::vector<float> _buffer;
    std::size_t _index = 0;
    float _store = 0;
};

class AllPass {
public:
    explicit AllPass(std::size_t length)
        : _buffer(length, 0.0f) {}
    // An impulse of 1 gives -1 at once, then 1, 0.5, 0.25 and so on, one buffer length apart.
    float Process(float input) {
        const float delayed = _buffer[_index];
        _buffer[_index] = input + delayed * 0.5f;
        if (++_index == _buffer.size()) _index = 0;
        return delayed - input;
    }

private:
    std::vector<float> _buffer;
    std::size_t _index = 0;
};

} // namespace

Biquad Biquad::LowPass(float rate, float cutoff, float q) {
    const float w = kTau * cutoff / rate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Biquad((1 - cw) / 2, 1 - cw, (1 - cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
}

Biquad Biquad::HighPass(float rate, float cutoff, float q) {
    const float w = kTau * cutoff / rate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Biquad((1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
}

Biquad Biquad::BandPass(float rate, float centre, float q) {
    const float w = kTau * centre / rate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * cw, 1 - alpha);
}

float Harmonics(float phase, float frequency, float rate, int count, float tilt) {
    float sum = 0;
    for (int k = 1; k <= count; ++k) {
        // Harmonics only rise, so the first one too high ends the sum: at 44100 Hz the limit is
        // 19845 Hz, and a 5000 Hz tone keeps three.
        if (frequency * static_cast<float>(k) >= rate * 0.45f) break;
        sum += std::sin(phase * static_cast<float>(k)) / std::pow(static_cast<float>(k), tilt);
    }
    return sum;
}

void AddReverb(const Buffer& send, Buffer& out, float wet, float roomSize, float damping) {
    constexpr std::array<int, 8> combs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    constexpr std::array<int, 4> allPasses = {556, 441, 341, 225};
    constexpr int spread = 23;
    const float scale = static_cast<float>(send.rate) / 44100.0f;
    const float feedback = roomSize * 0.28f + 0.7f, damp = damping * 0.4f;
    const std::size_t frames = send.Frames();
    // For a loop the first round only fills the delay lines and the second is kept, so the start
    // already carries the tail of the end.
    const int passes = send.loop ? 2 : 1;
    for (int side = 0; side < out.channels; ++side) {
        std::vector<Comb> comb;
        std::vector<AllPass> pass;
        comb.reserve(combs.size());
        pass.reserve(allPasses.size());
        // At 44100 Hz the second side's delays are 23 samples longer, 1139 against 1116 for the
        // first comb, which makes the channels differ.
        for (int d : combs)
            comb.emplace_back(static_cast<std::size_t>(static_cast<float>(d + side * spread) * scale));
        for (int d : allPasses)
            pass.emplace_back(static_cast<std::size_t>(static_cast<float>(d + side * spread) * scale));
        for (int round = 0; round < passes; ++round) {
            const bool keep = round == passes - 1;
            for (std::size_t i = 0; i < frames; ++i) {
                float input = 0;
                for (int c = 0; c < send.channels; ++c)
                    input += send.samples[i * static_cast<std::size_t>(send.channels) + static_cast<std::size_t>(c)];
                input *= 0.015f;
                float y = 0;
                for (Comb& c : comb)
                    y += c.Process(input, feedback, damp);
                for (AllPass& a : pass)
                    y = a.Process(y);
                // Adds to what out already holds; send must be a separate buffer, as the second
                // side reads it after the first has written.
                if (keep) out.Add(static_cast<std::int64_t>(i), side, y * wet);
            }
        }
    }
}

} // namespace sounds
