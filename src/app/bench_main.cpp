// The benchmark: starts the real game in a window on a new data folder, brings the shop to its
// busiest, looks for the view that draws the most, and prints what a frame costs there. The last
// line of its output is one JSON object with the figures; the lines before it tell the progress.

#include "app/allocation_count.h"
#include "app/bench_process.h"
#include "app/bench_shop.h"
#include "app/game_host.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/render_device.h"
#include "engine/scene/application.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::ordered_json;

constexpr float FrameTime = 1.0f / 60.0f; ///< Seconds of game time in every frame: the target rate.
constexpr int Rounds = 10;                ///< Blocks of each kind of frame measured.

/// What the figures must not exceed.
namespace budget {
constexpr int DrawCalls = 120;
constexpr std::int64_t Triangles = 100000;
constexpr double FrameToFloor = 16;  ///< frame_ms over floor_ms.
constexpr double LogicToFloor = 0.3; ///< logic_ms over floor_ms.
constexpr double StartMs = 1000;
constexpr double PeakMb = 100;
} // namespace budget

// The starting values are the defaults shown to the user, except that main overwrites width and
// height from the text of --size, whose own default gives the same 540 by 1170.
struct BenchOptions {
    std::optional<std::filesystem::path> dataDir;
    int width = 540;
    int height = 1170;
    int frames = 300;
    std::uint64_t seed = 1;
    bool check = false;
    bool checkCounts = false;
    bool memoryRun = false;
    std::string screenshot;
};

// Progress goes to stderr so that stdout carries nothing but the JSON from this code.
// PeakWithoutDriver reads only the child's stdout, so these lines cannot mix with the figure it
// parses.
void Say(const std::string& line) {
    std::fprintf(stderr, "bench: %s\n", line.c_str());
    std::fflush(stderr);
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Takes a copy because nth_element reorders the values, while the callers use the same vectors
// again. An even count gives the upper of the two middle values: for 1, 2, 3, 4 the index is 4 / 2
// = 2 and the result is 3. An empty vector gives zero.
template <class T> T Median(std::vector<T> values) {
    if (values.empty()) return T{};
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The position is cut down to a whole index, with no blending between neighbours. For 300 values
// and p = 0.9 it is 0.9 * 299 = 269.1, so the value at index 269 of the sorted copy is returned.
template <class T> T Percentile(std::vector<T> values, double p) {
    if (values.empty()) return T{};
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::clamp(p, 0.0, 1.0) * static_cast<double>(values.size() - 1));
    return values[at];
}

/// A data folder of its own for one run, removed afterwards unless the user named it.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::optional<std::filesystem::path>& chosen) {
        if (chosen) {
            _path = *chosen;
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "corner-market-bench-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in place, which is why the pattern
        // is a mutable string and becomes the path afterwards. Only a folder made here sets
        // _owned; one chosen by the user is never deleted.
        if (mkdtemp(pattern.data())) {
            _path = pattern;
            _owned = true;
        }
    }
    ~ScratchFolder() {
        // The overload with an error code reports a failed removal there instead of throwing,
        // since an exception leaving a destructor would end the program.
        std::error_code ignored;
        if (_owned) std::filesystem::remove_all(_path, ignored);
    }
    // A copy would carry the _owned flag too, and the first of the two to go would delete the
    // folder under the other.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    bool _owned = false;
};

/// The game under measurement and the three kinds of frame that the benchmark times.
class Bench {
public:
    explicit Bench(app::GameHost& host)
        : _host(host)
        , _renderer(host.Renderer()) {}

    /// A frame of the game, drawn and shown.
    void GameFrame() { _host.Frame(FrameTime); }

    /// A frame of the game with nothing drawn: the renderer is away for its length.
    void LogicFrame() {
        engine::GraphicsModule& graphics = _host.Graphics();
        // Takes the device away, then does the pumping and the application's frame directly,
        // without going through the host's Frame or Present. The device must be put back before
        // returning, because the next GameFrame draws through the graphics module.
        graphics.SetDevice(nullptr);
        _host.Pump();
        _host.App().Frame(FrameTime);
        graphics.SetDevice(_renderer);
    }

