/*
 * Composes the looping music themes and returns them as finished stereo buffers. Each theme builds
 * a Song from a tempo and one chord symbol per bar, plays a written tune through Play, then adds
 * chords, bass and drums bar by bar through EachBar. Every instrument ends in Render, which adds
 * samples to two shared buffers, the dry mix and the reverb send. Finish must come last: it mixes
 * the reverb in, sets the level and moves the dry buffer out of the Song. Positions are counted in
 * eighths and turned into seconds by Song::At.
 */
#include "sound.h"

#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace sounds {

namespace {

// Half of this, 16 kHz, is the highest frequency the music can hold, so overtones have to stay
// below it.
constexpr int kMusicRate = 32000;
// Song::Frames writes the same bar as four quarter-note beats, so a change of metre has to be made
// in both places.
constexpr int kEighthsPerBar = 8;

// ---- Notation -------------------------------------------------------------------------------

/// A MIDI note number from a name such as "C4", "F#5" or "Bb3".
int NoteNumber(std::string_view name) {
    static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    // The length test also makes the read of name[1] below valid.
    if (name.size() < 2 || !steps.contains(name[0])) throw std::invalid_argument("bad note " + std::string(name));
    int pitch = steps.at(name[0]);
    std::size_t i = 1;
    // An accidental may cross the octave: "Cb4" gives -1 + 60 = 59, the same as "B3".
    if (name[i] == '#') {
        ++pitch;
        ++i;
    } else if (name[i] == 'b') {
        --pitch;
        ++i;
    }
    // stoi throws when no number follows, so "F#" without an octave is rejected too.
    const int octave = std::stoi(std::string(name.substr(i)));
    // Octave 4 starts at 60: "C4" is 12 * 5 + 0 = 60 and "Bb3" is 12 * 4 + 10 = 58.
    return 12 * (octave + 1) + pitch;
}

struct Note {
    float start = 0;  ///< Eighths from the top of the loop.
    float length = 1; ///< Eighths.
    int midi = 60;
};

/// Reads a line of notes: "A4:2 C5 E5:3 . D5" with lengths in eighths (1 when left out), "." a
/// rest and "|" a bar line, where the bar must add up to eight eighths.
std::vector<Note> Line(std::string_view text) {
    std::vector<Note> notes;
    std::istringstream in{std::string(text)};
    std::string token;
    float at = 0, barStart = 0;
    int bar = 1;
    // Tokens are split on white space alone, so a bar line needs a space on both sides.
    while (in >> token) {
        if (token == "|") {
            // The check runs only when a "|" is read, so a line must end with one for its last bar
            // to be checked. "A4:2 C5 E5:3 D5 C5 |" passes as 2 + 1 + 3 + 1 + 1 = 8. The exact
            // comparison suits whole and half lengths, which floats hold without rounding; thirds
            // may not add up to exactly 8.
            if (at - barStart != kEighthsPerBar)
                throw std::invalid_argument("bar " + std::to_string(bar) + " does not add up: " + std::string(text));
            barStart = at;
            ++bar;
            continue;
        }
        const auto colon = token.find(':');
        const float length = colon == std::string::npos ? 1.0f : std::stof(token.substr(colon + 1));
        const std::string name = token.substr(0, colon);
        // A rest adds no note but still moves the position on below.
        if (name != ".") notes.push_back({at, length, NoteNumber(name)});
        at += length;
    }
    return notes;
}

struct Chord {
    int root = 60; ///< MIDI number of the root in octave 4.
    // Semitones above the root, root first. Extra takes entry 1 as the third, so the order
    // matters.
    std::vector<int> intervals;
};

/// A chord from its symbol: a root, then "", "m", "7", "maj7", "m7" or "sus4".
Chord ParseChord(std::string_view symbol) {
    std::size_t i = 1;
    // A second character of '#' or 'b' belongs to the root: "F#m7" splits into "F#" and "m7", and
    // "Bm7" into "B" and "m7".
    if (symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b')) i = 2;
    Chord chord;
    chord.root = NoteNumber(std::string(symbol.substr(0, i)) + "4");
    const std::string_view kind = symbol.substr(i);
    if (kind.empty())
        chord.intervals = {0, 4, 7};
    else if (kind == "m")
        chord.intervals = {0, 3, 7};
    else if (kind == "7")
        chord.intervals = {0, 4, 7, 10};
    else if (kind == "maj7")
        chord.intervals = {0, 4, 7, 11};
    else if (kind == "m7")
        chord.intervals = {0, 3, 7, 10};
    else if (kind == "sus4")
        chord.intervals = {0, 5, 7};
    else
        throw std::invalid_argument("bad chord " + std::string(symbol));
    return chord;
}

/// The chord's notes laid close together between `low` and `low + 12`.
std::vector<int> Voicing(const Chord& chord, int low) {
    std::vector<int> notes;
    // Each note is moved by octaves on its own until it lies in the range, whose upper end is
    // excluded. Fmaj7 from 53 goes from 65, 69, 72, 76 to 53, 57, 60, 64. The result keeps chord
    // order, not pitch order: C from 53 gives 60, 64, 55.
    for (int interval : chord.intervals) {
        int n = chord.root + interval;
        while (n < low)
            n += 12;
        while (n >= low + 12)
            n -= 12;
        notes.push_back(n);
    }
    return notes;
}

// ---- Instruments ----------------------------------------------------------------------------

/// A dry mix and what goes to the room.
struct Mix {
    // Both buffers have the same rate and length, so one frame index serves for the two in Render.
    Buffer dry;
    Buffer send;
    float eighth = 0; ///< Seconds.
};

/// Renders a voice sample by sample: `voice(t, frequency)` gives the sound `t` seconds into a note.
template <class Voice>
void Render(Mix& mix, float startSeconds, float seconds, float midi, float gain, float pan, float send, Voice&& voice) {
    const auto rate = static_cast<float>(mix.dry.rate);
    // A note may run past the end of the loop; its frame numbers are handed to AddPanned as they
    // are.
    const auto first = static_cast<std::int64_t>(startSeconds * rate);
    const auto count = static_cast<std::int64_t>(seconds * rate);
    const float frequency = Frequency(midi);
    for (std::int64_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        // Called once per sample with t rising from 0. Flute, Kick and Hit rely on this, since
        // their phase, noise and filter move on with each call.
        const float v = voice(t, frequency) * gain;
        mix.dry.AddPanned(first + i, v, pan);
        if (send > 0) mix.send.AddPanned(first + i, v * send, pan);
    }
}

/// A soft electric piano: two-operator FM whose brightness falls as the note rings.
void Piano(Mix& mix, float start, float hold, float midi, float gain, float pan) {
    // `hold` is how long the key is down. The rendered time comes from env.Length(hold) and the
    // level from env.At(t, hold), so the two must be given the same hold; the other pitched
    // instruments follow the same pattern.
    const Envelope env{0.004f, 1.4f, 0.0f, 0.25f};
    Render(mix, start, env.Length(hold), midi, gain, pan, 0.35f, [&](float t, float f) {
        // Modulation depth: 1.3 at the strike, settling at 0.2 so the held note keeps some colour.
        const float index = 1.1f * std::exp(-t / 0.35f) + 0.2f;
        const float tine = 0.06f * std::sin(kTau * 7.0f * f * t) * std::exp(-t / 0.03f);
        return (std::sin(kTau * f * t + index * std::sin(kTau * f * t)) + tine) * env.At(t, hold);
    });
}

/// A mellow marimba: a fundamental with the bar's fourth overtone, which dies quickly.
void Marimba(Mix& mix, float start, float hold, float midi, float gain, float pan) {
    const Envelope env{0.0015f, 0.5f, 0.0f, 0.12f};
    Render(mix, start, env.Length(hold), midi, gain, pan, 0.3f, [&](float t, float f) {
        const float body = std::sin(kTau * f * t);
        const float overtone = 0.3f * std::sin(kTau * 3.93f * f * t) * std::exp(-t / 0.05f);
        return (body + overtone) * env.At(t, hold);
    });
}

/// A breathy flute with a vibrato that comes in as the note is held.
void Flute(Mix& mix, float start, float hold, float midi, float gain, float pan) {
    const Envelope env{0.06f, 0.3f, 0.85f, 0.12f};
    const float rate = static_cast<float>(mix.dry.rate);
    // The vibrato changes the frequency, so phase is added up sample by sample. Multiplying a
    // varying frequency by t would make the pitch swing grow with the length of the note.
    float phase = 0;
    // The seed mixes pitch and start time, so repeated notes do not share identical breath noise,
    // while the same score gives the same seeds.
    Noise noise(static_cast<std::uint32_t>(midi * 977 + start * 131));
    Biquad breath = Biquad::BandPass(rate, Frequency(midi) * 2, 2.0f);
    Render(mix, start, env.Length(hold), midi, gain, pan, 0.4f, [&](float t, float f) {
        // Vibrato starts after 0.2 s and reaches 0.4% either way, about 7 cents.
        const float depth = 0.004f * FadeIn(t - 0.2f, 0.4f);
        phase += kTau * f * (1 + depth * std::sin(kTau * 5.2f * t)) / rate;
        const float tone = std::sin(phase) + 0.22f * std::sin(2 * phase) + 0.08f * std::sin(3 * phase);
        return (tone + 0.35f * breath.Process(noise.Next())) * env.At(t, hold);
    });
}

/// A vibraphone: bright strike, long ring, a gentle tremolo.
void Vibes(Mix& mix, float start, float hold, float midi, float gain, float pan) {
    const Envelope env{0.002f, 1.1f, 0.0f, 0.3f};
    Render(mix, start, env.Length(hold), midi, gain, pan, 0.4f, [&](float t, float f) {
        // Moves between 0.8 and 1, so it only ever lowers the level. The strike below is left out
        // of it.
        const float tremolo = 1 - 0.2f * (0.5f + 0.5f * std::sin(kTau * 5.5f * t));
        const float strike = 0.25f * std::sin(kTau * 4.0f * f * t) * std::exp(-t / 0.04f);
        return (std::sin(kTau * f * t) * tremolo + strike) * env.At(t, hold);
    });
}

/// A warm pad: band-limited harmonics of two slightly detuned voices, slow to swell.
void Pad(Mix& mix, float start, float hold, float midi, float gain, float pan) {
    const Envelope env{0.45f, 1.0f, 1.0f, 0.5f};
    const float rate = static_cast<float>(mix.dry.rate);
    Render(mix, start, env.Length(hold), midi, gain, pan, 0.6f, [&](float t, float f) {
        // The two voices sit 0.35% above and below the note, so they beat slowly against each
        // other: about 1.5 times a second at 220 Hz. The 1.3 radian offset in the second keeps
        // them from starting in phase.
        const float a = Harmonics(kTau * f * 1.0035f * t, f, rate, 8, 1.7f);
        const float b = Harmonics(kTau * f * 0.9965f * t + 1.3f, f, rate, 8, 1.7f);
        return 0.5f * (a + b) * env.At(t, hold);
    });
}

/// A plucked string: each harmonic dies faster than the one below it.
void Pluck(Mix& mix, float start, float hold, float midi, float gain, float pan) {
    const Envelope env{0.002f, 10.0f, 1.0f, 0.15f};
    const float rate = static_cast<float>(mix.dry.rate);
    Render(mix, start, env.Length(hold), midi, gain, pan, 0.45f, [&](float t, float f) {
        float sum = 0;
        // Stops below 45% of the sample rate, 14.4 kHz here, so that no harmonic folds back as a
        // false tone.
        for (int k = 1; k <= 6 && f * static_cast<float>(k) < rate * 0.45f; ++k) {
            const auto kf = static_cast<float>(k);
            // Harmonic 1 decays at a rate of 3 per second and harmonic 6 at 9 per second, so the
            // string grows duller as it rings.
            sum += std::sin(kTau * kf * f * t) / std::pow(kf, 1.3f) * std::exp(-t * (1.8f + 1.2f * kf));
        }
        return sum * env.At(t, hold);
    });
}

/// A round bass with a soft pluck.
void Bass(Mix& mix, float start, float hold, float midi, float gain) {
    // Bass takes no pan and sits in the centre, so its signature does not fit Play; the themes
    // call it directly.
    const Envelope env{0.008f, 0.45f, 0.55f, 0.07f};
    Render(mix, start, env.Length(hold), midi, gain, 0, 0.05f, [&](float t, float f) {
        const float tone =
            std::sin(kTau * f * t) + 0.3f * std::sin(2 * kTau * f * t) + 0.08f * std::sin(3 * kTau * f * t);
        // tanh rounds off the peaks, which keeps the tone within -1 and 1 and adds a little
        // warmth.
        return std::tanh(1.2f * tone) * env.At(t, hold);
    });
}

void Kick(Mix& mix, float start, float gain) {
    const float rate = static_cast<float>(mix.dry.rate);
    float phase = 0;
    // The note number 60 is only a filler, since the voice ignores the frequency. A send of 0
    // keeps the kick out of the reverb.
    Render(mix, start, 0.6f, 60, gain, 0, 0.0f, [&](float t, float) {
        // Sweeps from 118 Hz down towards 48 Hz. As in Flute, a moving pitch needs a running
        // phase.
        phase += kTau * (48 + 70 * std::exp(-t / 0.035f)) / rate;
        return std::sin(phase) * FadeIn(t, 0.002f) * std::exp(-t / 0.16f);
    });
}

/// Filtered noise with a short envelope: shakers, brushes, rim taps.
void Hit(Mix& mix, float start, float gain, float pan, Biquad filter, float attack, float decay, std::uint32_t seed) {
    Noise noise(seed);
    // Eight decay times after the attack the level is e^-8, about 0.03%, so the cut is not heard.
    // The filter arrives by value, so each hit works on its own copy and starts with the state it
    // was given.
    Render(mix, start, attack + decay * 8, 60, gain, pan, 0.2f, [&](float t, float) {
        return filter.Process(noise.Next()) * FadeIn(t, attack) * std::exp(-std::max(0.0f, t - attack) / decay);
    });
}

// ---- Arrangement ----------------------------------------------------------------------------

/// A song's frame: tempo, bars, chords and its mix buffers.
struct Song {
    float bpm = 90;
    std::vector<Chord> chords; ///< One per bar.
    Mix mix;

    // The number of symbols fixes the length of the loop, so the tune must be written for the same
    // number of bars. An eighth lasts 30 / tempo seconds, a third of a second at 90 bpm.
    Song(float tempo, std::initializer_list<std::string_view> symbols)
        : bpm(tempo)
        , mix{Buffer(2, kMusicRate, Frames(tempo, symbols.size()), true),
              Buffer(2, kMusicRate, Frames(tempo, symbols.size()), true), 30.0f / tempo} {
        for (std::string_view s : symbols)
            chords.push_back(ParseChord(s));
    }
    static std::size_t Frames(float tempo, std::size_t bars) {
        // Rounds the whole loop once instead of each bar, so the error stays below one frame or so
        // however many bars there are. 16 bars at 90 bpm last 42.67 s, or 1365333 frames.
        return static_cast<std::size_t>(std::lround(static_cast<float>(bars) * 4 * 60 / tempo * kMusicRate));
    }
    [[nodiscard]] int Bars() const { return static_cast<int>(chords.size()); }
    /// Seconds from the top of the loop to an eighth.
    [[nodiscard]] float At(float eighths) const { return eighths * mix.eighth; }

    /// Plays a line of notes with an instrument; notes on the beat are a little stronger.
    template <class Instrument> void Play(std::string_view text, Instrument instrument, float gain, float pan) {
        // Seeded from the length of the text, so a given tune gets the same small variations on
        // each run, and an edit that changes the length reshuffles them.
        Noise humanise(static_cast<std::uint32_t>(text.size() * 7919));
        for (const Note& n : Line(text)) {
            // The start is cut to a whole eighth first, so eighths 0, 2, 4 and 6 of a bar count as
            // beats, and so does 2.5.
            const bool onBeat = static_cast<int>(n.start) % 2 == 0;
            const float accent = (onBeat ? 1.0f : 0.85f) * (1 + 0.06f * humanise.Next());
            const float nudge = 0.004f * humanise.Next();
            // The nudge can only delay a note, so one at the top of the loop never gets a negative
            // start. Holding 95% of the length lets go just before the next note.
            instrument(mix, At(n.start) + std::max(0.0f, nudge), At(n.length) * 0.95f, static_cast<float>(n.midi),
                       gain * accent, pan);
        }
    }
    /// Runs `step(bar, chord)` for every bar.
    void EachBar(const std::function<void(int, const Chord&)>& step) const {
        for (int bar = 0; bar < Bars(); ++bar)
            step(bar, chords[static_cast<std::size_t>(bar)]);
    }

    /// Adds the room and sets the level: the loudest moment at `loudestDb`.
    Buffer Finish(float wet, float loudestDb) {
        // The reverb goes in before the level is measured, because it adds to the loudness.
        AddReverb(mix.send, mix.dry, wet, 0.82f, 0.35f);
        // Empties mix.dry, so a Song can be finished only once and nothing may be played into it
        // afterwards.
        Buffer out = std::move(mix.dry);
        // The loudest 50 ms, measured here as the game will measure it.
        const std::size_t window = kMusicRate / 20;
        double loudest = 0;
        // Windows of 1600 frames overlap by half, so a loud moment is not missed by falling across
        // a boundary. Indexes wrap round, so the last windows also cover the join between the end
        // and the start of the loop.
        for (std::size_t start = 0; start < out.Frames(); start += window / 2) {
            double sum = 0;
            for (std::size_t i = start; i < start + window; ++i) {
                for (int c = 0; c < 2; ++c) {
                    const float v = out.samples[(i % out.Frames()) * 2 + static_cast<std::size_t>(c)];
                    sum += static_cast<double>(v) * v;
                }
            }
            loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(window * 2)));
        }
        // `loudest` is a root mean square over both channels and is the divisor here, so a song
        // must contain some sound by now.
        out.Scale(DbToGain(loudestDb) / static_cast<float>(loudest));
        return out;
    }
};

