/*
 * Gathers particle systems once, then plays them on request, skipping references that have become
 * empty.
 */
#include "game/player/conghfetti.h"

#include "engine/graphics/particle_system.h"
#include "engine/scene/scene_object.h"

void Conghfetti::OnFirstFrame() { Owner().GetAllInChildren<engine::ParticleSystem>(_particles); }

void Conghfetti::Play() {
    for (const auto& particles : _particles) {
        if (particles) particles->Play();
    }
}
