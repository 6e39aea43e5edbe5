/*
 * Turns an interleaved float buffer into an Ogg Vorbis file and back. For writing, samples are
 * split by channel, analysed into blocks, coded as packets and gathered into pages that go to disk
 * as they fill. The header packets precede the audio, and an end mark brings out what the encoder
 * still holds. Reading decodes block by block and interleaves the channels again.
 */
#include "ogg_file.h"

#include <cstdio>
#include <fstream>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace sounds {

bool WriteOgg(const std::filesystem::path& path, const Buffer& buffer, float quality) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, buffer.channels, buffer.rate, quality) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "corner-market make-sounds");
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_page page;
    // Writes whichever page the last flush or pageout filled, so it must run before the next such
    // call.
    const auto write = [&] {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &comments, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    // Flushing forces the headers out even when the page is not full, so that audio starts on a
    // new page, as the format requires.
    while (ogg_stream_flush(&stream, &page) != 0)
        write();

    const auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                    write();
            }
        }
    };
    constexpr std::size_t kChunk = 4096;
    const std::size_t frames = buffer.Frames();
    // Feeds the encoder in chunks: 10000 frames go in as 4096, 4096 and 1808.
    for (std::size_t at = 0; at < frames; at += kChunk) {
        const std::size_t count = std::min(kChunk, frames - at);
        float** channels = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        for (std::size_t i = 0; i < count; ++i) {
            for (int c = 0; c < buffer.channels; ++c)
                channels[c][i] =
                    buffer.samples[(at + i) * static_cast<std::size_t>(buffer.channels) + static_cast<std::size_t>(c)];
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        drain();
    }
    // A count of zero marks the end of the input; without it the last blocks would stay in the
    // encoder.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0)
        write();
    // The block and the encoder state are cleared before the info they were set up from.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return static_cast<bool>(out);
}

std::optional<Buffer> ReadOgg(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return std::nullopt;
    const vorbis_info* info = ov_info(&file, -1);
    Buffer buffer(info->channels, static_cast<int>(info->rate), 0);
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        // Zero is the end and a negative value an error; both stop here and keep the frames
        // decoded so far.
        if (frames <= 0) break;
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < buffer.channels; ++c)
                buffer.samples.push_back(pcm[c][i]);
        }
    }
    ov_clear(&file);
    return buffer;
}

} // namespace sounds
