/*
 * Puts the current level number into a localised label, and leaves the label untouched while the
 * game service is absent.
 */
#include "game/screens/level_text_ui.h"

#include "game/framework/localisation/localization_object.h"
#include "game/framework/services/services.h"

void LevelTextUI::GameInitEvent() {
    const IGameService* game = Services::Game();
    if (!_localisationText || !game) return;
    _localisationText->SetValue({static_cast<std::int64_t>(game->Level())});
}