    /// The least a frame can cost in the same window: a clear, one full-screen quad (the sky),
    /// the multisample resolve and the copy to the window.
    void FloorFrame() {
        if (!_renderer) return;
        _host.Pump();
        engine::GraphicsModule& graphics = _host.Graphics();
        // The screen size is in floats, so it is rounded to whole pixels and held to at least 1: a
        // size of zero still gives a viewport with an area.
        const int width = std::max(1, static_cast<int>(std::lround(graphics.ScreenSize().x)));
        const int height = std::max(1, static_cast<int>(std::lround(graphics.ScreenSize().y)));
        // Uses the game's current light, sky colours and globals, so the sky here is drawn from
        // the same settings as the game's.
        const engine::FrameSettings settings{graphics.light, graphics.skyTop, graphics.skyBottom, &graphics.Globals()};
        _renderer->BeginFrame(width, height, settings);
        // Only the viewport and the clear mode are ever set on this view; nothing from the game's
        // scene is put into it.
        _floorView.viewport = {0, 0, static_cast<float>(width), static_cast<float>(height)};
        _floorView.clear = engine::ClearMode::Sky;
        _renderer->DrawView(_floorView);
        _renderer->DrawOverlay(_noLists);
        _renderer->EndFrame();
        _host.Present();
    }

    // Describes the last frame that went through the renderer, whichever kind it was. Read it
    // straight after GameFrame, because a FloorFrame in between would replace the figures. Without
    // a renderer the result is a default-made set.
    [[nodiscard]] engine::RenderStats Stats() const {
        return _renderer ? _renderer->LastFrameStats() : engine::RenderStats{};
    }

private:
    app::GameHost& _host;
    // A share of its own, so the renderer stays alive while LogicFrame has taken it from the
    // graphics module.
    std::shared_ptr<engine::RenderDevice> _renderer;
    engine::RenderView _floorView;
    std::vector<const engine::DrawList2D*> _noLists;
};

/// How long the start took, with the loading fade's frames left out.
struct StartTiming {
    // This is the figure held to the budget. A launch of 1400 ms with 600 ms of fade frames counts
    // as 800 ms.
    double startMs = 0;     ///< Launch to playable, the fade frames left out.
    double withFadesMs = 0; ///< Launch to playable.
    double fadeMs = 0;      ///< Spent in frames in which the loading cover changed.
};

// Both runs start the game here, so window and memory run differ only in the headless flag.
// PrepareSave is hooked in before the start, so the game comes up with the prepared record. The
// callers treat an empty result as failure and print the error text.
std::unique_ptr<app::GameHost> StartGame(const BenchOptions& options, const std::filesystem::path& data,
                                         const std::string& executable, bool headless, std::string& error) {
    app::GameHost::Settings settings;
    settings.options.dataDir = data;
    settings.options.size = std::make_pair(options.width, options.height);
    settings.options.seed = options.seed;
    settings.executable = executable;
    settings.headless = headless;
    settings.fixedFrameTime = FrameTime;
    settings.beforeStart = app::BenchShop::PrepareSave;
    return app::GameHost::Start(settings, error);
}

/// Runs frames until the game is playable; false after a minute of game time.
bool RunUntilPlayable(const std::function<void()>& frame, StartTiming& timing) {
    // 3600 frames of 1/60 s make the minute of game time; the real time spent may be shorter or
    // longer. The state is tested before each frame, so no extra frame is added once the game is
    // playable.
    for (int i = 0; i < 3600; ++i) {
        if (app::BenchShop::Playable()) {
            timing.withFadesMs = app::BenchProcess::MillisecondsSinceLaunch();
            timing.startMs = timing.withFadesMs - timing.fadeMs;
            return true;
        }
        const float coverBefore = app::BenchShop::LoadingCover();
        const auto begin = Clock::now();
        frame();
        const double ms = Ms(Clock::now() - begin);
        // A frame counts as fade only if the cover's opacity differs before and after it. Frames
        // under a cover that stays as it is, such as loading behind a solid one, remain in the
        // start time.
        if (app::BenchShop::LoadingCover() != coverBefore) timing.fadeMs += ms;
    }
    return false;
}

/// The memory run: the same busiest shop with no window and no GL context, so that its peak
/// holds no share of the driver. Prints {"peak_mb": ...} as its last line.
int MemoryRun(const BenchOptions& options, const std::string& executable) {
    // Declared before the host, so it is destroyed after it: the game has let go of its data
    // before the folder is removed.
    const ScratchFolder data(options.dataDir);
    std::string error;
    auto host = StartGame(options, data.Path(), executable, true, error);
    if (!host) {
        Say(error);
        return 1;
    }
    // Steps the application alone, with no pumping of window events and no presenting, as this run
    // has no window.
    auto frame = [&] { host->App().Frame(FrameTime); };
    StartTiming timing;
    if (!RunUntilPlayable(frame, timing)) {
        Say("the game did not become playable");
        return 1;
    }
    app::BenchShop shop(*host, frame);
    if (!shop.Fill(error) || !shop.Crowd(error)) {
        Say(error);
        return 1;
    }
    // Twice the option, 600 frames for the default 300, since the window run also steps the game
    // for two kinds of frame: the drawn ones and the logic ones.
    for (int i = 0; i < 2 * options.frames; ++i) {
        shop.KeepCrowded();
        frame();
    }
    Json out;
    out["peak_mb"] = app::BenchProcess::PeakResidentMb();
    std::printf("%s\n", out.dump().c_str());
    return 0;
}

