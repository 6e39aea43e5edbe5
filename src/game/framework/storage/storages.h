#pragma once

#include "game/framework/storage/game_storage.h"

#include <memory>
#include <string>
#include <typeindex>

namespace engine {
class FileStore;
class Preferences;
} // namespace engine

namespace Drovi::Storages {

/// The saved records: each is loaded once, on first access, kept for the run, and written back
/// whole on request to the data-folder file named after its type. A stored data version other
/// than the current one wipes every saved file first.
class Storages {
public:
    static constexpr int DATA_VERSION = 3;
    static constexpr std::string_view DATA_VERSION_KEY = "Storages_data_version";
    static constexpr std::string_view DEFAULT_STORAGE_FILE_EXTENSION = "json";

    /// The disk checks behind saving and the low-storage screen.
    struct StorageUtils {
        static constexpr int MIN_STORAGE_FREE_SPACE_IN_MB = 140;
        /// Whether less than the minimum is free in the data folder.
        static bool IsDiskFull();
        /// Free and total megabytes of the data folder's volume (0 when unknown).
        static float AvailableSpace();
        static float TotalSpace();
    };

    /// The cached record of type T, loaded (or made fresh) on first use. A file that cannot be
    /// read or decoded is kept under another name, an error is logged and the record starts from
    /// defaults; until the file has been kept, the record is not written over it.
    template <class T> static T& Get() { return static_cast<T&>(Get(typeid(T), TypeName<T>())); }
    /// Writes the record of type T whole; false when the write failed or the unreadable file it
    /// would replace could not be kept aside yet (the old file stays either way).
    template <class T> static bool Save() { return Save(typeid(T), TypeName<T>()); }
    /// Holds back the writes asked for while it lives; when the last batch ends, each record asked
    /// for is written once. A change made of several steps (coins paid, then the box they paid
    /// for) so reaches the disk whole or not at all.
    class SaveBatch {
    public:
        SaveBatch();
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
    };

    /// Writes a record whole to the file named after its own name, with the same care as `Save`;
    /// the cached record of its type is written as `Save` writes it. False when nothing was written.
    static bool SaveStorage(const Storage& storage);
    /// Reads the record of that type from its file, or makes a fresh one when there is none,
    /// named after the type; the cache is neither read nor changed.
    static std::unique_ptr<Storage> LoadStorage(std::type_index type);

    /// Deletes every saved file ("*Storage.json") of the data folder; the cache stays.
    static void ClearStorages();
    /// Refuses every later save until the cache is reset, so that a wiped data folder stays empty
    /// while the application shuts down.
    static void LockSaving();
    [[nodiscard]] static bool SavingLocked();
    /// Forgets the cache (when the application ends).
    static void Reset();

    template <class T> static std::string TypeName();

private:
    static Storage& Get(std::type_index type, const std::string& name);
    static bool Save(std::type_index type, const std::string& name);
    static bool Write(const std::string& name, const Storage& storage);
    static std::unique_ptr<Storage> LoadStorage(std::type_index type, const std::string& name);
    static void CheckDataVersion();
};

template <> inline std::string Storages::TypeName<GameStorage>() { return "GameStorage"; }

} // namespace Drovi::Storages
