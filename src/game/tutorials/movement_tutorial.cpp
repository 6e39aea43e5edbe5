/*
 * Teaches the two sticks in one coroutine that runs from the day fade to the saved completion.
 * Both lessons take the same path: a HUD hint and a banner task open, the banner becomes ready,
 * the finger shows the gesture, and a polled stick deflection ends the wait. Nothing here is
 * driven by events, so progress lives only in the point where the coroutine is suspended.
 */
#include "game/tutorials/movement_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/graphics/graphics_module.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "game/floor/i_store_control.h"
#include "game/player/joysticks.h"
#include "game/screens/game_ui.h"
#include "game/tutorials/task_widget.h"
#include "game/tutorials/tutorial_steps.h"
#include "game/tutorials/ui_finger.h"

#include <glm/geometric.hpp>

namespace {
// An absent or disabled animator just skips its hint; the lesson goes on without it.
void Fire(const engine::Ref<engine::Animator>& animator, const char* trigger) {
    if (animator && animator->IsActiveAndEnabled()) animator->SetTrigger(trigger);
}

// The vector's length makes any direction count: (0.4, 0.4) gives about 0.57 and passes the look
// threshold, though neither axis would alone. No stick reads as 0.
float Deflection(const engine::Joystick* stick) { return stick ? glm::length(stick->Direction()) : 0; }
} // namespace

engine::Routine MovementTutorial::StartTutorial() {
    GameUI& hud = *TutorialSteps::Hud();
    TaskWidget& banner = *TutorialSteps::Banner();
    UIFinger& finger = *TutorialSteps::Finger();
    Joysticks* sticks = hud.GetJoysticks();
    // The button stays hidden after this tutorial; ProductBuyTutorial shows it again.
    if (hud.ProductsButton) hud.ProductsButton->Owner().SetActive(false);
    co_await engine::NextFrame();

    auto fade = TutorialSteps::WaitForDayFade();
    co_await std::move(fade);
    auto settle = engine::Seconds(2);
    co_await settle;

    hud.ShowFollowTheObjectives(true);
    TutorialSteps::PointGoalAt(nullptr);
    auto hint = engine::Until([&hud] { return !hud.IsFollowObjectivesActive(); });
    co_await std::move(hint);
    auto pause = engine::Seconds(1);
    co_await pause;

    // Look around.
    Fire(hud.RightTutorialAnimator, "OpenRight");
    banner.OpenNewTask("Take a look around", false, 0, 1);
    auto typed = engine::Until([&banner] { return banner.IsReady(); });
    co_await std::move(typed);
    // Read once and used for both lessons. At 1920 by 1080 the finger goes to (1440, 360).
    const engine::Vec2 screen = engine::GraphicsModule::CurrentScreenSize();
    finger.GetTransform().SetPosition({screen.x * 0.75f, screen.y / 3, 0});
    finger.Swipe("");
    auto looked = engine::Until(
        [sticks] { return sticks && Deflection(sticks->RightJoystick()) > MovementTutorial::LOOK_DEFLECTION; });
    co_await std::move(looked);
    finger.Hide();
    auto lookedLong = engine::Seconds(2);
    co_await lookedLong;
    banner.CloseCurrentTask();
    Fire(hud.RightTutorialAnimator, "CloseRight");
    CompleteStep(1, 0, "LookAroundStep");
    auto between = engine::Seconds(1);
    co_await between;

    // Walk.
    banner.OpenNewTask("Move around a bit", false, 0, 1);
    Fire(hud.LeftTutorialAnimator, "OpenLeft");
    auto typedAgain = engine::Until([&banner] { return banner.IsReady(); });
    co_await std::move(typedAgain);
    finger.Drag("");
    finger.Owner().SetActive(true);
    if (engine::Joystick* left = sticks ? sticks->LeftJoystick() : nullptr) {
        if (left->background) left->background->GetTransform().SetPosition({screen.x / 5, screen.y * 0.25f, 0});
        // Read after the background has moved, so the finger is placed from the stick's new
        // position: a handle at (384, 270) puts it at (374, 295).
        const engine::Vec2 handle = left->HandleScreenPosition();
        finger.GetTransform().SetPosition({handle.x - 10, handle.y + 25, 0});
        left->SetBackgroundShown(true);
    }
    auto walked = engine::Until(
        [sticks] { return sticks && Deflection(sticks->LeftJoystick()) > MovementTutorial::WALK_DEFLECTION; });
    co_await std::move(walked);
    finger.Hide();
    auto walkedLong = engine::Seconds(2);
    co_await walkedLong;
    CompleteStep(2, 0, "MoveAroundStep");
    banner.CloseCurrentTask();
    Fire(hud.LeftTutorialAnimator, "CloseLeft");
    // Reached only after both sticks have been used.
    SaveCompleted();
}
