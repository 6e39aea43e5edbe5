#include "game/framework/storage/storages.h"

#include "engine/scene/application.h"
#include "engine/storage/file_store.h"
#include "engine/storage/preferences.h"
#include "game/framework/utils/debug.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace Drovi::Storages {

namespace {

std::unordered_map<std::type_index, std::unique_ptr<Storage>>& Cache() {
    static std::unordered_map<std::type_index, std::unique_ptr<Storage>> cache;
    return cache;
}

engine::FileStore* Files() {
    engine::Application* app = engine::Application::Current();
    return app ? app->Device<engine::FileStore>() : nullptr;
}

engine::Preferences* Prefs() {
    engine::Application* app = engine::Application::Current();
    return app ? app->Device<engine::Preferences>() : nullptr;
}

std::string FileName(const std::string& name) { return name + ".json"; }

/// Open batches, and the records asked to be written while one is open, in the order asked.
struct Batches {
    int open = 0;
    std::vector<std::pair<std::type_index, std::string>> pending;
};
Batches& OpenBatches() {
    static Batches batches;
    return batches;
}

/// The short name of a saved record type, which names its file.
std::string TypeNameOf(std::type_index type) {
    if (type == std::type_index(typeid(GameStorage))) return Storages::TypeName<GameStorage>();
    throw std::logic_error("unknown saved record type");
}

std::unique_ptr<Storage> Create(std::type_index type) {
    if (type != std::type_index(typeid(GameStorage))) throw std::logic_error("unknown saved record type");
    auto storage = std::make_unique<GameStorage>();
    storage->SetName(TypeNameOf(type));
    return storage;
}

/// Keeps an unreadable file beside the record under a name that no later wipe or save touches;
/// whether it was kept.
bool KeepBrokenCopy(engine::FileStore& files, const std::string& name, const std::string& text) {
    for (int i = 1; i < 1000; ++i) {
        const std::string copy = name + ".broken-" + std::to_string(i) + ".json";
        if (files.Exists(copy)) continue;
        if (!files.WriteText(copy, text)) return false;
        std::string message = "The saved " + name;
        message += " could not be read; it was kept as ";
        message += copy;
        Debug::LogError(message);
        return true;
    }
    return false;
}

/// Saved files that could not be read at their load and are not yet kept aside: nothing is
/// written over them until they are. Each holds the file's text when it was read but could not
/// be decoded, and nothing when it could not be read at all.
struct Unkept {
    std::optional<std::string> text;
    bool refusalReported = false;
};
std::unordered_map<std::string, Unkept>& UnkeptFiles() {
    static std::unordered_map<std::string, Unkept> unkept;
    return unkept;
}

/// Keeps aside the player's file that could not be read, if it still waits for that; whether
/// the record may now be written over it.
bool KeepUnkeptFile(engine::FileStore& files, const std::string& name) {
    auto& unkept = UnkeptFiles();
    const auto it = unkept.find(name);
    if (it == unkept.end()) return true;
    if (!files.Exists(FileName(name))) {
        unkept.erase(it);
        return true;
    }
    if (!it->second.text) it->second.text = files.ReadText(FileName(name));
    if (it->second.text && KeepBrokenCopy(files, name, *it->second.text)) {
        unkept.erase(it);
        return true;
    }
    if (!it->second.refusalReported) {
        it->second.refusalReported = true;
        Debug::LogError("The saved " + name + " is not written until the unreadable file can be kept aside");
    }
    return false;
}

} // namespace

void Storages::CheckDataVersion() {
    engine::Preferences* prefs = Prefs();
    if (!prefs || prefs->GetInt(DATA_VERSION_KEY, 0) == DATA_VERSION) return;
    prefs->SetInt(DATA_VERSION_KEY, DATA_VERSION);
    prefs->Save();
    // Damaged settings say nothing of the saved files' version, so the saves are kept.
    if (!prefs->Unreadable()) ClearStorages();
}

Storage& Storages::Get(std::type_index type, const std::string& name) {
    CheckDataVersion();
    auto& cache = Cache();
    auto it = cache.find(type);
    if (it == cache.end()) it = cache.emplace(type, LoadStorage(type, name)).first;
    return *it->second;
}

