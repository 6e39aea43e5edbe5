#pragma once

#include "engine/core/ref.h"
#include "game/framework/services/game_events_listener.h"

namespace Drovi::Localisation {
class LocalizationObject;
}

/// A label that shows the level number through its localised template, refreshed at every level
/// start.
class LevelTextUI final : public GameEventsListener {
public:
    engine::Ref<Drovi::Localisation::LocalizationObject> _localisationText;

protected:
    void GameInitEvent() override;
};
