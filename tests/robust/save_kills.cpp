// Kills the real game (SIGKILL) at random moments of its saving and checks after each kill that a
// fresh start loads what was last saved.
//
// One program, three roles:
//   save_kills --kills N --data-dir DIR [--from DIR] [--seed S]   the harness
//   save_kills --worker DIR --seed S     the game, headless, saving as it plays (reports each write)
//   save_kills --check DIR               a fresh start that must load the saved shop without an error
//
// Every write of the worker goes through a reporting file store, so the harness knows for each
// file the content last written whole and the content of a write under way. After the kill each
// file must hold one of the two (never a torn, empty or default one), and a fresh start must load
// the saved level, wallet and shelves without logging an error.

#include "app/game_host.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/services/scene_service.h"
#include "game/framework/services/wallet_service.h"
#include "game/framework/storage/storages.h"
#include "platform/publisher/local_publisher.h"
#include "robust/reporting_files.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <random>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kSaveFile = "GameStorage.json";

// An unopened file gives nothing and an empty file gives an empty text. The harness relies on the
// difference, because a file that is missing and one cut to zero bytes are judged differently
// after a kill.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// False as long as the scene service does not exist, is of another type or is still loading, so it
// can be asked from the first frame on.
bool InTheShop() {
    const auto* scenes = dynamic_cast<const SceneService*>(SceneService::Instance);
    return scenes && !scenes->Loading() && scenes->CurrentBuildIndex() >= EngineConstants::START_LEVEL_INDEX;
}

/// Starts the game headless on the folder; `wrap` may replace the devices before the game starts.
std::unique_ptr<app::GameHost> StartGame(const std::string& executable, const fs::path& dir, std::uint64_t seed,
                                         std::function<void(engine::Application&)> wrap = {}) {
    app::Options options;
    options.dataDir = dir;
    options.seed = seed;
    std::string error;
    auto host = app::GameHost::Start({.options = options,
                                      .executable = executable,
                                      .headless = true,
                                      .fixedFrameTime = kFrame,
                                      .beforeStart = std::move(wrap)},
                                     error);
    // The caller gets a null host and turns it into exit code 2. Processes the harness starts have
    // their error stream sent to /dev/null, so this text shows only when a role is run by hand.
    if (!host) std::fprintf(stderr, "save_kills: cannot start the game: %s\n", error.c_str());
    return host;
}

// The limit is counted in frames of game time, not by the clock: 30 seconds are about 1800 frames,
// however fast they run. The last test after the loop covers the state that the final frame
// brought about.
bool RunUntilInTheShop(app::GameHost& host, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
        if (InTheShop()) return true;
        host.App().Frame(kFrame);
    }
    return InTheShop();
}

// ---- the worker ---------------------------------------------------------------------------------

