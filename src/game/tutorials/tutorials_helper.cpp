/*
 * Keeps one static list of shelf units: UpdateShelfes fills it from the loaded scenes, and the
 * locking and unlocking calls walk it, so units that appear later stay untouched until the list is
 * refreshed.
 */
#include "game/tutorials/tutorials_helper.h"

#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "game/floor/item_storage.h"
#include "game/floor/shelf.h"

void TutorialsHelper::UpdateShelfes() {
    _activeStorages.clear();
    for (const auto& scene : engine::Application::Get().Scenes().Loaded())
        scene->FindComponents<ItemStorage>(_activeStorages, true);
}

void TutorialsHelper::DisableAllShelfesInstead(const Shelf& shelf) {
    for (const auto& unit : _activeStorages) {
        // A unit destroyed since the last refresh reads as null here.
        if (!unit) continue;
        for (const auto& s : unit->Shelves()) {
            if (!s || s.Get() == &shelf) continue;
            s->SetInteractable(false);
            s->InteractionFinish();
        }
    }
}

void TutorialsHelper::EnableAllShelfes() {
    for (const auto& unit : _activeStorages) {
        if (!unit) continue;
        for (const auto& s : unit->Shelves()) {
            if (s) s->SetInteractable(true);
        }
    }
}
