/*
 * Encodes RGBA8 pixels as an uncompressed PNG and saves it. EncodePng prefixes each row with its
 * filter byte, wraps the rows in a zlib stream of stored blocks, and frames the result with Chunk,
 * which adds length and CRC. WritePng checks the sizes, writes those bytes to a temporary file
 * beside the target and renames it only once everything has been flushed and closed, so a failed
 * write leaves an existing picture untouched.
 */
#include "engine/graphics/png_writer.h"

#include <array>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace engine {

namespace {
// Table-driven CRC-32, low bit first. It returns the running value; the final inversion is left to
// the caller, as in Chunk.
std::uint32_t Crc(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0xffffffffu) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return crc;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> s));
}

void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    // The length counts the data alone, while the CRC below also covers the four type bytes.
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, Crc(out.data() + start, out.size() - start) ^ 0xffffffffu);
}
} // namespace

std::vector<std::uint8_t> EncodePng(const std::vector<std::uint8_t>& rgba, int width, int height) {
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    // Each row starts with filter type 0: the bytes as they are.
    std::vector<std::uint8_t> raw;
    raw.reserve((w * 4 + 1) * h);
    for (std::size_t y = 0; y < h; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgba.begin() + static_cast<std::ptrdiff_t>(y * w * 4),
                   rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * w * 4));
    }
    // zlib stream of stored deflate blocks.
    std::vector<std::uint8_t> z = {0x78, 0x01};
    // Adler-32 of the uncompressed rows, which zlib expects big-endian after the last block.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t v : raw) {
        a = (a + v) % 65521u;
        b = (b + a) % 65521u;
    }
    std::size_t pos = 0;
    do {
        // A stored block's length has 16 bits, so 70000 bytes become blocks of 65535 and 4465; the
        // second one's header is 01 71 11 8e ee: last flag, length low byte first, then its
        // complement.
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n & 0xff));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n & 0xff));
        z.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xff));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
    } while (pos < raw.size());
    Put32(z, (b << 16) | a);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    Put32(header, static_cast<std::uint32_t>(width));
    Put32(header, static_cast<std::uint32_t>(height));
    // Eight bits per channel, colour type 6 (RGBA), then standard compression and filtering, and
    // no interlacing.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    return out;
}

bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return false;
    }
    const std::vector<std::uint8_t> bytes = EncodePng(rgba, width, height);
    // A name of this process's own, so that two writers of one picture never share a temporary file.
    const std::string temp = path + "." + std::to_string(::getpid()) + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    std::size_t written = 0;
    // One write may take fewer bytes than asked, so the loop resumes where it stopped.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    bool ok = written == bytes.size();
    // The call stands left of && so that fsync and close both run even after a failure.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    if (error) {
        std::filesystem::remove(temp, error);
        return false;
    }
    return true;
}

} // namespace engine