/// Runs this program again for the memory run and reads its last line.
std::optional<double> PeakWithoutDriver(const BenchOptions& options) {
    // The peak is a mark kept for a whole process and does not go down, so memory without the
    // driver needs a process of its own. Any failure on the way, from the pipe to the parsing,
    // gives an empty result, which the caller reports as null and counts as over budget.
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    // The link names the running binary itself, whereas argv[0] may be relative or a bare name
    // found through PATH.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The texts are built before the fork because args points into them, and because the child
    // should do no heap work: other threads do not exist there, and a lock one of them held would
    // stay locked.
    const std::string frames = std::to_string(options.frames);
    const std::string size = std::to_string(options.width) + "x" + std::to_string(options.height);
    const std::string seed = std::to_string(options.seed);
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        // The list passes on the settings that shape the scene and ends in the null pointer execv
        // needs. The data folder is not among them, so the child makes a temporary one for itself.
        const char* args[] = {self.c_str(), "--memory-run", "--frames",   frames.c_str(), "--size",
                              size.c_str(), "--seed",       seed.c_str(), nullptr};
        execv(self.c_str(), const_cast<char* const*>(args));
        // Reached only when execv fails. _exit leaves without flushing the output buffers copied
        // from the parent or running its exit handlers, and the non-zero code makes the parent
        // give up on the figure.
        _exit(127);
    }
    // The parent must close its writing end, or read would never see the end of the stream and the
    // loop below would wait for ever.
    close(fds[1]);
    std::string text;
    char buffer[4096];
    // The pipe is drained before waitpid. The other way round, a child with more output than the
    // pipe holds would block on writing while the parent waits for it to exit.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    // Trailing newlines go first, so that the last newline left is the one before the final line.
    // A text without any is taken whole.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    const std::size_t last = text.rfind('\n');
    // With exceptions turned off, text that is not JSON gives a discarded value, which fails the
    // is_object test.
    const Json line = Json::parse(last == std::string::npos ? text : text.substr(last + 1), nullptr, false);
    if (!line.is_object() || !line.contains("peak_mb")) return std::nullopt;
    return line["peak_mb"].get<double>();
}

// Adds the two shares of budget, so neither count outweighs the other by its scale. 60 draw calls
// and 50000 triangles give 0.5 + 0.5 = 1, the same as 120 draw calls alone.
double Score(const engine::RenderStats& stats) {
    return static_cast<double>(stats.drawCalls) / budget::DrawCalls +
           static_cast<double>(stats.triangles) / static_cast<double>(budget::Triangles);
}

