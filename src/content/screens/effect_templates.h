#pragma once

namespace engine {
class RectTransform;
}
namespace Drovi::UI::Particles {
class ParticleSystemUI;
}

namespace content {

/// The celebration of a good result, over the whole of `parent`: a burst of confetti and
/// sparkles from the centre and confetti raining from the top edge, each cycle of four seconds.
/// Made for the level-up screen; the victory screen carries it too.
struct Celebration {
    Drovi::UI::Particles::ParticleSystemUI* burst = nullptr;
    Drovi::UI::Particles::ParticleSystemUI* sparkles = nullptr;
    Drovi::UI::Particles::ParticleSystemUI* rain = nullptr;
};
/// `centreY`: the burst's height from the top of `parent`, in reference units.
Celebration Confetti(engine::RectTransform& parent, float centreY);

} // namespace content
