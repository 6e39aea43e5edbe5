// Loads a data folder's saved record and settings as the game does and writes both back, so that a
// folder written by one build of the game can be compared byte for byte with what another build
// (another processor, another width of `long`) reads from it and writes again.
//   save_record --data-dir DIR
// It fails when there is no saved record, when the folder's data version would wipe it, and when
// the record or the settings could not be read or written.

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "game/framework/storage/storages.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

using Drovi::Storages::Storages;

int main(int argc, char** argv) {
    CLI::App cli{"Reads a saved record and its settings and writes them back"};
    std::filesystem::path dir;
    cli.add_option("--data-dir", dir, "The data folder")->required();
    CLI11_PARSE(cli, argc, argv);

    int errors = 0;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level != engine::LogLevel::Error) return;
        ++errors;
        std::fprintf(stderr, "error: %.*s\n", static_cast<int>(text.size()), text.data());
    });
    engine::Log::SetQuiet(true);

    std::string error;
    auto folder = engine::DataFolder::Open(dir, error);
    if (!folder) {
        std::fprintf(stderr, "save_record: %s\n", error.c_str());
        return 2;
    }
    auto files = std::make_shared<engine::DataFolder>(std::move(*folder));
    const std::string file = Storages::TypeName<GameStorage>() + ".json";
    if (!files->Exists(file)) {
        std::fprintf(stderr, "save_record: no %s in %s\n", file.c_str(), dir.c_str());
        return 1;
    }
    engine::Application app;
    app.SetDevice<engine::FileStore>(files);
    auto prefs = std::make_shared<engine::Preferences>(files);
    app.SetDevice<engine::Preferences>(prefs);
    if (prefs->GetInt(Storages::DATA_VERSION_KEY) != Storages::DATA_VERSION) {
        std::fprintf(stderr, "save_record: the folder's data version is not %d; its record would be wiped\n",
                     Storages::DATA_VERSION);
        return 1;
    }

    const GameStorage::GameStorageData& record = Storages::Get<GameStorage>().Data;
    const bool written = Storages::Save<GameStorage>() && prefs->Save();
    std::printf("level %d, %.2f coins, %zu shelf units, %zu boxes, %zu prices: %s\n", record.Level,
                static_cast<double>(record.Coins), record.ProductPointsStates.size(), record.PurchasedBoxesData.size(),
                record.ProductPrices.size(), written && errors == 0 ? "read and written back" : "failed");
    Storages::Reset();
    return written && errors == 0 ? 0 : 1;
}
