#pragma once

#include "engine/core/ref.h"

#include <vector>

class ItemStorage;
class Shelf;

/// Locks every shelf of the shop but one, and unlocks them again. Kept for tutorials to come.
class TutorialsHelper {
public:
    /// Caches every shelf unit present in the loaded scenes.
    static void UpdateShelfes();
    /// Every shelf of the cached units other than `shelf` stops taking goods, mid-hold included.
    static void DisableAllShelfesInstead(const Shelf& shelf);
    static void EnableAllShelfes();

private:
    static inline std::vector<engine::Ref<ItemStorage>> _activeStorages;
};
