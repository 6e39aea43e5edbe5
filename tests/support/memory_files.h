#pragma once

#include "engine/storage/file_store.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

/// A data folder in memory whose reads and writes can be made to fail and whose free space can be set.
class MemoryFiles final : public engine::FileStore {
public:
    std::map<std::string, std::string, std::less<>> files;
    bool failWrites = false;
    /// Files that exist but cannot be read.
    std::set<std::string, std::less<>> unreadable;
    std::optional<std::uint64_t> free = 1ull << 40;

    [[nodiscard]] bool Exists(std::string_view name) const override { return files.find(name) != files.end(); }
    [[nodiscard]] std::optional<std::string> ReadText(std::string_view name) const override {
        const auto it = files.find(name);
        if (unreadable.find(name) != unreadable.end()) return std::nullopt;
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool WriteText(std::string_view name, std::string_view text) override {
        if (failWrites) return false;
        files[std::string(name)] = std::string(text);
        return true;
    }
    bool Delete(std::string_view name) override {
        if (const auto it = files.find(name); it != files.end()) files.erase(it);
        return true;
    }
    [[nodiscard]] std::vector<std::string> List(std::string_view pattern) const override {
        std::vector<std::string> out;
        const std::string suffix(pattern.substr(1)); // the patterns used here are "*suffix"
        for (const auto& [name, text] : files) {
            if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
                out.push_back(name);
            }
        }
        return out;
    }
    [[nodiscard]] std::optional<std::uint64_t> FreeSpace() const override { return free; }
};

} // namespace testing_support
