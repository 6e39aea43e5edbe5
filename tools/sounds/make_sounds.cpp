// Makes the game's music and sound effects as Ogg Vorbis files, then decodes what it wrote and
// measures it: no sample at full scale, no click where a loop joins or where an effect starts
// and ends, and the music at its loudest below every effect at its loudest.
//
//   make-sounds DIR           write every sound into DIR and measure it
//   make-sounds --check DIR   measure the sounds already in DIR

#include "ogg_file.h"
#include "sound.h"
#include "sound_measure.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace sounds;

namespace {

/// Everything at or above this is too close to full scale once decoded.
constexpr float kPeakLimitDb = -0.5f;
/// How far the music's loudest moment stays under the quietest effect's loudest moment.
constexpr float kMusicHeadroomDb = 3;

struct Row {
    std::string file;
    bool loop = false;
    float seconds = 0;
    int channels = 0, rate = 0;
    std::uintmax_t bytes = 0;
    Figures figures;
};

bool IsMusic(const std::string& file) { return file.rfind("theme_", 0) == 0; }

} // namespace

int main(int argc, char** argv) {
    const bool checkOnly = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !checkOnly) {
        std::fprintf(stderr, "usage: make-sounds DIR | make-sounds --check DIR\n");
        return 2;
    }
    const fs::path dir = argv[argc - 1];
    std::vector<std::string> files;
    if (!checkOnly) {
        fs::create_directories(dir);
        std::vector<Sound> all = MakeMusic();
        for (Sound& s : MakeEffects())
            all.push_back(std::move(s));
        for (const Sound& s : all) {
            if (!WriteOgg(dir / s.file, s.buffer, s.quality)) {
                std::fprintf(stderr, "cannot write %s\n", (dir / s.file).c_str());
                return 1;
            }
            files.push_back(s.file);
        }
    } else {
        for (const auto& item : fs::directory_iterator(dir)) {
            if (item.path().extension() == ".ogg") files.push_back(item.path().filename().string());
        }
        std::sort(files.begin(), files.end());
    }

    std::vector<Row> rows;
    for (const std::string& file : files) {
        const auto decoded = ReadOgg(dir / file);
        if (!decoded) {
            std::fprintf(stderr, "cannot decode %s\n", file.c_str());
            return 1;
        }
        Row row{file, IsMusic(file), decoded->Seconds(), decoded->channels, decoded->rate, fs::file_size(dir / file)};
        row.figures = Measure(decoded->samples, decoded->channels, decoded->rate, row.loop);
        rows.push_back(row);
    }

    float quietestEffect = 0, loudestMusic = -200;
    std::uintmax_t total = 0;
    for (const Row& r : rows) {
        total += r.bytes;
        if (r.loop)
            loudestMusic = std::max(loudestMusic, r.figures.loudestDb);
        else
            quietestEffect = std::min(quietestEffect, r.figures.loudestDb);
    }

    int failures = 0;
    std::printf("%-20s %6s %2s %6s %7s %8s %9s  %s\n", "file", "sec", "ch", "rate", "KiB", "peak dB", "loud dB",
                "joins");
    for (const Row& r : rows) {
        const Figures& f = r.figures;
        std::string verdict;
        if (f.peakDb >= kPeakLimitDb) verdict += " PEAK";
        char joins[160];
        if (r.loop) {
            std::snprintf(joins, sizeof joins, "seam step %.4f (99.9%% of steps below %.4f), seam roughness %.2f",
                          f.seamStep, f.typicalStep, f.seamRoughness);
            if (f.seamStep > f.typicalStep || f.seamRoughness > 1) verdict += " CLICK";
            if (r.seconds < 40) verdict += " SHORT";
            if (f.loudestDb > quietestEffect - kMusicHeadroomDb) verdict += " LOUD";
        } else {
            std::snprintf(joins, sizeof joins, "ends at %.4f", f.edgeLevel);
            if (f.edgeLevel > 0.01f) verdict += " CLICK";
        }
        std::printf("%-20s %6.2f %2d %6d %7.1f %8.2f %9.2f  %s%s\n", r.file.c_str(), r.seconds, r.channels, r.rate,
                    static_cast<double>(r.bytes) / 1024.0, f.peakDb, f.loudestDb, joins, verdict.c_str());
        if (!verdict.empty()) ++failures;
    }
    std::printf("total %.1f KiB; loudest music %.2f dB, quietest effect at its loudest %.2f dB\n",
                static_cast<double>(total) / 1024.0, loudestMusic, quietestEffect);
    std::printf("%zu passed, %d failed\n", rows.size() - static_cast<std::size_t>(failures), failures);
    return failures == 0 ? 0 : 1;
}
