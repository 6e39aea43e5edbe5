#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

/// Figures for a decoded sound: how loud it peaks and at its loudest, and, for a loop, whether
/// its end runs into its start without a click. Shared by the tool that makes the sounds and by
/// the test that checks the shipped files.
namespace sounds {

struct Figures {
    float peakDb = -200;     ///< The highest sample, dB below full scale.
    float loudestDb = -200;  ///< The loudest 50 ms of the sound (RMS), dB below full scale.
    float seamStep = 0;      ///< Loops: the jump from the last frame to the first, largest channel.
    float typicalStep = 0;   ///< The 99.9th percentile of the jumps between neighbouring frames.
    float seamRoughness = 0; ///< Loops: the high-frequency energy across the seam over the 99th
                             ///< percentile of the same energy anywhere else; above 1 is a click.
    float edgeLevel = 0;     ///< The largest sample at the very first and very last frame.
};

inline float ToDb(float value) { return 20 * std::log10(std::max(value, 1e-10f)); }

inline Figures Measure(const std::vector<float>& samples, int channels, int rate, bool loop) {
    Figures f;
    const std::size_t ch = static_cast<std::size_t>(channels);
    const std::size_t n = samples.size() / ch;
    if (n < 4) return f;
    const auto at = [&](std::size_t frame, std::size_t c) { return samples[(frame % n) * ch + c]; };

    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    f.peakDb = ToDb(peak);

    const std::size_t window = std::max<std::size_t>(1, static_cast<std::size_t>(rate) / 20);
    const std::size_t end = loop ? n : (n > window ? n - window + 1 : 1);
    float loudest = 0;
    for (std::size_t start = 0; start < end; start += window / 2) {
        double sum = 0;
        for (std::size_t i = start; i < start + window; ++i) {
            for (std::size_t c = 0; c < ch; ++c) {
                const float v = i < n || loop ? at(i, c) : 0.0f;
                sum += static_cast<double>(v) * v;
            }
        }
        loudest = std::max(loudest, static_cast<float>(std::sqrt(sum / static_cast<double>(window * ch))));
    }
    f.loudestDb = ToDb(loudest);

    std::vector<float> steps;
    steps.reserve(n);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        float step = 0;
        for (std::size_t c = 0; c < ch; ++c)
            step = std::max(step, std::fabs(at(i + 1, c) - at(i, c)));
        steps.push_back(step);
    }
    std::sort(steps.begin(), steps.end());
    f.typicalStep = steps[static_cast<std::size_t>(0.999 * static_cast<double>(steps.size() - 1))];
    for (std::size_t c = 0; c < ch; ++c) {
        f.seamStep = std::max(f.seamStep, std::fabs(at(0, c) - at(n - 1, c)));
        f.edgeLevel = std::max({f.edgeLevel, std::fabs(at(0, c)), std::fabs(at(n - 1, c))});
    }

    if (loop) {
        // The second difference picks out what a click adds: energy at the very top of the frequencies.
        constexpr std::size_t kSpan = 64;
        const auto roughness = [&](std::size_t first) {
            double sum = 0;
            for (std::size_t i = first; i < first + kSpan; ++i) {
                for (std::size_t c = 0; c < ch; ++c) {
                    const float d = at(i + 1, c) - 2 * at(i, c) + at(i + n - 1, c);
                    sum += static_cast<double>(d) * d;
                }
            }
            return sum;
        };
        std::vector<double> spans;
        for (std::size_t first = kSpan; first + 2 * kSpan < n; first += kSpan)
            spans.push_back(roughness(first));
        std::sort(spans.begin(), spans.end());
        const double usual =
            spans.empty() ? 0 : spans[static_cast<std::size_t>(0.99 * static_cast<double>(spans.size() - 1))];
        const double seam = roughness(n - kSpan / 2);
        f.seamRoughness = usual > 0 ? static_cast<float>(std::sqrt(seam / usual)) : 0.0f;
    }
    return f;
}

} // namespace sounds
