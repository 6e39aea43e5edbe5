/*
 * Stores the game's files in one flat folder and replaces each file as a whole. Open picks the
 * folder, proves that it can be written and sweeps leftovers before it hands out a DataFolder; the
 * public constructor does none of that. Reads, writes, deletes and existence checks pass the name
 * through ValidName before joining it to the root. The object holds nothing but the root path, so
 * each call sees the disk as it is at that moment.
 */
#include "engine/storage/data_folder.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fnmatch.h>
#include <fstream>
#include <sstream>
#include <sys/statvfs.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr const char* kAppFolder = "corner-market";

/// A name that stays inside the folder: no separators, not "." or "..", not empty.
bool ValidName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::string ErrnoText() { return std::strerror(errno); }

/// Whether a name is that of a write's temporary file: "." + name + "." + six letters or digits.
bool TemporaryName(std::string_view name) {
    constexpr std::size_t kSuffix = 7;
    if (name.size() < kSuffix + 2 || name.front() != '.' || name[name.size() - kSuffix] != '.') return false;
    return std::all_of(name.end() - (kSuffix - 1), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

/// Removes the temporary files of writes that a crash or a kill cut short: the old file was kept,
/// so they hold nothing the game needs, and each one would otherwise stay for good.
void RemoveInterruptedWrites(const std::filesystem::path& root) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        // Each entry gets its own error codes, so one that cannot be examined or removed is
        // skipped and does not end the loop, which watches `ec`.
        std::error_code kind;
        if (!it->is_regular_file(kind) || !TemporaryName(it->path().filename().string())) continue;
        std::error_code removed;
        std::filesystem::remove(it->path(), removed);
    }
}

bool WriteAll(int fd, std::string_view text) {
    const char* p = text.data();
    std::size_t left = text.size();
    // write may take only part of the text, so the loop goes on from where it stopped. A signal
    // that interrupts it before any byte is written (EINTR) is simply retried.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::filesystem::path DataFolder::DefaultLocation() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / kAppFolder;
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
    }
    return {};
}

std::optional<DataFolder> DataFolder::Open(const std::filesystem::path& dir, std::string& error) {
    const std::filesystem::path root = dir.empty() ? DefaultLocation() : dir;
    if (root.empty()) {
        error = "cannot find a data folder: neither XDG_DATA_HOME nor HOME is set (use --data-dir)";
        return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    if (ec || !std::filesystem::is_directory(root)) {
        error = "cannot create the data folder " + root.string() + ": " + (ec ? ec.message() : "not a folder");
        return std::nullopt;
    }
    // A real file tells more than the permission bits (read-only mounts, full disks, quotas).
    std::string probe = (root / ".write-test.XXXXXX").string();
    // mkstemp replaces the six X in place, so `probe` then holds the real name that unlink needs.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        error = "cannot write to the data folder " + root.string() + ": " + ErrnoText();
        return std::nullopt;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    // Comes before the folder is handed out, so no write made through the returned object can have
    // its temporary file swept here.
    RemoveInterruptedWrites(root);
    return DataFolder(root);
}

bool DataFolder::Exists(std::string_view name) const {
    if (!ValidName(name)) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(name), ec);
}

std::optional<std::string> DataFolder::ReadText(std::string_view name) const {
    if (!ValidName(name)) {
        Log::Error("refusing to read a file outside the data folder: " + std::string(name));
        return std::nullopt;
    }
    const auto path = PathOf(name);
    std::ifstream in(path, std::ios::binary);
    // A missing file is an ordinary answer and is not logged; only a failure in the middle of
    // reading is. An empty file gives an empty string, not nothing.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Log::Error("cannot read " + path.string());
        return std::nullopt;
    }
    return std::move(text).str();
}

bool DataFolder::WriteText(std::string_view name, std::string_view text) {
    if (!ValidName(name)) {
        Log::Error("refusing to write a file outside the data folder: " + std::string(name));
        return false;
    }
    const auto target = PathOf(name);
    // The temporary file sits beside the target because rename is atomic only within one file
    // system. "preferences.json" is written as, say, ".preferences.json.a1B2c3".
    std::string temp = (_root / ("." + std::string(name) + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        Log::Error("cannot write " + target.string() + ": " + ErrnoText());
        return false;
    }
    // The data must be on disk before the rename; otherwise a crash could leave the new name on a
    // file whose contents never arrived.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Taken before close, which may overwrite errno.
    const std::string failure = written ? std::string() : ErrnoText();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
        // An empty `failure` means the write and sync went through, so errno still belongs to the
        // close or rename that failed. It is read before unlink can change it.
        const std::string reason = !failure.empty() ? failure : ErrnoText();
        ::unlink(temp.c_str());
        Log::Error("cannot write " + target.string() + ": " + reason);
        return false;
    }
    // The rename is durable only once the folder itself is synced.
    if (const int dirFd = ::open(_root.c_str(), O_RDONLY | O_DIRECTORY); dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool DataFolder::Delete(std::string_view name) {
    if (!ValidName(name)) return false;
    std::error_code ec;
    std::filesystem::remove(PathOf(name), ec);
    // Removing a file that does not exist sets no error, so it ends in true.
    if (ec) {
        Log::Error("cannot delete " + PathOf(name).string() + ": " + ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> DataFolder::List(std::string_view pattern) const {
    std::vector<std::string> names;
    const std::string glob(pattern);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(_root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        // FNM_PERIOD makes a leading dot match only a literal dot, so "*" does not list the
        // temporary files of writes.
        if (::fnmatch(glob.c_str(), name.c_str(), FNM_PERIOD) == 0) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::uint64_t> DataFolder::FreeSpace() const {
    struct statvfs info {};
    if (::statvfs(_root.c_str(), &info) != 0) return std::nullopt;
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize. Widening first
    // keeps the product from overflowing where the fields are 32 bits: 2,000,000 blocks of 4096
    // bytes are 8,192,000,000 bytes.
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

std::optional<std::uint64_t> DataFolder::TotalSpace() const {
    struct statvfs info {};
    if (::statvfs(_root.c_str(), &info) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(info.f_blocks) * info.f_frsize;
}

} // namespace engine
