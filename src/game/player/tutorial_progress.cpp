/*
 * Looks the index up in the saved list of completed tutorials; an empty list gives false.
 */
#include "game/player/tutorial_progress.h"

#include "game/framework/storage/storages.h"

#include <algorithm>

bool TutorialProgress::IsShowed(int chainIndex) {
    const auto& done = Drovi::Storages::Storages::Get<GameStorage>().Data.CompletedTutorialsIndexes;
    return std::find(done.begin(), done.end(), chainIndex) != done.end();
}