/// Plays and saves until it is killed: coins earned and spent, focus lost and won
/// back (which writes the whole record), the preferences written, and plain frames in which the
/// shop's own systems save.
int Worker(const std::string& executable, const fs::path& dir, std::uint64_t seed) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Declared outside the callback, which fills it, because the play loop later saves through the
    // same object. If the data folder cannot be opened it stays null, and the worker gives up
    // below.
    std::shared_ptr<engine::Preferences> prefs;
    auto host = StartGame(executable, dir, seed, [&](engine::Application& app) {
        std::string error;
        auto folder = engine::DataFolder::Open(dir, error);
        if (!folder) return;
        // One reporting store serves the game's files, the preferences and the publisher alike, so
        // the writes of all three reach the harness. The reports go straight to the descriptor
        // without a stdio buffer, so a line already written survives the kill in the pipe.
        auto files =
            std::make_shared<robust::ReportingFiles>(std::make_shared<engine::DataFolder>(*folder), STDOUT_FILENO);
        prefs = std::make_shared<engine::Preferences>(files);
        app.SetDevice<engine::FileStore>(files);
        app.SetDevice<engine::Preferences>(prefs);
        app.SetDevice<platform::Publisher>(std::make_shared<platform::LocalPublisher>(files));
    });
    if (!host || !prefs) return 2;
    if (!RunUntilInTheShop(*host, 30)) {
        std::fprintf(stderr, "save_kills: the worker never reached the shop\n");
        return 3;
    }
    engine::Application& app = host->App();
    // The worker's seed fixes the sequence of moves and the number of frames between them.
    std::mt19937_64 random(seed);
    // There is no way out of this loop: the process ends by a signal, as the harness intends.
    for (;;) {
        switch (random() % 5) {
        case 0:
            if (IWalletService* wallet = WalletService::Instance) wallet->AddWalletCoins(1, CurrencySource::None);
            break;
        case 1:
            if (IWalletService* wallet = WalletService::Instance; wallet && wallet->CanBuy(1))
                wallet->TryBuy(1, CurrencySource::None);
            break;
        case 2:
            // One frame runs between losing and regaining focus, so the game spends a frame in the
            // unfocused state.
            app.SetFocus(false);
            app.Frame(kFrame);
            app.SetFocus(true);
            break;
        case 3:
            prefs->Save();
            break;
        default:
            break;
        }
        // One to six frames pass after each move, which varies the distance between saves.
        const int frames = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < frames; ++i)
            app.Frame(kFrame);
    }
}

// ---- the check ----------------------------------------------------------------------------------

/// A fresh start on the folder: the shop must open without a logged error, on the level, wallet
/// and shelves of the saved record.
int Check(const std::string& executable, const fs::path& dir) {
    std::vector<std::string> errors;
    // The sink is set before the game starts, so that errors logged while the files are being
    // loaded are caught too.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    engine::Log::SetQuiet(true);
    // The record is parsed here on its own, before the game starts, because a running game writes
    // into the same folder and could change what it is compared with. With no save file this stays
    // empty, and a start without errors is enough to pass.
    std::optional<GameStorage> saved;
    if (const auto text = ReadFile(dir / kSaveFile)) {
        saved.emplace();
        try {
            saved->FromJson(*text);
        } catch (const std::exception& e) {
            std::printf("the saved record cannot be read: %s\n", e.what());
            return 1;
        }
    }
    auto host = StartGame(executable, dir, 1);
    if (!host) return 2;
    if (!RunUntilInTheShop(*host, 30)) {
        std::printf("a fresh start never reached the shop\n");
        return 1;
    }
    for (const auto& e : errors)
        std::printf("a fresh start logged an error: %s\n", e.c_str());
    if (!errors.empty()) return 1;
    if (!saved) return 0;
    const auto& loaded = Drovi::Storages::Storages::Get<GameStorage>().Data;
    const auto& want = saved->Data;
    // Both sides are GameStorage records, so the coins are compared exactly, without a tolerance.
    // The run stopped as soon as the shop was open, which leaves play little time to change the
    // values.
    if (loaded.Level != want.Level || loaded.Coins != want.Coins ||
        loaded.ProductPointsStates != want.ProductPointsStates) {
        std::printf("a fresh start is not on the saved shop: level %d coins %.2f units %zu, saved level %d coins "
                    "%.2f units %zu\n",
                    loaded.Level, static_cast<double>(loaded.Coins), loaded.ProductPointsStates.size(), want.Level,
                    static_cast<double>(want.Coins), want.ProductPointsStates.size());
        return 1;
    }
    // The harness reads this line from the pipe and puts it at the end of its progress report,
    // which has no line break of its own.
    std::printf("level %d coins %.0f units %zu\n", want.Level, static_cast<double>(want.Coins),
                want.ProductPointsStates.size());
    return 0;
}

// ---- the harness --------------------------------------------------------------------------------

struct Child {
    // Stays -1 when the pipe or the fork failed, which the harness tests before it uses the
    // worker.
    pid_t pid = -1;
    int out = -1; ///< Its standard output, read end.
};