// Runs in a fixed order: start, fill and crowd the shop, find the worst view, measure there, close
// the game, then start the memory run. Returns 1 if the game cannot be started or filled, or if a
// requested check fails.
int WindowRun(const BenchOptions& options, const std::string& executable) {
    const ScratchFolder data(options.dataDir);
    std::string error;
    auto host = StartGame(options, data.Path(), executable, false, error);
    if (!host) {
        Say(error);
        return 1;
    }
    Bench bench(*host);
    StartTiming timing;
    if (!RunUntilPlayable([&] { bench.GameFrame(); }, timing)) {
        Say("the game did not become playable");
        return 1;
    }
    Say("playable after " + std::to_string(std::lround(timing.startMs)) + " ms (fades left out)");

    // The shop is filled with logic frames, so nothing is drawn until the views are compared. The
    // lambda refers to bench, which therefore has to outlive shop.
    app::BenchShop shop(*host, [&] { bench.LogicFrame(); });
    if (!shop.Fill(error) || !shop.Crowd(error)) {
        Say(error);
        return 1;
    }
    Say("the shop is full: " + std::to_string(app::BenchShop::ShopperCount()) + " shoppers, " +
        std::to_string(app::BenchShop::PasserByCount()) + " passers-by");

    // The worst view: the pose whose frame comes nearest its budgets, or goes furthest past them.
    const std::vector<app::ViewPose> poses = app::BenchShop::CandidatePoses();
    // The current pose stays the answer when there are no candidates or none of them scores above
    // zero.
    app::ViewPose worst = app::BenchShop::CurrentPose();
    engine::RenderStats worstStats;
    for (const app::ViewPose& pose : poses) {
        app::BenchShop::Pose(pose);
        shop.KeepCrowded();
        bench.GameFrame();
        const engine::RenderStats stats = bench.Stats();
        if (Score(stats) > Score(worstStats)) {
            worstStats = stats;
            worst = pose;
        }
    }
    Say("worst of " + std::to_string(poses.size()) + " views: " + std::to_string(worstStats.drawCalls) +
        " draw calls, " + std::to_string(worstStats.triangles) + " triangles");
    app::BenchShop::Pose(worst);
    // Half a second of game time at the chosen pose, so that the jumps between views are over
    // before the timing begins.
    for (int i = 0; i < 30; ++i) {
        shop.KeepCrowded();
        bench.GameFrame();
    }
    // Saved before the rounds, which keeps the cost of reading back and writing the picture out of
    // the timings.
    if (!options.screenshot.empty()) host->Graphics().SaveScreenshot(options.screenshot);

    // In rounds of a block of each kind, so that a change in the machine's load touches the three
    // alike, while frames of one kind still follow each other as they would in a loop of their own.
    std::vector<double> frameMs, floorMs, logicMs;
    std::vector<std::uint64_t> frameAllocations, logicAllocations;
    std::vector<int> drawCalls;
    std::vector<std::int64_t> triangles;
    // The default 300 frames give 10 rounds of 30. A count that does not divide evenly is rounded
    // up to whole blocks: 305 also gives blocks of 30, but an eleventh round starts at 300, making
    // 330 frames of each kind.
    const int block = std::max(1, options.frames / Rounds);
    for (int round = 0; round * block < options.frames; ++round) {
        for (int i = 0; i < block; ++i) {
            const auto begin = Clock::now();
            bench.FloorFrame();
            floorMs.push_back(Ms(Clock::now() - begin));
        }
        for (int i = 0; i < block; ++i) {
            // Called before the counter and the clock are read, so bringing in a shopper is not
            // charged to the frame.
            shop.KeepCrowded();
            const std::uint64_t allocations = app::AllocationCount::SoFar();
            const auto begin = Clock::now();
            bench.GameFrame();
            frameMs.push_back(Ms(Clock::now() - begin));
            frameAllocations.push_back(app::AllocationCount::SoFar() - allocations);
            drawCalls.push_back(bench.Stats().drawCalls);
            triangles.push_back(bench.Stats().triangles);
        }
        for (int i = 0; i < block; ++i) {
            shop.KeepCrowded();
            const std::uint64_t allocations = app::AllocationCount::SoFar();
            const auto begin = Clock::now();
            bench.LogicFrame();
            logicMs.push_back(Ms(Clock::now() - begin));
            logicAllocations.push_back(app::AllocationCount::SoFar() - allocations);
        }
    }
    // The pose, the head counts and this process's peak are read while the game still exists;
    // host.reset() below ends it before the child starts another.
    const app::ViewPose measuredPose = app::BenchShop::CurrentPose();
    const int shoppers = app::BenchShop::ShopperCount();
    const int passersBy = app::BenchShop::PasserByCount();
    const double rssPeakMb = app::BenchProcess::PeakResidentMb();
    host.reset();

    Say("measuring memory in a run without the GL driver");
    const std::optional<double> peakMb = PeakWithoutDriver(options);

    Json figures;
    // Draw calls and triangles are judged by their highest frame, times by their median.
    // max_element is dereferenced directly, which relies on at least one frame having been
    // measured; the range on --frames sees to that.
    figures["draw_calls"] = *std::max_element(drawCalls.begin(), drawCalls.end());
    figures["triangles"] = *std::max_element(triangles.begin(), triangles.end());
    figures["frame_ms"] = Median(frameMs);
    figures["floor_ms"] = Median(floorMs);
    figures["logic_ms"] = Median(logicMs);
    figures["allocations_per_frame"] = Median(frameAllocations);
    figures["start_ms"] = timing.startMs;
    figures["peak_mb"] = peakMb ? Json(*peakMb) : Json(nullptr);

    const double floor = Median(floorMs);
    Json within;
    within["draw_calls"] = figures["draw_calls"].get<int>() <= budget::DrawCalls;
    within["triangles"] = figures["triangles"].get<std::int64_t>() <= budget::Triangles;
    // Time budgets scale with the floor measured in the same run, so they follow the speed of the
    // machine. A floor of 0.5 ms allows 16 * 0.5 = 8 ms for a frame and 0.3 * 0.5 = 0.15 ms for
    // its logic.
    within["frame_ms"] = Median(frameMs) <= budget::FrameToFloor * floor;
    within["logic_ms"] = Median(logicMs) <= budget::LogicToFloor * floor;
    // A median of zero still lets some frames allocate. Of 300 sorted counts the one at index 150
    // must be zero, so at least 151 frames made no allocation.
    within["allocations_per_frame"] = Median(frameAllocations) == 0;
    within["start_ms"] = timing.startMs < budget::StartMs;
    within["peak_mb"] = peakMb && *peakMb < budget::PeakMb;
    bool all = true;
    for (const auto& [name, ok] : within.items())
        all = all && ok.get<bool>();
    // The figures that a busy or slow machine does not change.
    bool counts = true;
    for (const char* name : {"draw_calls", "triangles", "allocations_per_frame", "peak_mb"})
        counts = counts && within[name].get<bool>();

    Json out = figures;
    // The budgets are written out as the limits that applied in this run, with the relative ones
    // already turned into milliseconds.
    out["budget"] = {{"draw_calls", budget::DrawCalls},
                     {"triangles", budget::Triangles},
                     {"frame_ms", budget::FrameToFloor * floor},
                     {"logic_ms", budget::LogicToFloor * floor},
                     {"allocations_per_frame", 0},
                     {"start_ms", budget::StartMs},
                     {"peak_mb", budget::PeakMb}};
    out["within_budget"] = within;
    out["all_within_budget"] = all;
    out["details"] = {
        {"size", std::to_string(options.width) + "x" + std::to_string(options.height)},
        {"msaa_samples", 4},
        {"frames", options.frames},
        {"frame_ms_p90", Percentile(frameMs, 0.9)},
        {"floor_ms_p90", Percentile(floorMs, 0.9)},
        {"logic_ms_p90", Percentile(logicMs, 0.9)},
        {"draw_calls_median", Median(drawCalls)},
        {"triangles_median", Median(triangles)},
        {"allocations_per_frame_max", *std::max_element(frameAllocations.begin(), frameAllocations.end())},
        {"logic_allocations_per_frame_median", Median(logicAllocations)},
        {"start_ms_with_fades", timing.withFadesMs},
        {"fade_ms", timing.fadeMs},
        {"rss_peak_mb_with_driver", rssPeakMb},
        {"views_sampled", poses.size()},
        {"view",
         {{"x", measuredPose.position.x},
          {"z", measuredPose.position.z},
          {"yaw", measuredPose.yaw},
          {"pitch", measuredPose.pitch}}},
        {"shoppers", shoppers},
        {"passers_by", passersBy}};
    std::printf("%s\n", out.dump().c_str());
    // The figures are printed whatever the verdict. Without either check flag the exit code is 0
    // even when something is over budget; --check-counts leaves out the three times.
    if (options.check && !all) return 1;
    return options.checkCounts && !counts ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    BenchOptions options;
    CLI::App cli{"Measures the game's busiest scene: draw calls, triangles, frame, logic and start times, "
                 "allocations and memory. The last line printed is JSON.",
                 "bench"};
    std::string dataDir;
    std::string size = "540x1170";
    cli.add_option("--data-dir", dataDir, "Data folder to use (default: a new one, removed afterwards)")
        ->type_name("DIR");
    cli.add_option("--size", size, "Window size in pixels")->type_name("WxH");
    // The lower bound keeps the result vectors from being empty, which the maxima in WindowRun
    // depend on.
    cli.add_option("--frames", options.frames, "Frames measured of each kind")->check(CLI::Range(10, 100000));
    cli.add_option("--seed", options.seed, "Seed for the random numbers");
    cli.add_option("--screenshot", options.screenshot, "Saves the worst view as a PNG")->type_name("FILE");
    cli.add_flag("--check", options.check, "Exit with 1 when a figure is over its budget");
    cli.add_flag("--check-counts", options.checkCounts,
                 "Exit with 1 when draw calls, triangles, allocations or memory are over their budget");
    // The empty group name keeps the flag out of the help text.
    cli.add_flag("--memory-run", options.memoryRun, "Internal: the run without the GL driver that measures memory")
        ->group("");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help arrives here as well; exit prints the right text and gives 0 for it,
        // and an error code for real mistakes.
        return cli.exit(e);
    }
    if (!dataDir.empty()) options.dataDir = std::filesystem::path(dataDir);
    // Both numbers must be read for the result to be 2, so "540" alone is refused, and so is any
    // side under 120.
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 120 ||
        options.height < 120) {
        Say("--size wants WIDTHxHEIGHT of at least 120x120");
        return 2;
    }
    const std::string executable = argv[0];
    return options.memoryRun ? MemoryRun(options, executable) : WindowRun(options, executable);
}
