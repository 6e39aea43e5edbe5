#include "content/scenes/scene_builders.h"
#include "content/screens/product_icon_studio.h"
#include "content/screens/screen_templates.h"
#include "content/templates/loading_bar.h"
#include "content/templates/transition_ui_template.h"
#include "content/templates/ui_kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/transition_controller.h"
#include "game/screens/transition_ui.h"
#include "game/screens/ui_controller.h"

namespace content {

namespace {

/// Where the loading bar sits on the cover: as on the splash, near the bottom.
constexpr engine::Vec2 BAR_AT{0, -980};
constexpr engine::Vec2 BAR_SIZE{790, 76};

/// The loading cover: an opaque dimmer over everything with the creeping bar.
TransitionController& LoadingCover(engine::Transform& canvas) {
    engine::RectTransform& root = ui::Stretched("Transition", canvas);
    auto& cover = ui::Stretched("Cover", root.GetTransform()).Owner().Add<engine::Image>();
    cover.SetColor(ui::colors::Dimmer);
    auto& transition = root.Owner().Add<TransitionController>();
    transition.TransitionImage = cover;
    transition.Bar = LoadingBar(root.GetTransform(), BAR_AT, BAR_SIZE);
    return transition;
}

} // namespace

void BuildScreensScene(engine::Scene& scene) {
    engine::SceneObject& root = scene.CreateRoot("UI");
    root.Add<engine::RectTransform>();
    auto& canvas = root.Add<engine::Canvas>();
    root.Add<engine::GraphicRaycaster>();
    // The screens first, so the loading cover draws over all of them.
    engine::RectTransform& screens = ui::Stretched("Screens", root.GetTransform());
    TransitionController& transition = LoadingCover(root.GetTransform());

    // The groceries' pictures for the screens, drawn once from their models.
    scene.CreateRoot("ProductIcons").Add<ProductIconStudio>();
    auto& controller = root.Add<UIController>();
    controller._container = &screens.GetTransform();
    controller._canvas = canvas;
    controller._transition = transition;
    // The day fades come first so that the summaries opened over them draw above.
    controller._uiScreens.push_back(ScreenTemplate::Of(TransitionUITemplate()));
    for (ScreenTemplate& screen : ScreenTemplates())
        controller._uiScreens.push_back(std::move(screen));
}

} // namespace content