// Runs this same program again in another role, through /proc/self/exe, while the given path stays
// as its first argument. The caller owns the read end it gets back. The parent closes its copy of
// the write end; otherwise the reader would not see the end of the stream when the child dies. If
// the exec fails, the child leaves with code 127 through _exit, which skips the exit handlers and
// buffers inherited from the parent.
Child Spawn(const std::string& executable, const std::vector<std::string>& args, bool quiet) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        if (quiet) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDERR_FILENO);
        }
        // The pointers lead into the caller's strings, which live on in the forked child until the
        // exec. The list must end with a null pointer.
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(executable.c_str()));
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv("/proc/self/exe", argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

/// Reads one line, waiting at most `timeout`; nothing at the end of the stream or on a timeout.
class LineReader {
public:
    // Takes over the descriptor and closes it at the end; a copy would close it a second time, so
    // copying is ruled out.
    explicit LineReader(int fd)
        : _fd(fd) {}
    ~LineReader() { ::close(_fd); }
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Lines already buffered are handed out first, because one read can bring several lines or
    // part of one. From "B a 1\nE a" it returns "B a 1" and keeps "E a" for the next call.
    // `timedOut` tells a silent writer from an ended one, and the timeout starts anew for each
    // wait.
    std::optional<std::string> Next(std::chrono::milliseconds timeout, bool& timedOut) {
        timedOut = false;
        for (;;) {
            if (const auto end = _buffer.find('\n'); end != std::string::npos) {
                std::string line = _buffer.substr(0, end);
                _buffer.erase(0, end + 1);
                return line;
            }
            pollfd p{_fd, POLLIN, 0};
            const int ready = ::poll(&p, 1, static_cast<int>(timeout.count()));
            if (ready == 0) {
                timedOut = true;
                return std::nullopt;
            }
            char chunk[4096];
            const ssize_t n = ::read(_fd, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            _buffer.append(chunk, static_cast<std::size_t>(n));
        }
    }
    // Blocks until every write end of the pipe is closed, so it belongs after the kill or with a
    // child that ends by itself. It returns what was buffered together with what was still in the
    // pipe.
    std::string Rest() {
        char chunk[4096];
        for (ssize_t n; (n = ::read(_fd, chunk, sizeof chunk)) > 0;)
            _buffer.append(chunk, static_cast<std::size_t>(n));
        return std::exchange(_buffer, {});
    }

private:
    int _fd;
    std::string _buffer;
};

/// What each file of the folder may hold: its last whole content and the content being written.
struct FileState {
    std::optional<std::uint64_t> done; ///< Nothing: the file is missing.
    std::optional<std::uint64_t> writing;
};

std::map<std::string, FileState> Snapshot(const fs::path& dir) {
    std::map<std::string, FileState> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // Names with a leading dot are temporary files of interrupted writes, which may hold
        // anything, so they are not judged.
        if (!entry.is_regular_file() || name.starts_with('.')) continue;
        if (const auto text = ReadFile(entry.path())) files[name].done = robust::ContentHash(*text);
    }
    return files;
}

/// Temporary files of interrupted writes, left in the folder.
int Leftovers(const fs::path& dir) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with('.')) ++count;
    }
    return count;
}

