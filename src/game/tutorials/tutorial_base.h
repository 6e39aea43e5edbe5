#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <string>
#include <vector>

namespace engine {
class Canvas;
class GraphicRaycaster;
class SceneObject;
class Transform;
} // namespace engine
class ArrowIndicator;

namespace Drovi::Tutorial {

/// Base of the scripted first-play tutorials. A tutorial is a plain object whose step routine
/// runs on the tutorial service's component. It reports its steps, saves its own completion and
/// lifts chosen screen elements above the focus overlay or pushes them below it.
class TutorialBase {
public:
    TutorialBase() = default;
    TutorialBase(const TutorialBase&) = delete;
    TutorialBase& operator=(const TutorialBase&) = delete;
    virtual ~TutorialBase() = default;

    /// Raised with the step number by every completed step.
    engine::CallbackList<int> OnStepCompleted;

    /// The tutorial's steps, from the first; each run starts with the tutorial's flags cleared.
    virtual engine::Routine StartTutorial() = 0;
    /// The clean-up after the steps, run when the tutorial ends or is stopped.
    virtual void TutorialFinished() = 0;
    /// Records the tutorial as complete and saves at once.
    virtual void SaveCompleted();
    /// The name the tutorial is reported under in analytics.
    [[nodiscard]] virtual std::string GetTutorialName() const { return "TutorialBase"; }
    /// Run when the tutorial is stopped before its end (a level teardown or the day's end): what it
    /// showed goes and what it locked is unlocked, so that nothing of it is left in the player's way.
    virtual void ReleaseLocks();

    /// Sorting orders above the focus overlay: controls and the task banner, and the overlay's finger.
    static constexpr int CONTROL_ORDER = 4;
    static constexpr int FINGER_ORDER = 5;

protected:
    void CompleteStep(int step, int extraStep, const std::string& name);
    /// Lifts a screen element above the focus overlay and keeps it tappable.
    engine::Canvas& SetClickableAndUplayer(engine::SceneObject& target, int layerOrder);
    /// Pushes a screen element below the focus overlay and stops its taps.
    engine::Canvas& SetUnclicableAndUnderlayer(engine::SceneObject& target);
    /// Removes the canvases and hit-test components this tutorial added.
    void ClearExtraComponents();

    /// An arrow from the pool floating at a local pose under `parent`; the earlier one goes back.
    void PlaceArrow(engine::Transform& parent, engine::Vec3 localPosition, engine::Vec3 localEuler);
    void ReturnArrow();
    /// A hold on a shelf that ends before the box is empty leaves the sticks off until something
    /// switches them on again. With no finger down, no screen over the shop and goods still in the
    /// hands, the player is turned back to `shelf`, which gives the sticks back; at most every
    /// `FREE_AGAIN_AFTER` seconds.
    void KeepPlayerFree(engine::Transform& shelf);
    static constexpr float FREE_AGAIN_AFTER = 1.5f;

private:
    engine::Canvas& CanvasOf(engine::SceneObject& target);

    std::vector<engine::Ref<engine::Canvas>> _extraBufferCanvas;
    std::vector<engine::Ref<engine::GraphicRaycaster>> _extraBufferRaycasters;
    engine::Ref<ArrowIndicator> _arrow;
    float _freedAt = -FREE_AGAIN_AFTER; ///< Game seconds of the last turn back to a shelf.
};

} // namespace Drovi::Tutorial

using Drovi::Tutorial::TutorialBase;
