#pragma once

#include "game/framework/storage/game_storage.h"

#include <optional>

/// A saved box made usable: an unknown product yields nothing and an amount outside the box's
/// capacity is clamped, each with an error.
std::optional<GameStorage::BoxData> UsableSavedBox(GameStorage::BoxData data);