// Follows one report. "B a 5" marks 5 as being written to a; "E a 5 1" makes 5 its last whole
// content, while "E a 5 0" ends the write and leaves the old content standing. Other lines, or
// ones whose numbers cannot be read, are passed over.
void Apply(std::map<std::string, FileState>& files, const std::string& line, double& writeSeconds,
           std::map<std::string, Clock::time_point>& begun) {
    std::istringstream in(line);
    std::string kind;
    std::string name;
    std::uint64_t hash = 0;
    int ok = 0;
    in >> kind >> name;
    if (kind == "B" && (in >> hash)) {
        files[name].writing = hash;
        begun[name] = Clock::now();
    } else if (kind == "E" && (in >> hash >> ok)) {
        if (ok) files[name].done = hash;
        files[name].writing.reset();
        if (const auto it = begun.find(name); it != begun.end()) {
            const double took = std::chrono::duration<double>(Clock::now() - it->second).count();
            // A moving average that lets one slow write shift the estimate by a tenth: from 0.002
            // s, a write of 0.012 s gives 0.0018 + 0.0012 = 0.003 s. The times are taken when the
            // harness reads the two lines.
            writeSeconds = writeSeconds * 0.9 + took * 0.1;
        }
    } else if (kind == "D") {
        files[name].done.reset();
    }
}

struct Tally {
    int kills = 0;
    int killsInsideAWrite = 0; ///< A write had begun and not ended when the worker died.
    int checks = 0;
    int writes = 0;
};

