#pragma once

#include "support/game_process.h"
#include "support/memory_files.h"
#include "support/rig.h"

#include <functional>
#include <memory>
#include <string_view>

namespace play_testing {

/// The whole game as the program starts it, on an in-memory data folder, with a bot to play it.
/// `Quit` ends the application as closing the window does and `StartInTheShop` begins a new one
/// on the same files, as a player leaving and coming back.
class PlayRig : public testing_support::LoggedTest {
protected:
    PlayRig()
        : files(std::make_shared<testing_support::MemoryFiles>())
        , game(files, 7) {}

    /// Starts the game and runs it until the shop is playable and, `settle` seconds on, its day has opened.
    void StartInTheShop(float settle = 3) {
        game.SetFiles(files);
        ASSERT_TRUE(game.Start());
        StepSeconds(settle);
    }
    /// The window closes: the game hears the loss of focus, then the application ends.
    void Quit() { game.Quit(); }

    void Step(int frames = 1) { game.Step(frames); }
    void StepSeconds(float seconds) { game.StepSeconds(seconds); }
    bool RunUntil(const std::function<bool()>& done, float seconds) { return game.RunUntil(done, seconds); }

    [[nodiscard]] static bool InTheShop() { return testing_support::GameProcess::InTheShop(); }
    [[nodiscard]] engine::Scene& Level() { return *game.Level(); }
    template <class T> T& Find(std::string_view path) { return game.Find<T>(path); }
    testing_support::Bot& bot() { return game.Bot(); }
    engine::Application& app() { return game.App(); }

    std::shared_ptr<testing_support::MemoryFiles> files;
    testing_support::GameProcess game;
};

} // namespace play_testing
