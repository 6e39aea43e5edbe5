#pragma once

#include "content/models/people.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/transform.h"

#include <array>
#include <memory>
#include <string_view>

namespace content {

/// The walking speed, metres a second, that the walk cycle is made for: at it the planted foot
/// keeps still on the floor. The animator's "Speed" (0..1, the share of an agent's top speed)
/// also sets how fast the cycle runs, so an agent whose top speed is this walks without sliding.
inline constexpr float WalkSpeed = 1.0f;

/// A person's motions, one clip each.
enum class Motion {
    Idle,     ///< Standing, breathing (loops).
    IdleLook, ///< Standing, looking about and shifting weight (loops; blended into the idle).
    Walk,     ///< One full stride of both feet (loops).
    Choose,   ///< Looking over a shelf, hand at the chin, then back to standing.
    Take,     ///< Reaching out with the right hand to a shelf, bringing the thing in, then back.
    HandUp,   ///< Raising the right hand to the till; holds there.
    HandDown, ///< Lowering it again.
    Joy1,     ///< A cheer: two hops with both arms up.
    Joy2,     ///< A wave of the right hand with a little bounce.
};

inline constexpr std::array<Motion, 9> AllMotions = {Motion::Idle,     Motion::IdleLook, Motion::Walk,
                                                     Motion::Choose,   Motion::Take,     Motion::HandUp,
                                                     Motion::HandDown, Motion::Joy1,     Motion::Joy2};

/// The clip's name, which is also the controller's state name for the motions played alone.
[[nodiscard]] std::string_view MotionName(Motion motion);

/// The distance one full walk cycle covers, and its length in seconds at `WalkSpeed`, for a body.
[[nodiscard]] float WalkCycleDistance(const Proportions& body);
[[nodiscard]] float WalkCycleSeconds(const Proportions& body);

/// Puts a person built by `PutPerson` into the top of its cheer, arms up, for a still picture.
void PoseCheering(engine::Transform& person, const Proportions& body);

/// The clip of a motion for a body; its curves drive the bones by their paths under the person's root.
[[nodiscard]] engine::ClipPtr PersonClip(const Proportions& body, Motion motion);

/// The animator controller for a body. Parameters: "Speed" (float, 0..1), "IdleBlend" (float, 0..1,
/// how much of the looking-about idle is blended in) and the triggers "Choose", "Take", "HandUp" and
/// "HandDown". States: "Idle" (a blend of Idle and IdleLook by "IdleBlend"), "Walk" (its pace
/// times "Speed"), "Choose", "Take", "HandUp", "HandDown", "Joy1" and "Joy2". Idle and Walk follow
/// "Speed" (over or under 0.1); the triggers start their states from any state; "HandUp" holds
/// until "HandDown"; the joys are played by name; the one-off states go back to Idle when done,
/// or to Walk as soon as the person moves.
[[nodiscard]] std::shared_ptr<const engine::AnimatorController> PersonController(const Proportions& body);
/// The controller of person `index` (0..13), made once and shared.
[[nodiscard]] std::shared_ptr<const engine::AnimatorController> PersonController(int index);

} // namespace content