// Each round starts a worker on the folder, kills it near a chosen write, compares every known
// file with the reports and then runs a check process. The first failure ends the run with code 1
// and leaves the folder as it is. The folder is not reset between rounds, so later workers start
// from what earlier kills left.
int Harness(const std::string& executable, const fs::path& dir, int kills, std::uint64_t seed, int maxWrites) {
    std::mt19937_64 random(seed);
    Tally tally;
    double writeSeconds = 0.002; // running estimate of how long one write takes
    const auto started = Clock::now();
    for (int k = 0; k < kills; ++k) {
        // Taken anew from the disk each round, because an interrupted write may or may not have
        // landed and the check's own start of the game may have saved.
        auto files = Snapshot(dir);
        const std::uint64_t workerSeed = random();
        Child worker = Spawn(executable, {"--worker", dir.string(), "--seed", std::to_string(workerSeed)}, true);
        if (worker.pid < 0) return 2;
        LineReader lines(worker.out);
        // With a `maxWrites` of 60 the kill is tied to one of writes 1 to 60. The value is a
        // divisor here, so it has to be at least 1.
        const int target = 1 + static_cast<int>(random() % static_cast<std::uint64_t>(maxWrites));
        std::map<std::string, Clock::time_point> begun;
        int seen = 0;
        bool killed = false;
        bool timedOut = false;
        while (!killed) {
            // The 60 seconds also cover the worker's start, during which it may report nothing.
            const auto line = lines.Next(std::chrono::seconds(60), timedOut);
            if (!line) break;
            Apply(files, *line, writeSeconds, begun);
            // Only lines that begin a write are counted. With a target of 3 the first two go back
            // to reading and the third leads on to the kill.
            if (!line->starts_with("B ") || ++seen < target) continue;
            // Somewhere inside this write, or just after it.
            std::uniform_real_distribution<double> delay(0, writeSeconds * 1.5);
            // The delay reaches to one and a half times the estimated write: at 0.002 s it lies
            // between 0 and 3 ms. By that estimate about two kills in three fall inside the write
            // and the rest just after it.
            std::this_thread::sleep_for(std::chrono::duration<double>(delay(random)));
            ::kill(worker.pid, SIGKILL);
            killed = true;
        }
        if (!killed) {
            ::kill(worker.pid, SIGKILL);
            ::waitpid(worker.pid, nullptr, 0);
            std::printf("kill %d: the worker %s before its write %d\n", k + 1, timedOut ? "stalled" : "ended", target);
            return 1;
        }
        int status = 0;
        ::waitpid(worker.pid, &status, 0);
        // The worker may have finished this write and begun others between the last line read and
        // its death. Without these late lines, sound files would be judged against an outdated
        // state. The wait above comes first, so the worker can add nothing more.
        std::istringstream rest(lines.Rest());
        for (std::string line; std::getline(rest, line);)
            Apply(files, line, writeSeconds, begun);
        ++tally.kills;
        tally.writes += seen;
        if (std::any_of(files.begin(), files.end(), [](const auto& f) { return f.second.writing.has_value(); }))
            ++tally.killsInsideAWrite;

        for (const auto& [name, state] : files) {
            const auto text = ReadFile(dir / name);
            const std::optional<std::uint64_t> now =
                text ? std::optional<std::uint64_t>(robust::ContentHash(*text)) : std::nullopt;
            // Missing counts as a content too: a file with nothing in `done` may be absent.
            // `state.writing` is tested before the comparison because two empty values are equal,
            // and a lost file with no write under way would otherwise pass. With 5 done and 9
            // being written, 5 and 9 pass and a missing file fails.
            if (now == state.done || (state.writing && now == state.writing)) continue;
            std::printf("kill %d: %s holds %s, neither the last content written nor the one being written\n", k + 1,
                        name.c_str(), text ? "other content" : "nothing");
            return 1;
        }
        Child check = Spawn(executable, {"--check", dir.string()}, true);
        LineReader verdict(check.out);
        // The output is read to its end before the wait, so the check process cannot get stuck on
        // a full pipe.
        const std::string said = verdict.Rest();
        int checkStatus = 0;
        ::waitpid(check.pid, &checkStatus, 0);
        ++tally.checks;
        // A process ended by a signal has no exit code, so that is tested first. If it also
        // printed nothing, it is reported as a crash.
        if (!WIFEXITED(checkStatus) || WEXITSTATUS(checkStatus) != 0) {
            std::printf("kill %d: %s", k + 1, said.empty() ? "the fresh start crashed\n" : said.c_str());
            return 1;
        }
        if ((k + 1) % 50 == 0 || k + 1 == kills) {
            std::printf("%d kills, %d inside a write, %d fresh starts checked, temporary files left: %d; %s",
                        tally.kills, tally.killsInsideAWrite, tally.checks, Leftovers(dir), said.c_str());
            std::fflush(stdout);
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::printf("passed: %d kills (%d inside a write) across %d writes, %d fresh starts loaded the save, %.0f s\n",
                tally.kills, tally.killsInsideAWrite, tally.writes, tally.checks, seconds);
    return 0;
}

} // namespace

// The worker and check roles are chosen before the data folder is asked for, since they carry
// their own folder as the option's value.
int main(int argc, char** argv) {
    CLI::App cli("Kills the game at random moments of saving and checks that a fresh start loads the save");
    int kills = 500;
    int maxWrites = 60;
    std::uint64_t seed = 1;
    std::string dataDir;
    std::string from;
    std::string worker;
    std::string check;
    cli.add_option("--kills", kills, "How many times to kill the game");
    cli.add_option("--data-dir", dataDir, "The data folder to play in (made if missing)");
    cli.add_option("--from", from, "A data folder whose files start the run");
    cli.add_option("--seed", seed, "Seed of the kill moments and of the play");
    cli.add_option("--max-writes", maxWrites, "Each kill comes within the first this many writes of a run");
    // The empty group keeps this option and the next out of the help text; the harness passes them
    // to its own children.
    cli.add_option("--worker", worker)->group("");
    cli.add_option("--check", check)->group("");
    CLI11_PARSE(cli, argc, argv);
    const std::string executable = argv[0];
    if (!worker.empty()) return Worker(executable, worker, seed);
    if (!check.empty()) return Check(executable, check);
    if (dataDir.empty()) {
        std::fprintf(stderr, "save_kills: --data-dir is required\n");
        return 2;
    }
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    // Files of the same name are overwritten and others already in the data folder stay. Without
    // --from the run goes on from what the folder holds.
    if (!from.empty()) fs::copy(from, dataDir, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
        std::fprintf(stderr, "save_kills: cannot prepare %s: %s\n", dataDir.c_str(), ec.message().c_str());
        return 2;
    }
    return Harness(executable, dataDir, kills, seed, maxWrites);
}
