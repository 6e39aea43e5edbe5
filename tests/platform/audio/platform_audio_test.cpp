/*
 * Tests sound decoding and output against real files and the SDL audio layer. WriteSine encodes a
 * tone of known pitch, length and loudness into the fixture's temporary directory, and the decoder
 * tests load it back and compare. Other tests cover files that cannot be decoded, and a machine
 * with no working sound driver.
 */
#include "platform/audio/ogg_decoder.h"
#include "platform/audio/sdl_audio_device.h"
#include "platform/audio/sdl_haptics.h"
#include "support/engine_fixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vorbis/vorbisenc.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Encodes `seconds` of a 440 Hz sine at half amplitude into an Ogg Vorbis file.
void WriteSine(const fs::path& path, int channels, int rate, float seconds) {
    std::ofstream out(path, std::ios::binary);
    vorbis_info vi;
    vorbis_info_init(&vi);
    // A failed ASSERT returns from this helper only, which is why the helper has to return void.
    ASSERT_EQ(vorbis_encode_init_vbr(&vi, channels, rate, 0.4f), 0);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // The 1 is the stream's serial number; the file holds a single stream, so no other serial can
    // clash with it.
    ogg_stream_init(&os, 1);
    ogg_page page;
    auto write = [&] {
        // A page's header and body lie in separate buffers and must reach the file in this order.
        out.write(reinterpret_cast<const char*>(page.header), page.header_len)
            .write(reinterpret_cast<const char*>(page.body), page.body_len);
    };

    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    // Vorbis requires these three header packets first, in this order. Flushing them out at once
    // makes the audio begin on a fresh page.
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    while (ogg_stream_flush(&os, &page) != 0)
        write();

    // Half a second at 22050 Hz gives 11025 frames, all handed to the encoder in one buffer.
    const int frames = static_cast<int>(seconds * static_cast<float>(rate));
    float** buffer = vorbis_analysis_buffer(&vd, frames);
    for (int i = 0; i < frames; ++i) {
        const float v =
            0.5f * std::sin(2 * std::numbers::pi_v<float> * 440 * static_cast<float>(i) / static_cast<float>(rate));
        for (int c = 0; c < channels; ++c)
            buffer[c][i] = v;
    }
    vorbis_analysis_wrote(&vd, frames);
    // Writing zero frames marks the end of the sound; without it the encoder would keep waiting
    // for more input and hold back the last blocks.
    vorbis_analysis_wrote(&vd, 0);
    ogg_packet packet;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, nullptr);
        vorbis_bitrate_addblock(&vb);
        while (vorbis_bitrate_flushpacket(&vd, &packet) != 0) {
            ogg_stream_packetin(&os, &packet);
            // Gives a page only once enough packets have gathered, so the flush after the loop
            // writes whatever remains.
            while (ogg_stream_pageout(&os, &page) != 0)
                write();
        }
    }
    while (ogg_stream_flush(&os, &page) != 0)
        write();
    // The block and the analysis state refer to vorbis_info, so that is cleared last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
}

class PlatformAudioTest : public testing_support::EngineTest {
protected:
    PlatformAudioTest() {
        // mkdtemp replaces the XXXXXX in place, so it needs a writable string; each test gets a
        // directory of its own.
        std::string pattern = (fs::temp_directory_path() / "cm-audio-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
    }
    ~PlatformAudioTest() override { fs::remove_all(dir); }
    fs::path dir;
};

} // namespace

TEST_F(PlatformAudioTest, DecodesOggVorbis) {
    WriteSine(dir / "beep.ogg", 2, 22050, 0.5f);
    OggDecoder decoder;
    auto clip = decoder.Load(dir / "beep.ogg");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "beep");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
    EXPECT_FALSE(clip->Streamed()) << "a short sound is decoded whole";
    float peak = 0;
    for (float v : clip->Samples())
        peak = std::max(peak, std::fabs(v));
    // Vorbis is lossy, so the peak only has to come near the 0.5 that was encoded.
    EXPECT_NEAR(peak, 0.5f, 0.1f);
}

TEST_F(PlatformAudioTest, ALongSoundStreamsTheSamplesThatAWholeDecodeHolds) {
    WriteSine(dir / "theme.ogg", 2, 22050, 12);
    OggDecoder decoder;
    const auto streamed = decoder.Load(dir / "theme.ogg");
    // Loaded just like the first clip, but read through Samples(), which supplies the entire
    // decode as the reference; the first clip is read only frame by frame.
    const auto whole = decoder.Load(dir / "theme.ogg");
    ASSERT_NE(streamed, nullptr);
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(streamed->Streamed());
    const std::vector<float>& reference = whole->Samples();
    const std::size_t frames = streamed->Frames();
    ASSERT_EQ(reference.size(), frames * 2);
    EXPECT_NEAR(streamed->Length(), 12.0f, 0.01f);
    // Straight on over block edges, then the jumps that playback makes: to the end, round the
    // loop to the start, back into the middle, and on past what the blocks keep.
    constexpr std::size_t B = AudioClip::BlockFrames;
    std::vector<std::pair<std::size_t, std::size_t>> runs = {
        {0, 3 * B + 9}, {frames - 300, frames}, {0, 200}, {5 * B + 17, 5 * B + 400}, {9 * B - 5, 14 * B}};
    // Each pair is a first frame and one past the last, read in this order from the same clip. The
    // last run starts 5 frames before block 9 and ends with block 13, so the sound must last at
    // least 14 blocks.
    for (const auto& [from, to] : runs) {
        for (std::size_t f = from; f < to; ++f) {
            for (int c = 0; c < 2; ++c) {
                // The reference interleaves its two channels: frame 100 of channel 1 is at index
                // 201.
                ASSERT_NEAR(streamed->Sample(f, c), reference[f * 2 + static_cast<std::size_t>(c)], 1e-5f)
                    << "frame " << f << " channel " << c;
            }
        }
    }
}

TEST_F(PlatformAudioTest, DamagedFilesAreReportedNotLoaded) {
    // The text opens with the real Ogg page marker, so looking at the first four bytes alone would
    // not reject it. The temporary stream closes the file before Load opens it.
    std::ofstream(dir / "broken.ogg") << "OggS but not really";
    OggDecoder decoder;
    EXPECT_EQ(decoder.Load(dir / "broken.ogg"), nullptr);
    EXPECT_EQ(decoder.Load(dir / "missing.ogg"), nullptr);
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(PlatformAudioTest, WithoutASoundDeviceTheSilentDriverTakesTheMix) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The driver name is set before this call because SDL reads it when audio starts; Open must
    // still return a device, one that reports itself silent.
    auto device = SdlAudioDevice::Open(48000);
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->Silent());
    EXPECT_GT(device->SampleRate(), 0);
    const int wanted = device->FramesWanted();
    ASSERT_GT(wanted, 0);
    // Counts are in stereo frames, so 512 wanted frames would need 1024 floats, while Submit is
    // given the 512.
    std::vector<float> frames(static_cast<std::size_t>(wanted) * 2, 0.25f);
    device->Submit(frames.data(), wanted);
    EXPECT_LT(device->FramesWanted(), wanted) << "what was queued is not asked for again";

    // Without a rumble device, haptics do nothing and do not fail.
    SdlHaptics haptics;
    haptics.Play(HapticPreset::Success);
    haptics.PlayConstant(0.5f, 0.5f, 0.1f);
    haptics.Stop();
}
