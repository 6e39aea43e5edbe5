// Starts the game on damaged and hostile files, one kind at a time: the saved record, the
// preferences, or the publisher's file with the remote texts. Each input replaces that file in an
// otherwise sound data folder, and the game runs its start up to the shop and a few seconds of the
// day. Built under the sanitizers, a crash, leak or undefined behaviour ends the run, and the input
// is on disk as `<out>/<kind>-current`; a start that never reaches the shop fails the run at its
// end, its input kept as `<out>/<kind>-stalled-<n>`.
//
//   fuzz_start --kind save|prefs|remote --corpus DIR --seconds N [--seed S] [--out DIR]
//   fuzz_start --kind save --replay FILE...

#include "content/scenes/game_start.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/storage/preferences.h"
#include "game/framework/configs/config.h"
#include "game/framework/configs/configs_loader.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/services/scene_service.h"
#include "platform/publisher/local_publisher.h"
#include "robust/json_mutator.h"
#include "support/memory_files.h"
#include "support/rig.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// The file each kind of input replaces.
const std::map<std::string, std::string, std::less<>> kFiles{
    {"save", "GameStorage.json"}, {"prefs", "preferences.json"}, {"remote", "publisher.json"}};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

bool InTheShop() {
    const auto* scenes = dynamic_cast<const SceneService*>(SceneService::Instance);
    return scenes && !scenes->Loading() && scenes->CurrentBuildIndex() >= EngineConstants::START_LEVEL_INDEX;
}

/// One start of the game on a data folder in memory; whether it reached the shop.
bool StartOn(std::map<std::string, std::string, std::less<>> files) {
    auto store = std::make_shared<testing_support::MemoryFiles>();
    store->files = std::move(files);
    bool inTheShop = false;
    {
        engine::Application app(engine::ApplicationSettings{.version = "1.0.0", .seed = 1, .fixedFrameTime = kFrame});
        testing_support::Modules modules(app);
        app.SetDevice<engine::FileStore>(store);
        app.SetDevice<engine::Preferences>(std::make_shared<engine::Preferences>(store));
        app.SetDevice<platform::Publisher>(std::make_shared<platform::LocalPublisher>(store));
        content::StartGame(app);
        for (int i = 0; i < static_cast<int>(20 / kFrame) && !inTheShop; ++i) {
            app.Frame(kFrame);
            inTheShop = InTheShop();
        }
        // A second of the day: the shoppers come, the clock runs, the shelves are read.
        for (int i = 0; inTheShop && i < static_cast<int>(1 / kFrame); ++i)
            app.Frame(kFrame);
    }
    return inTheShop;
}

/// The seeds: every file of the corpus folder of this kind.
std::vector<std::string> Seeds(const fs::path& corpus) {
    std::vector<std::string> seeds;
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        if (entry.is_regular_file()) paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths)
        seeds.push_back(ReadFile(path));
    return seeds;
}

/// The sound data folder the input goes into: the first seed of each other kind.
std::map<std::string, std::string, std::less<>> SoundFolder(const fs::path& corpusRoot) {
    std::map<std::string, std::string, std::less<>> files;
    for (const auto& [kind, file] : kFiles) {
        const auto seeds = Seeds(corpusRoot / kind);
        if (!seeds.empty()) files[file] = seeds.front();
    }
    return files;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli("Starts the game on mutated saved files, preferences and remote texts");
    std::string kind;
    std::string corpus;
    std::string out = ".";
    double seconds = 60;
    std::uint64_t seed = 1;
    std::vector<std::string> replay;
    cli.add_option("--kind", kind, "Which file is mutated")
        ->required()
        ->check(CLI::IsMember({"save", "prefs", "remote"}));
    cli.add_option("--corpus", corpus, "The seed corpus: one folder per kind (save, prefs, remote)");
    cli.add_option("--seconds", seconds, "How long to run");
    cli.add_option("--seed", seed, "Seed of the mutations");
    cli.add_option("--out", out, "Where the input under test is kept");
    cli.add_option("--replay", replay, "Starts the game on these files only");
    CLI11_PARSE(cli, argc, argv);

    const auto assets = engine::Assets::Locate(argv[0], CM_SOURCE_ASSETS);
    if (!assets) {
        std::fprintf(stderr, "fuzz_start: cannot find the game's assets (set CM_ASSETS)\n");
        return 2;
    }
    engine::Assets::SetRoot(*assets);
    // Damaged files make the game log errors; those are expected and not shown.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::Log::SetQuiet(true);
    const std::string& file = kFiles.at(kind);
    const auto folder = corpus.empty() ? std::map<std::string, std::string, std::less<>>() : SoundFolder(corpus);

    if (!replay.empty()) {
        bool failed = false;
        for (const auto& path : replay) {
            auto files = folder;
            files[file] = ReadFile(path);
            const bool inTheShop = StartOn(std::move(files));
            std::printf("%s: %s\n", path.c_str(), inTheShop ? "in the shop" : "never in the shop");
            failed = failed || !inTheShop;
        }
        return failed ? 1 : 0;
    }
    if (corpus.empty()) {
        std::fprintf(stderr, "fuzz_start: --corpus or --replay is required\n");
        return 2;
    }
    const auto seeds = Seeds(fs::path(corpus) / kind);
    if (seeds.empty()) {
        std::fprintf(stderr, "fuzz_start: no seeds in %s/%s\n", corpus.c_str(), kind.c_str());
        return 2;
    }
    robust::JsonMutator mutator(seed);
    const fs::path current = fs::path(out) / (kind + "-current");
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    long runs = 0;
    long stalled = 0;
    while (std::chrono::duration<double>(Clock::now() - started).count() < seconds) {
        const std::string& base = seeds[static_cast<std::size_t>(runs) % seeds.size()];
        const std::string& other = seeds[static_cast<std::size_t>(runs * 7 + 3) % seeds.size()];
        // Every tenth run starts on a seed as it stands, the rest on a variant.
        const std::string input = runs % 10 == 0 ? base : mutator.Mutate(base, other);
        WriteFile(current, input);
        auto files = folder;
        files[file] = input;
        if (!StartOn(std::move(files))) {
            WriteFile(fs::path(out) / (kind + "-stalled-" + std::to_string(++stalled)), input);
        }
        ++runs;
    }
    fs::remove(current);
    std::printf("%s: %ld starts in %.0f s, no crash, %ld never reached the shop%s\n", kind.c_str(), runs,
                std::chrono::duration<double>(Clock::now() - started).count(), stalled,
                stalled > 0 ? " (their inputs are kept beside the input under test)" : "");
    return stalled > 0 ? 1 : 0;
}