// main wants the music at least 3 dB under the quietest effect, so at this level each effect's
// loudest moment has to measure about -21 dB or more.
constexpr float kMusicLoudestDb = -24;

/// A bright, easy-going morning in F: marimba tune, electric piano, round bass, a soft shaker.
Sound Morning() {
    Song song(90, {"Fmaj7", "Dm7", "Bbmaj7", "C", "Fmaj7", "Am7", "Bbmaj7", "C", "Dm7", "Am7", "Bbmaj7", "F", "Gm7",
                   "Am7", "Bb", "C7"});
    // Each piece after the first begins with a space because adjacent literals are joined as they
    // stand; without it "|" and the next note would become one bad token.
    song.Play("A4:2 C5 E5:3 D5 C5 | D5:2 C5 A4:3 F4:2 | F4 G4 A4:2 D5:2 C5:2 | C5:3 Bb4 G4:4 |"
              " A4:2 C5 F5:3 E5 D5 | E5:2 C5 A4:3 G4 A4 | Bb4:2 D5:2 F5:2 D5:2 | C5:4 .:2 G4 A4 |"
              " F5:2 E5 D5 C5:2 A4:2 | C5:2 E5:2 D5 C5 A4:2 | D5:3 C5 Bb4:2 A4:2 | A4:2 C5:2 F4:4 |"
              " G4 A4 Bb4:2 D5:2 F5:2 | E5:3 D5 C5:2 A4:2 | Bb4:2 D5:2 C5:2 Bb4:2 | G4:2 A4 Bb4 C5:2 E4:2 |",
              Marimba, 0.26f, 0.15f);
    song.EachBar([&](int bar, const Chord& chord) {
        const float top = song.At(static_cast<float>(bar * kEighthsPerBar));
        int voice = 0;
        for (int n : Voicing(chord, 53)) {
            // Chord notes alternate left and right, starting on the left.
            const float pan = voice++ % 2 ? 0.3f : -0.3f;
            Piano(song.mix, top, song.At(4.5f), static_cast<float>(n), 0.075f, pan);
            Piano(song.mix, top + song.At(5), song.At(2.5f), static_cast<float>(n), 0.05f, pan);
        }
        // Roots lie in octave 4, so 24 semitones down puts the bass in octave 2: F is 65 - 24 =
        // 41. Every chord kind that ParseChord knows contains the interval 7, so root + 7 fits
        // them all.
        const int root = chord.root - 24, fifth = root + 7;
        Bass(song.mix, top, song.At(2.8f), static_cast<float>(root), 0.2f);
        Bass(song.mix, top + song.At(3), song.At(0.9f), static_cast<float>(root), 0.16f);
        Bass(song.mix, top + song.At(4), song.At(1.8f), static_cast<float>(fifth), 0.18f);
        Bass(song.mix, top + song.At(6), song.At(1.8f), static_cast<float>(root + 12), 0.15f);
        for (int e = 0; e < kEighthsPerBar; ++e) {
            const float at = top + song.At(static_cast<float>(e));
            // Off-beat eighths are the louder ones. Bar and eighth make each shaker seed
            // different, and the 501 offset below keeps the tap seeds clear of them: shakers use 1
            // to 248, taps 503 to 747.
            Hit(song.mix, at, e % 2 ? 0.07f : 0.04f, 0.35f, Biquad::HighPass(kMusicRate, 7000), 0.006f, 0.03f,
                static_cast<std::uint32_t>(bar * 16 + e + 1));
            if (e == 0 || e == 4) Kick(song.mix, at, 0.22f);
            if (e == 2 || e == 6)
                Hit(song.mix, at, 0.06f, -0.2f, Biquad::BandPass(kMusicRate, 1900, 1.6f), 0.002f, 0.025f,
                    static_cast<std::uint32_t>(bar * 16 + e + 501));
        }
    });
    // The "theme_" prefix is what makes main measure a file as a loop. The last value is the
    // encoder quality that main passes to WriteOgg.
    return {"theme_morning.ogg", song.Finish(0.9f, kMusicLoudestDb), 0.1f};
}

