#include "platform/audio/ogg_decoder.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vorbis/vorbisfile.h>

namespace engine {

namespace {

/// An open Ogg Vorbis file read on demand; it seeks only when asked for another place than the
/// one it has reached, so playing straight on decodes each stretch once. The decoder's state
/// points into itself, so it stays where it was opened.
class OggStream final : public AudioStream {
public:
    OggStream(std::unique_ptr<OggVorbis_File> file, int channels, std::string name)
        : _file(std::move(file))
        , _channels(channels)
        , _name(std::move(name)) {}
    ~OggStream() override { ov_clear(_file.get()); }
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    std::size_t Read(std::size_t frame, float* out, std::size_t frames) override {
        if (frame != _position) {
            if (ov_pcm_seek(_file.get(), static_cast<ogg_int64_t>(frame)) != 0) return Failed();
            _position = frame;
        }
        std::size_t done = 0;
        int section = 0;
        while (done < frames) {
            float** pcm = nullptr;
            const long got = ov_read_float(_file.get(), &pcm,
                                           static_cast<int>(std::min<std::size_t>(frames - done, 4096)), &section);
            if (got == 0) break;
            if (got == OV_HOLE) continue;
            if (got < 0) return Failed(done);
            for (long i = 0; i < got; ++i) {
                for (int c = 0; c < _channels; ++c)
                    out[(done + static_cast<std::size_t>(i)) * static_cast<std::size_t>(_channels) +
                        static_cast<std::size_t>(c)] = pcm[c][i];
            }
            done += static_cast<std::size_t>(got);
        }
        _position += done;
        return done;
    }

private:
    /// Reports a damaged stretch once; the clip plays silence there.
    std::size_t Failed(std::size_t done = 0) {
        if (!_reported) Log::Error("the sound " + _name + " has a damaged stretch");
        _reported = true;
        _position = SIZE_MAX; // seek again at the next read
        return done;
    }

    std::unique_ptr<OggVorbis_File> _file;
    int _channels;
    std::string _name;
    std::size_t _position = 0; ///< The next frame the decoder gives.
    bool _reported = false;
};

} // namespace

std::shared_ptr<AudioClip> OggDecoder::Load(const std::filesystem::path& path) {
    auto opened = std::make_unique<OggVorbis_File>();
    OggVorbis_File& file = *opened;
    if (ov_fopen(path.c_str(), &file) != 0) {
        Log::Error("cannot decode the sound " + path.string() + ": not a readable Ogg Vorbis file");
        return nullptr;
    }
    const vorbis_info* info = ov_info(&file, -1);
    const int channels = info ? info->channels : 0;
    const long rate = info ? info->rate : 0;
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (channels > 0 && rate > 0 && ov_seekable(&file) && ov_streams(&file) == 1 &&
        static_cast<double>(total) > StreamSeconds * static_cast<double>(rate)) {
        return std::make_shared<AudioClip>(path.stem().string(), channels, static_cast<int>(rate),
                                           static_cast<std::size_t>(total),
                                           std::make_unique<OggStream>(std::move(opened), channels, path.string()));
    }
    std::vector<float> samples;
    if (total > 0 && channels > 0)
        samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(channels));
    bool failed = channels < 1 || rate < 1;
    int section = 0;
    while (!failed) {
        float** pcm = nullptr;
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames == 0) break;
        if (frames == OV_HOLE) continue; // a gap in the stream: skip it and go on
        if (frames < 0) {
            failed = true;
            break;
        }
        const vorbis_info* now = ov_info(&file, section);
        if (!now || now->channels != channels) {
            failed = true; // chained streams with another layout are not supported
            break;
        }
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < channels; ++c)
                samples.push_back(pcm[c][i]);
        }
    }
    ov_clear(&file);
    if (failed) {
        Log::Error("cannot decode the sound " + path.string() + ": damaged or unsupported stream");
        return nullptr;
    }
    return std::make_shared<AudioClip>(path.stem().string(), channels, static_cast<int>(rate), std::move(samples));
}

} // namespace engine
