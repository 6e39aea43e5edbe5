#pragma once

#include "engine/storage/file_store.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

namespace robust {

/// FNV-1a of a text: how the harness and the game's writes name a file's content.
[[nodiscard]] inline std::uint64_t ContentHash(std::string_view text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

/// A file store that tells a watching process about every write and delete before it starts and
/// after it ends, one line each on a file descriptor:
/// `B <name> <hash>`, then `E <name> <hash> <1|0>`, and `D <name>` after a delete.
/// The watcher so knows which contents each file may hold when the process dies at any moment.
class ReportingFiles final : public engine::FileStore {
public:
    ReportingFiles(std::shared_ptr<engine::FileStore> inner, int fd)
        : _inner(std::move(inner))
        , _fd(fd) {}

    [[nodiscard]] bool Exists(std::string_view name) const override { return _inner->Exists(name); }
    [[nodiscard]] std::optional<std::string> ReadText(std::string_view name) const override {
        return _inner->ReadText(name);
    }
    bool WriteText(std::string_view name, std::string_view text) override {
        const std::string hash = std::to_string(ContentHash(text));
        Report("B " + std::string(name) + " " + hash);
        const bool ok = _inner->WriteText(name, text);
        Report("E " + std::string(name) + " " + hash + (ok ? " 1" : " 0"));
        return ok;
    }
    bool Delete(std::string_view name) override {
        const bool ok = _inner->Delete(name);
        if (ok) Report("D " + std::string(name));
        return ok;
    }
    [[nodiscard]] std::vector<std::string> List(std::string_view pattern) const override {
        return _inner->List(pattern);
    }
    [[nodiscard]] std::optional<std::uint64_t> FreeSpace() const override { return _inner->FreeSpace(); }
    [[nodiscard]] std::optional<std::uint64_t> TotalSpace() const override { return _inner->TotalSpace(); }

private:
    /// One write(2) per line: a line shorter than the pipe's atomic size never interleaves or tears.
    void Report(std::string line) const {
        line += '\n';
        const char* p = line.data();
        std::size_t left = line.size();
        while (left > 0) {
            const ssize_t n = ::write(_fd, p, left);
            if (n <= 0) return;
            p += n;
            left -= static_cast<std::size_t>(n);
        }
    }

    std::shared_ptr<engine::FileStore> _inner;
    int _fd;
};

} // namespace robust
