#pragma once

#include "engine/storage/file_store.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The game's persistent data folder on disk. Writes go to a temporary file in the same folder,
/// which is synced and renamed over the target, and the folder is synced after, so a crash leaves
/// either the old file or the new one, never a torn one.
class DataFolder final : public FileStore {
public:
    explicit DataFolder(std::filesystem::path root)
        : _root(std::move(root)) {}

    /// `$XDG_DATA_HOME/corner-market`, else `$HOME/.local/share/corner-market`; empty when neither is set.
    static std::filesystem::path DefaultLocation();
    /// Creates `dir` (or the default location when `dir` is empty) if missing and checks that it
    /// can be written, and removes the temporary files that writes cut short by a crash left in
    /// it. On failure `error` holds one line for the user and nothing is returned.
    static std::optional<DataFolder> Open(const std::filesystem::path& dir, std::string& error);

    [[nodiscard]] const std::filesystem::path& Root() const { return _root; }
    [[nodiscard]] std::filesystem::path PathOf(std::string_view name) const { return _root / std::string(name); }

    [[nodiscard]] bool Exists(std::string_view name) const override;
    [[nodiscard]] std::optional<std::string> ReadText(std::string_view name) const override;
    bool WriteText(std::string_view name, std::string_view text) override;
    bool Delete(std::string_view name) override;
    [[nodiscard]] std::vector<std::string> List(std::string_view pattern) const override;
    [[nodiscard]] std::optional<std::uint64_t> FreeSpace() const override;
    [[nodiscard]] std::optional<std::uint64_t> TotalSpace() const override;

private:
    std::filesystem::path _root;
};

} // namespace engine
