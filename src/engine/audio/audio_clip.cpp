/*
 * Serves samples from one of two stores: an array decoded whole, or a stream read in blocks
 * through a small cache. Frame numbers are the clip's own, and samples are interleaved, so a frame
 * starts at its number times the channel count. Reading a streamed clip changes its cache even
 * through a const clip, so reads of one clip must not overlap.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : _name(std::move(name))
    , _channels(channels)
    , _frequency(frequency)
    , _samples(std::move(samples)) {
    // Must come before the modulo and division below, which cannot take a channel count of zero.
    if (channels < 1 || frequency < 1) throw std::invalid_argument("an audio clip needs channels and a rate");
    // Drops a trailing partial frame: 7 samples in 2 channels become 6, which is 3 frames.
    _samples.resize(_samples.size() - _samples.size() % static_cast<std::size_t>(channels));
    _frames = _samples.size() / static_cast<std::size_t>(channels);
}

AudioClip::AudioClip(std::string name, int channels, int frequency, std::size_t frames,
                     std::unique_ptr<AudioStream> stream)
    : _name(std::move(name))
    , _channels(channels)
    , _frequency(frequency)
    , _frames(frames)
    , _stream(std::move(stream)) {
    if (channels < 1 || frequency < 1) throw std::invalid_argument("an audio clip needs channels and a rate");
    if (!_stream) throw std::invalid_argument("a streamed audio clip needs a stream");
    // Blocks get their full size once, so a cache miss later overwrites them without allocating.
    for (Block& b : _blocks)
        b.samples.resize(BlockFrames * static_cast<std::size_t>(channels));
}

std::shared_ptr<AudioClip> AudioClip::FromS16(std::string name, int channels, int frequency,
                                              const std::int16_t* samples, std::size_t count) {
    std::vector<float> converted(count);
    for (std::size_t i = 0; i < count; ++i)
        converted[i] = static_cast<float>(samples[i]) / 32768.0f;
    return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(converted));
}

const std::vector<float>& AudioClip::Samples() const {
    // The array of a streamed clip stays empty until the first call, so its size tells whether the
    // decoding is done.
    if (_stream && _samples.size() != _frames * static_cast<std::size_t>(_channels)) {
        _samples.assign(_frames * static_cast<std::size_t>(_channels), 0.0f);
        const std::size_t got = _stream->Read(0, _samples.data(), _frames);
        std::fill(_samples.begin() + static_cast<std::ptrdiff_t>(got * static_cast<std::size_t>(_channels)),
                  _samples.end(), 0.0f);
    }
    return _samples;
}

float AudioClip::StreamedSample(std::size_t frame, int channel) const {
    // Rounds down to a block start: frame 5000 lies in the block from 4096, at offset 904.
    const std::size_t first = frame - frame % BlockFrames;
    std::size_t at = _lastBlock;
    if (_blocks[at].first != first) {
        const auto found =
            std::find_if(_blocks.begin(), _blocks.end(), [&](const Block& b) { return b.first == first; });
        if (found != _blocks.end()) {
            at = static_cast<std::size_t>(found - _blocks.begin());
        } else {
            // The block read longest ago makes way; what the stream cannot give is silence.
            at = static_cast<std::size_t>(
                std::min_element(_blocks.begin(), _blocks.end(),
                                 [](const Block& a, const Block& b) { return a.used < b.used; }) -
                _blocks.begin());
            Block& b = _blocks[at];
            b.first = first;
            // The last block may be short: of 10000 frames, the block from 8192 asks for 1808.
            const std::size_t wanted = first < _frames ? std::min(BlockFrames, _frames - first) : 0;
            const std::size_t got = wanted > 0 ? _stream->Read(first, b.samples.data(), wanted) : 0;
            std::fill(b.samples.begin() + static_cast<std::ptrdiff_t>(got * static_cast<std::size_t>(_channels)),
                      b.samples.end(), 0.0f);
        }
        _lastBlock = at;
    }
    Block& b = _blocks[at];
    // Unfilled blocks still have a stamp of 0, so they are taken before a filled one is replaced.
    b.used = ++_reads;
    return b.samples[(frame - first) * static_cast<std::size_t>(_channels) + static_cast<std::size_t>(channel)];
}

} // namespace engine
