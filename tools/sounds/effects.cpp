/*
 * Synthesises the short mono effects and returns them as a list of named buffers. Each maker hands
 * Effect a voice, a function of the seconds since the effect began; Effect samples it in time
 * order, fades both ends and sets the peak. Voices are built from sines, struck-bell tones and
 * filtered noise, and a later event is written as t minus its delay. Voices with noise or a filter
 * carry state from one sample to the next, so they depend on one call per sample with t rising.
 */
#include "sound.h"

#include <array>
#include <functional>
#include <initializer_list>

namespace sounds {

namespace {

constexpr int kEffectRate = 44100;
constexpr float kRate = kEffectRate;

/// A mono effect `seconds` long made sample by sample from `voice(t)`, set to a peak level. It
/// fades in and out over a few milliseconds and has a little silence on each side, which keeps
/// the encoder's first and last blocks quiet, so it starts and stops without a click.
Sound Effect(std::string file, float seconds, float peakDb, const std::function<float(float)>& voice) {
    constexpr float kLead = 0.01f, kTail = 0.06f; // seconds of silence before and after
    Buffer b(1, kEffectRate, static_cast<std::size_t>((kLead + seconds + kTail) * kRate));
    // Both counts are cut down to whole samples. The tail, about 2646 samples, more than covers
    // the rounding, so lead + i stays inside the buffer.
    const auto lead = static_cast<std::size_t>(kLead * kRate), sounding = static_cast<std::size_t>(seconds * kRate);
    for (std::size_t i = 0; i < sounding; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The second fade is given the time left instead of the time gone, so it closes as t nears
        // `seconds`.
        b.samples[lead + i] = voice(t) * FadeIn(t, 0.0015f) * FadeIn(seconds - t, 0.004f);
    }
    const float peak = b.Peak();
    // The peak is taken after the fades, so only the balance between a voice's parts matters: a
    // sum above 1 is scaled along with the rest. A silent voice has peak 0 and is left alone,
    // which avoids a division by zero.
    if (peak > 0) b.Scale(DbToGain(peakDb) / peak);
    return {std::move(file), std::move(b), 0.4f};
}

// Falls to about 37% after tau seconds. Returning 0 before time zero lets callers write Decay(t -
// delay, tau) for a late start; without that test the exponential would exceed 1 there.
float Decay(float t, float tau) { return t < 0 ? 0 : std::exp(-t / tau); }

/// A struck metal or glass: inharmonic overtones, each with its own ring time.
struct Overtone {
    // Multiple of the bell's base frequency; it need not be whole.
    float ratio;
    float level;
    float tau;
};
float Bell(float t, float f, std::initializer_list<Overtone> overtones) {
    if (t < 0) return 0;
    float sum = 0;
    for (const Overtone& p : overtones)
        sum += p.level * std::sin(kTau * f * p.ratio * t) * Decay(t, p.tau);
    return sum * FadeIn(t, 0.001f);
}

float Chime(float t, float f) { return Bell(t, f, {{1, 1, 0.5f}, {2.0f, 0.3f, 0.25f}, {3.01f, 0.12f, 0.12f}}); }

// Higher partials are weaker and die sooner. The highest base used here, 3950 Hz in WalletCoin,
// puts the top partial at 3950 * 2.71, about 10.7 kHz, under the 22.05 kHz limit of this rate.
float Coin(float t, float f) {
    return Bell(t, f, {{1, 0.6f, 0.12f}, {1.51f, 0.5f, 0.1f}, {2.09f, 0.4f, 0.07f}, {2.71f, 0.3f, 0.05f}});
}

/// Noise through a filter, shaped by `envelope(t)`.
struct Shaped {
    Noise noise;
    Biquad filter;
    // Each call moves both the noise and the filter on by one sample, even when the envelope is 0.
    float operator()(float envelope) { return filter.Process(noise.Next()) * envelope; }
};

Sound Button() {
    return Effect("button.ogg", 0.09f, -6, [](float t) {
        // Multiplying a changing f by t makes the heard pitch move further than f does: it starts
        // at 1400 Hz, dips to about 832 Hz near 24 ms and then settles at 900 Hz.
        const float f = 900 + 500 * Decay(t, 0.012f);
        return std::sin(kTau * f * t) * FadeIn(t, 0.001f) * Decay(t, 0.018f);
    });
}

Sound ShopPage() {
    Shaped swish{Noise(11), Biquad::BandPass(kRate, 2500, 0.8f)};
    // The lambda owns a copy of the Shaped, and must be mutable because each call changes the
    // noise and filter inside it.
    return Effect("shop_page.ogg", 0.35f, -5, [=](float t) mutable {
        const float air = swish(FadeIn(t, 0.03f) * Decay(t - 0.03f, 0.05f)) * 0.6f;
        return air + 0.5f * Chime(t - 0.05f, 1568) + 0.35f * Chime(t - 0.11f, 2093);
    });
}

Sound BoxTaken() {
    Shaped thump{Noise(21), Biquad::LowPass(kRate, 700)};
    return Effect("box_take.ogg", 0.3f, -4, [=](float t) mutable {
        const float body = std::sin(kTau * 140 * t) * Decay(t, 0.04f);
        const float card = thump(FadeIn(t, 0.002f) * Decay(t, 0.03f)) * 2.5f;
        // A rising tone that enters at 0.05 s. The phase holds 500 * t * t, so the pitch climbs by
        // 1000 Hz a second, twice the written slope: 310 Hz on entry, 360 Hz at 0.1 s.
        const float lift =
            0.25f * std::sin(kTau * (260 + 500 * t) * t) * FadeIn(t - 0.05f, 0.03f) * Decay(t - 0.05f, 0.06f);
        return body + card + lift;
    });
}

Sound BoxPlaced() {
    Shaped thud{Noise(31), Biquad::LowPass(kRate, 500)};
    return Effect("box_place.ogg", 0.3f, -4, [=](float t) mutable {
        const float body = std::sin(kTau * (70 + 60 * Decay(t, 0.02f)) * t) * Decay(t, 0.07f);
        return body + thud(FadeIn(t, 0.002f) * Decay(t, 0.04f)) * 3.0f;
    });
}

Sound BoxThrown() {
    Shaped air{Noise(41), Biquad::BandPass(kRate, 1200, 0.9f)};
    Shaped thud{Noise(43), Biquad::LowPass(kRate, 400)};
    return Effect("box_throw.ogg", 0.75f, -4, [=](float t) mutable {
        // Half a sine wave as envelope: loudest at 0.175 s and cut to exactly 0 from 0.35 s, which
        // leaves 30 ms of quiet before the landing.
        const float whoosh =
            air(std::sin(std::numbers::pi_v<float> * std::min(t / 0.35f, 1.0f)) * (t < 0.35f ? 1.0f : 0.0f));
        // The thud's noise and filter are first run at the landing, so the filter starts from rest
        // there.
        const float land = t > 0.38f ? std::sin(kTau * 65 * (t - 0.38f)) * Decay(t - 0.38f, 0.06f) * 0.5f +
                                           thud(Decay(t - 0.38f, 0.03f)) * 1.2f
                                     : 0.0f;
        return whoosh * 0.8f + land;
    });
}

Sound Stocking() {
    return Effect("stock.ogg", 0.12f, -7, [](float t) {
        return (std::sin(kTau * 620 * t) * Decay(t, 0.03f) + 0.5f * std::sin(kTau * 1710 * t) * Decay(t, 0.012f)) *
               FadeIn(t, 0.0008f);
    });
}

Sound Sign() {
    Shaped clack{Noise(51), Biquad::BandPass(kRate, 900, 1.2f)};
    return Effect("sign.ogg", 1.1f, -4, [=](float t) mutable {
        const float flip = clack(FadeIn(t, 0.001f) * Decay(t, 0.02f)) * 1.5f;
        // The same bell struck twice, 160 ms apart. The first is still ringing at about 63% in its
        // lowest partial when the second, softer one joins it.
        const float bell = Bell(t - 0.04f, 2350, {{1, 1, 0.35f}, {2.32f, 0.4f, 0.2f}, {4.1f, 0.2f, 0.08f}}) +
                           0.8f * Bell(t - 0.2f, 2350, {{1, 1, 0.35f}, {2.32f, 0.4f, 0.2f}, {4.1f, 0.2f, 0.08f}});
        return flip + 0.5f * bell;
    });
}

Sound Scanner() {
    return Effect("scanner.ogg", 0.14f, -5, [](float t) {
        // The beep is shut off at 0.1 s, so the last 40 ms of the effect are silent.
        const float gate = FadeIn(t, 0.004f) * FadeIn(0.1f - t, 0.006f);
        const float phase = kTau * 1850 * t;
        return (std::sin(phase) + 0.3f * std::sin(3 * phase) + 0.1f * std::sin(5 * phase)) * gate;
    });
}

Sound Drawer() {
    Shaped slide{Noise(61), Biquad::LowPass(kRate, 1800)};
    return Effect("drawer.ogg", 0.9f, -4, [=](float t) mutable {
        // The 55 Hz term swings the noise level between 0.5 and 1.5 times, heard as a rattle.
        const float rattle = slide(FadeIn(t, 0.01f) * Decay(t - 0.01f, 0.06f)) * (1 + 0.5f * std::sin(kTau * 55 * t));
        const float stop = t > 0.12f ? std::sin(kTau * 180 * (t - 0.12f)) * Decay(t - 0.12f, 0.03f) : 0.0f;
        const float ching = Bell(t - 0.13f, 2093, {{1, 1, 0.3f}, {1.5f, 0.5f, 0.25f}, {2.76f, 0.3f, 0.12f}}) +
                            Bell(t - 0.19f, 3136, {{1, 0.7f, 0.25f}, {2.0f, 0.2f, 0.1f}});
        return rattle * 1.6f + stop * 0.6f + ching * 0.45f;
    });
}

Sound PaperNote() {
    Shaped rustle{Noise(71), Biquad::HighPass(kRate, 2500)};
    Noise flutter(73);
    return Effect("note.ogg", 0.2f, -2, [=](float t) mutable {
        // Redrawn for every sample and never below 0.6, so it roughens the noise without silencing
        // it.
        const float grain = 0.6f + 0.4f * std::fabs(flutter.Next());
        return rustle(FadeIn(t, 0.01f) * Decay(t - 0.02f, 0.04f) * grain);
    });
}

Sound CoinDrop() {
    return Effect("coin.ogg", 0.4f, -5, [](float t) { return Coin(t, 3100) + 0.6f * Coin(t - 0.05f, 3600); });
}

Sound TerminalKey() {
    return Effect("terminal_key.ogg", 0.08f, -7, [](float t) {
        const float gate = FadeIn(t, 0.002f) * FadeIn(0.055f - t, 0.004f);
        return std::sin(kTau * 1320 * t) * gate + 0.3f * std::sin(kTau * 240 * t) * Decay(t, 0.006f);
    });
}

Sound Payment() {
    return Effect("payment.ogg", 0.8f, -3, [](float t) {
        // C6 first, then G6 and C7 together 0.11 s later while the first note still rings.
        return Chime(t, 1046.5f) + 0.9f * Chime(t - 0.11f, 1568) + 0.4f * Chime(t - 0.11f, 2093);
    });
}

/// One coin landing on the wallet: a bright strike and a small bounce. The wallet plays it for
/// every coin that arrives, so a large sum makes a quick shower of them.
Sound WalletCoin() {
    return Effect("wallet_coin.ogg", 0.3f, -5, [](float t) { return Coin(t, 3400) + 0.35f * Coin(t - 0.045f, 3950); });
}

Sound LevelUp() {
    Shaped sparkle{Noise(81), Biquad::HighPass(kRate, 6000)};
    return Effect("level_up.ogg", 1.5f, -3, [=](float t) mutable {
        constexpr std::array<float, 4> notes = {523.25f, 659.25f, 783.99f, 1046.5f};
        float sum = 0;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const float start = 0.09f * static_cast<float>(i);
            const float u = t - start;
            // Notes start 90 ms apart and overlap, so each sample sums those already begun.
            if (u < 0) continue;
            // Modulation depth, which falls as the note rings: the attack is bright and the rest
            // close to a plain sine.
            const float index = 1.5f * Decay(u, 0.15f);
            sum += std::sin(kTau * notes[i] * u + index * std::sin(kTau * notes[i] * 2 * u)) * FadeIn(u, 0.002f) *
                   Decay(u, i == notes.size() - 1 ? 0.45f : 0.22f);
        }
        return sum + sparkle(0.5f * FadeIn(t - 0.25f, 0.1f) * Decay(t - 0.35f, 0.25f));
    });
}

Sound DayEnd() {
    return Effect("day_end.ogg", 2.4f, -3, [](float t) {
        float pad = 0;
        for (float f : {261.63f, 329.63f, 392.0f})
            pad += Harmonics(kTau * f * t, f, kRate, 6, 1.8f);
        pad *= 0.12f * FadeIn(t, 0.5f) * Decay(t - 0.5f, 0.7f);
        return pad + 0.6f * Chime(t, 783.99f) + 0.5f * Chime(t - 0.22f, 659.25f) + 0.6f * Chime(t - 0.44f, 523.25f);
    });
}

} // namespace

std::vector<Sound> MakeEffects() {
    std::vector<Sound> effects;
    // An effect is only produced if its maker is listed here. The order is also the order in which
    // main writes and reports the effects. A file name must not begin with "theme_", or main would
    // measure it as looping music.
    for (auto make : {Button, ShopPage, BoxTaken, BoxPlaced, BoxThrown, Stocking, Sign, Scanner, Drawer, PaperNote,
                      CoinDrop, TerminalKey, Payment, WalletCoin, LevelUp, DayEnd})
        effects.push_back(make());
    return effects;
}

} // namespace sounds
