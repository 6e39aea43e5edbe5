/*
 * Gives the concrete tutorials their shared tools: saving completion, reporting steps, layering
 * screen elements, one pooled arrow and a way to free a stuck player. Canvases and raycasters
 * added to screen elements are remembered in two buffers, so ClearExtraComponents destroys just
 * those and leaves the components an element already had. ReleaseLocks combines the tools to take
 * down whatever an interrupted tutorial still shows.
 */
#include "game/tutorials/tutorial_base.h"

#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "game/floor/arrow_indicator.h"
#include "game/floor/i_store_control.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/services.h"
#include "game/framework/storage/storages.h"
#include "game/player/joysticks.h"
#include "game/player/player.h"
#include "game/screens/game_ui.h"
#include "game/screens/item_price_change_ui.h"
#include "game/screens/shop_ui.h"
#include "game/tutorials/i_tutorial_service.h"
#include "game/tutorials/task_widget.h"
#include "game/tutorials/tutorial_steps.h"
#include "game/tutorials/ui_finger.h"
#include "game/tutorials/ui_tutorial.h"

#include <algorithm>

namespace Drovi::Tutorial {

void TutorialBase::SaveCompleted() {
    // Without the service there is no chain index to record, but the storage is still saved.
    if (ITutorialService* service = ITutorialService::Instance) {
        // Appended without a check for duplicates. TutorialService looks an index up with
        // std::find, so a repeated entry does not change its answer.
        Storages::Storages::Get<GameStorage>().Data.CompletedTutorialsIndexes.push_back(
            service->GetTutorialIndex(*this));
    }
    Storages::Storages::Save<GameStorage>();
}

void TutorialBase::CompleteStep(int step, int extraStep, const std::string& name) {
    // An empty name is replaced by the numbers: step 2 with extra step 1 is reported as "Step
    // 2.1".
    const std::string stepName = name.empty() ? engine::Format("Step {0}.{1}", step, extraStep) : name;
    if (!OnStepCompleted.Empty()) OnStepCompleted.Invoke(step);
    GameEvents::OnTutorialStepCompleted.Invoke(*this, step, extraStep, stepName);
}

engine::Canvas& TutorialBase::CanvasOf(engine::SceneObject& target) {
    // A canvas the element already had is returned without being buffered, so the clean-up will
    // not destroy it.
    if (const auto canvas = target.Get<engine::Canvas>()) return *canvas;
    auto& canvas = target.Add<engine::Canvas>();
    _extraBufferCanvas.emplace_back(&canvas);
    return canvas;
}

engine::Canvas& TutorialBase::SetClickableAndUplayer(engine::SceneObject& target, int layerOrder) {
    engine::Canvas& canvas = CanvasOf(target);
    canvas.overrideSorting = true;
    canvas.sortingOrder = layerOrder;
    // An existing raycaster may have been switched off by SetUnclicableAndUnderlayer, so it is
    // enabled again. Only a newly added one goes into the buffer.
    if (const auto raycaster = target.Get<engine::GraphicRaycaster>()) {
        raycaster->SetEnabled(true);
    } else {
        _extraBufferRaycasters.emplace_back(&target.Add<engine::GraphicRaycaster>());
    }
    return canvas;
}

engine::Canvas& TutorialBase::SetUnclicableAndUnderlayer(engine::SceneObject& target) {
    engine::Canvas& canvas = CanvasOf(target);
    // A missing raycaster is not added here, since the element is meant to ignore taps.
    if (const auto raycaster = target.Get<engine::GraphicRaycaster>()) raycaster->SetEnabled(false);
    canvas.overrideSorting = true;
    canvas.sortingOrder = -1;
    return canvas;
}

void TutorialBase::ClearExtraComponents() {
    // Elements can be destroyed along with their screen before this runs, which leaves empty
    // references in the buffers.
    std::erase_if(_extraBufferCanvas, [](const auto& c) { return !c; });
    std::erase_if(_extraBufferRaycasters, [](const auto& r) { return !r; });
    // Hit-test components first: they belong to their canvas.
    for (const auto& raycaster : _extraBufferRaycasters) {
        if (raycaster) engine::Destroy(*raycaster);
    }
    for (const auto& canvas : _extraBufferCanvas) {
        if (canvas) engine::Destroy(*canvas);
    }
    _extraBufferRaycasters.clear();
    _extraBufferCanvas.clear();
}

void TutorialBase::PlaceArrow(engine::Transform& parent, engine::Vec3 localPosition, engine::Vec3 localEuler) {
    // The earlier arrow goes back before a new one is taken, so a tutorial holds at most one, and
    // none if the pool cannot be reached.
    ReturnArrow();
    IPoolService* pools = Services::Pools();
    if (!pools) return;
    _arrow = pools->TakeElement<ArrowIndicator>();
    if (!_arrow) return;
    engine::Transform& arrow = _arrow->GetTransform();
    // The parent comes first because the position and angles that follow are relative to it.
    arrow.SetParent(&parent, false);
    arrow.SetLocalPosition(localPosition);
    arrow.SetLocalEulerAngles(localEuler);
}

void TutorialBase::ReturnArrow() {
    // An arrow that is already inactive is only forgotten, not returned to the pool a second time.
    if (_arrow && _arrow->Owner().ActiveSelf()) _arrow->ReturnToPool();
    _arrow = nullptr;
}

void TutorialBase::KeepPlayerFree(engine::Transform& shelf) {
    const GameUI* hud = TutorialSteps::Hud();
    const Joysticks* sticks = hud ? hud->GetJoysticks() : nullptr;
    const engine::Input* input = engine::Application::Get().Module<engine::Input>();
    // Active sticks mean the player can already move, and a finger on the screen may belong to a
    // hold still in progress.
    if (!sticks || sticks->Owner().ActiveSelf() || !input || input->TouchCount() > 0) return;
    const Player* player = Player::Instance.Get();
    if (!player || !player->HasContainer() || !player->ContainerHasItems()) return;
    const auto* price = TutorialSteps::Screen<ItemPriceChangeUI>();
    const auto* shop = TutorialSteps::Screen<ShopUI>();
    const UITutorial* overlay = TutorialSteps::Overlay();
    if ((price && price->ActiveSelf()) || (shop && shop->ActiveSelf()) || (overlay && overlay->ActiveSelf())) return;
    const float now = engine::Application::Get().GetTime().time;
    // With a turn at 10.0 s, calls before 11.5 s return here. The field starts at -1.5, so a first
    // call at time 0 gives a difference of 1.5 and passes.
    if (now - _freedAt < FREE_AGAIN_AFTER) return;
    _freedAt = now;
    TutorialSteps::TurnPlayerTo(shelf);
}

void TutorialBase::ReleaseLocks() {
    // TutorialService::StopTutorial calls this right after TutorialFinished, so the buffers and
    // the arrow may already be empty; the two helpers then have nothing to do.
    ClearExtraComponents();
    if (UITutorial* overlay = TutorialSteps::Overlay(); overlay && overlay->ActiveSelf()) overlay->SetActive(false);
    if (TaskWidget* banner = TutorialSteps::Banner()) banner->HideTask();
    if (UIFinger* finger = TutorialSteps::Finger()) finger->UntrackObject();
    if (IGoalMarker::Instance) IGoalMarker::Instance->SetObject(nullptr);
    ReturnArrow();
}

} // namespace Drovi::Tutorial
