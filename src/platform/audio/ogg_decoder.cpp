#include "platform/audio/ogg_decoder.h"

#include "engine/core/log.h"

#include <cstdio>
#include <vorbis/vorbisfile.h>

namespace engine {

std::shared_ptr<AudioClip> OggDecoder::Load(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        Log::Error("cannot decode the sound " + path.string() + ": not a readable Ogg Vorbis file");
        return nullptr;
    }
    const vorbis_info* info = ov_info(&file, -1);
    const int channels = info ? info->channels : 0;
    const long rate = info ? info->rate : 0;
    std::vector<float> samples;
    if (const ogg_int64_t total = ov_pcm_total(&file, -1); total > 0 && channels > 0) {
        samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(channels));
    }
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