/// A slower, dreamier afternoon in D: flute tune over a pad, a harp-like arpeggio and brushes.
Sound Afternoon() {
    Song song(84, {"Dmaj7", "Bm7", "Em7", "A7", "Dmaj7", "F#m7", "Gmaj7", "A", "Bm7", "F#m7", "Gmaj7", "Dmaj7", "Em7",
                   "A7", "Gmaj7", "A7"});
    song.Play("F#5:3 E5 D5:2 A4:2 | B4:4 D5:2 F#5:2 | G5:3 F#5 E5:2 B4:2 | C#5:2 E5:2 A4:4 |"
              " F#5:2 A5:2 F#5 E5 D5:2 | C#5:3 E5 A4:4 | B4:2 D5:2 F#5:2 G5:2 | E5:6 .:2 |"
              " D5:2 F#5:2 A5:3 F#5 | E5:3 C#5 A4:4 | B4:2 D5 E5 F#5:4 | A4:4 F#4:4 |"
              " G4:2 B4:2 E5:2 D5:2 | C#5:4 E5:2 G5:2 | F#5:3 E5 D5:2 B4:2 | C#5:4 E5:2 .:2 |",
              Flute, 0.2f, -0.1f);
    song.EachBar([&](int bar, const Chord& chord) {
        const float top = song.At(static_cast<float>(bar * kEighthsPerBar));
        const std::vector<int> notes = Voicing(chord, 54);
        int voice = 0;
        for (int n : notes)
            Pad(song.mix, top, song.At(7.6f), static_cast<float>(n), 0.045f, voice++ % 2 ? 0.45f : -0.45f);
        // Up and back down the chord an octave higher, one note an eighth.
        for (int e = 0; e < kEighthsPerBar; ++e) {
            const std::size_t count = notes.size();
            // Walks to the last chord note and back without repeating either end. Four notes give
            // the indexes 0 1 2 3 2 1 0 1, three give 0 1 2 1 0 1 2 1. A chord needs at least two
            // notes, or the divisor would be 0.
            const std::size_t step = static_cast<std::size_t>(e) % (2 * count - 2);
            const std::size_t index = step < count ? step : 2 * count - 2 - step;
            Pluck(song.mix, top + song.At(static_cast<float>(e)), song.At(1), static_cast<float>(notes[index] + 12),
                  0.07f, 0.4f);
        }
        const int root = chord.root - 24;
        Bass(song.mix, top, song.At(3.7f), static_cast<float>(root), 0.2f);
        Bass(song.mix, top + song.At(4), song.At(1.8f), static_cast<float>(root + 7), 0.16f);
        Bass(song.mix, top + song.At(6), song.At(1.8f), static_cast<float>(root + 12), 0.13f);
        Kick(song.mix, top, 0.16f);
        for (int e : {2, 6})
            Hit(song.mix, top + song.At(static_cast<float>(e)), 0.09f, -0.25f, Biquad::BandPass(kMusicRate, 3200, 0.7f),
                0.02f, 0.09f, static_cast<std::uint32_t>(bar * 8 + e + 1));
    });
    return {"theme_afternoon.ogg", song.Finish(1.1f, kMusicLoudestDb), 0.1f};
}

