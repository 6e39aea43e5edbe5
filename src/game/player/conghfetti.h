#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

/// The confetti burst played when a tutorial task closes: every particle system of its object and
/// its children, gathered on the first frame.
class Conghfetti final : public engine::Component {
public:
    /// Plays every gathered system in order; before the first frame there are none.
    void Play();

protected:
    void OnFirstFrame() override;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
};
