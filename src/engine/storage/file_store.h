#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The files of one flat folder, addressed by plain file names (no folders, no "..").
/// Tests plug in their own; the game uses `DataFolder`.
class FileStore {
public:
    virtual ~FileStore() = default;

    [[nodiscard]] virtual bool Exists(std::string_view name) const = 0;
    /// The whole file, or nothing when it is missing or cannot be read (logged).
    [[nodiscard]] virtual std::optional<std::string> ReadText(std::string_view name) const = 0;
    /// Replaces the file whole. On failure the old file is kept, an error is logged and false returned.
    virtual bool WriteText(std::string_view name, std::string_view text) = 0;
    /// True when the file is gone afterwards (a missing file counts as deleted).
    virtual bool Delete(std::string_view name) = 0;
    /// Names of the files matching a pattern with `*` and `?` wildcards, sorted.
    [[nodiscard]] virtual std::vector<std::string> List(std::string_view pattern) const = 0;
    /// Bytes free for this folder, or nothing when the system cannot tell.
    [[nodiscard]] virtual std::optional<std::uint64_t> FreeSpace() const = 0;
    /// Bytes of the whole volume that holds the folder, or nothing when the system cannot tell.
    [[nodiscard]] virtual std::optional<std::uint64_t> TotalSpace() const { return std::nullopt; }
};

} // namespace engine