/// The extra level's theme in G: livelier, vibraphone tune, piano chords, a walking bass.
Sound Extra() {
    // 18 bars at 100 bpm last 43.2 s. With 16 the loop would be 38.4 s, under the 40 s that main
    // accepts for music.
    Song song(100, {"G", "Em", "C", "D", "G", "B7", "Em", "D", "C", "D", "Bm", "Em", "Am7", "D7", "G", "D7", "C", "D"});
    song.Play("D5 G5 B5:2 A5 G5 D5:2 | E5:2 G5 E5 B4:4 | C5 E5 G5:2 E5 C5 G4:2 | A4:2 D5:2 F#5:2 A5:2 |"
              " B5:3 A5 G5:2 D5:2 | D#5:2 F#5:2 B4:4 | E5 F#5 G5:2 B5:2 G5:2 | F#5:4 .:2 D5 E5 |"
              " G5:2 E5 C5 E5:2 G5:2 | F#5:2 A5 F#5 D5:4 | D5:2 F#5:2 B5:2 A5:2 | G5:3 F#5 E5:4 |"
              " C5:2 E5:2 G5:2 E5:2 | F#5:2 A5:2 C6:2 A5:2 | B5:2 G5:2 D5:2 B4:2 | C5:2 A4:2 F#4:2 A4:2 |"
              " E5:2 G5:2 C5:2 E5:2 | F#5:3 E5 D5:2 C5:2 |",
              Vibes, 0.2f, 0.2f);
    song.EachBar([&](int bar, const Chord& chord) {
        const float top = song.At(static_cast<float>(bar * kEighthsPerBar));
        for (int n : Voicing(chord, 55)) {
            // The chords fall only between the beats, which the bass notes fill.
            for (int e : {1, 3, 5, 7})
                Piano(song.mix, top + song.At(static_cast<float>(e)), song.At(0.7f), static_cast<float>(n), 0.04f,
                      -0.35f);
        }
        const int root = chord.root - 24;
        // Taken from the chord, so the bass follows major and minor: Em walks 40, 43, 47, 43.
        const int third = root + chord.intervals[1], fifth = root + 7;
        int walk = 0;
        for (int n : {root, third, fifth, third})
            Bass(song.mix, top + song.At(static_cast<float>(2 * walk++)), song.At(1.8f), static_cast<float>(n), 0.2f);
        for (int e = 0; e < kEighthsPerBar; ++e) {
            const float at = top + song.At(static_cast<float>(e));
            Hit(song.mix, at, e % 2 ? 0.08f : 0.05f, 0.3f, Biquad::HighPass(kMusicRate, 6500), 0.004f, 0.035f,
                static_cast<std::uint32_t>(bar * 16 + e + 1));
            // The softer kick on the last eighth leads into the next bar.
            if (e == 0 || e == 4 || e == 7) Kick(song.mix, at, e == 7 ? 0.12f : 0.22f);
            if (e == 2 || e == 6)
                Hit(song.mix, at, 0.1f, -0.15f, Biquad::BandPass(kMusicRate, 1500, 1.0f), 0.003f, 0.06f,
                    static_cast<std::uint32_t>(bar * 16 + e + 701));
        }
    });
    return {"theme_extra.ogg", song.Finish(0.8f, kMusicLoudestDb), 0.1f};
}

} // namespace

// A new theme has to be added here to be written. main puts these ahead of the effects.
std::vector<Sound> MakeMusic() {
    std::vector<Sound> music;
    music.push_back(Morning());
    music.push_back(Afternoon());
    music.push_back(Extra());
    return music;
}

} // namespace sounds
