/*
 * Answers whether a tutorial chain is done, from the live service when one is set, otherwise from
 * the saved list.
 */
#include "game/floor/i_tutorials.h"

#include "game/framework/storage/storages.h"

#include <algorithm>

bool ITutorials::Showed(int chainIndex) {
    if (Instance) return Instance->IsTutorialShowed(chainIndex);
    const auto& done = Drovi::Storages::Storages::Get<GameStorage>().Data.CompletedTutorialsIndexes;
    return std::find(done.begin(), done.end(), chainIndex) != done.end();
}