std::unique_ptr<Storage> Storages::LoadStorage(std::type_index type, const std::string& name) {
    std::unique_ptr<Storage> storage = Create(type);
    engine::FileStore* files = Files();
    if (!files || !files->Exists(FileName(name))) return storage;
    const auto text = files->ReadText(FileName(name));
    if (!text) {
        Debug::LogError("The saved " + name +
                        " could not be read; starting from a new record, which is not written over it until it is "
                        "kept aside");
        UnkeptFiles()[name] = {};
        return storage;
    }
    try {
        storage->FromJson(*text);
    } catch (const std::runtime_error& e) {
        if (!KeepBrokenCopy(*files, name, *text)) {
            Debug::LogError("The saved " + name +
                            " could not be read nor kept aside; it is not written over until it can be kept");
            UnkeptFiles()[name] = {*text};
        }
        Debug::LogError(std::string("Starting from a new record: ") + e.what());
        storage = Create(type);
    }
    return storage;
}

Storages::SaveBatch::SaveBatch() { ++OpenBatches().open; }

Storages::SaveBatch::~SaveBatch() {
    Batches& batches = OpenBatches();
    if (--batches.open > 0) return;
    const auto pending = std::move(batches.pending);
    batches.pending.clear();
    for (const auto& [type, name] : pending)
        Save(type, name);
}

namespace {
bool savingLocked = false;
} // namespace

void Storages::LockSaving() { savingLocked = true; }

bool Storages::SavingLocked() { return savingLocked; }

bool Storages::Save(std::type_index type, const std::string& name) {
    if (Batches& batches = OpenBatches(); batches.open > 0) {
        const bool asked = std::any_of(batches.pending.begin(), batches.pending.end(),
                                       [&](const auto& entry) { return entry.first == type; });
        if (!asked) batches.pending.emplace_back(type, name);
        return true;
    }
    if (!Files() || savingLocked) return false;
    // A nearly full disk is reported to the player at level start; the write is still tried.
    const auto& cache = Cache();
    const auto it = cache.find(type);
    std::unique_ptr<Storage> loaded;
    const Storage* storage = nullptr;
    if (it != cache.end()) {
        storage = it->second.get();
    } else {
        loaded = LoadStorage(type, name);
        storage = loaded.get();
    }
    return Write(name, *storage);
}

std::unique_ptr<Storage> Storages::LoadStorage(std::type_index type) { return LoadStorage(type, TypeNameOf(type)); }

bool Storages::SaveStorage(const Storage& storage) {
    const std::type_index type = typeid(storage);
    const auto& cache = Cache();
    if (const auto it = cache.find(type); it != cache.end() && it->second.get() == &storage)
        return Save(type, storage.Name());
    return !storage.Name().empty() && Write(storage.Name(), storage);
}

bool Storages::Write(const std::string& name, const Storage& storage) {
    engine::FileStore* files = Files();
    if (!files || savingLocked) return false;
    if (!KeepUnkeptFile(*files, name)) return false;
    if (!files->WriteText(FileName(name), storage.ToJson())) {
        Debug::LogError("The saved " + name + " could not be written; the previous file is kept");
        return false;
    }
    return true;
}

void Storages::ClearStorages() {
    engine::FileStore* files = Files();
    if (!files) return;
    for (const std::string& file : files->List("*Storage.json"))
        files->Delete(file);
}

void Storages::Reset() {
    Cache().clear();
    UnkeptFiles().clear();
    OpenBatches() = Batches();
    savingLocked = false;
}

bool Storages::StorageUtils::IsDiskFull() {
    engine::FileStore* files = Files();
    if (!files) return false;
    const auto free = files->FreeSpace();
    return free && *free < static_cast<std::uint64_t>(MIN_STORAGE_FREE_SPACE_IN_MB) * 1024 * 1024;
}

float Storages::StorageUtils::AvailableSpace() {
    engine::FileStore* files = Files();
    const auto free = files ? files->FreeSpace() : std::nullopt;
    return free ? static_cast<float>(static_cast<double>(*free) / (1024.0 * 1024.0)) : 0.0f;
}

float Storages::StorageUtils::TotalSpace() {
    engine::FileStore* files = Files();
    const auto total = files ? files->TotalSpace() : std::nullopt;
    return total ? static_cast<float>(static_cast<double>(*total) / (1024.0 * 1024.0)) : 0.0f;
}

} // namespace Drovi::Storages
