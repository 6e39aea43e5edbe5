/*
 * Assembles a complete UI scene for a test and clears the process-wide state it leaves behind. The
 * constructor registers the devices first, then builds the canvas and the screen controller, then
 * the wallet service, and runs one step, so a derived fixture can use the screens in its own
 * constructor. Tests reach a screen by type through Screen, an object inside it by name through
 * Find, and press it through TapOn.
 */
#pragma once

#include "content/screens/screen_templates.h"
#include "engine/core/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/configs/config.h"
#include "game/framework/events/game_events.h"
#include "game/framework/events/services_events.h"
#include "game/framework/services/wallet_service.h"
#include "game/framework/storage/storages.h"
#include "game/screens/ui_controller.h"
#include "platform/image/sdl_image_decoder.h"
#include "support/memory_files.h"
#include "support/rig.h"

#include <filesystem>
#include <string_view>

namespace testing_support {

/// The screens scene with every screen template of the game, the wallet service beside it, an
/// in-memory data folder and the real image decoder, on a screen of the reference size.
class Screens : public Rig {
protected:
    explicit Screens(engine::Vec2 screen = {1080, 2340}) {
        // One in-memory store backs both the file device and the preferences, and the fixture
        // keeps hold of it so that tests can read what was written.
        files = std::make_shared<MemoryFiles>();
        app.SetDevice<engine::FileStore>(files);
        app.SetDevice<engine::Preferences>(std::make_shared<engine::Preferences>(files));
        app.SetDevice<engine::ImageDecoder>(std::make_shared<platform::SdlImageDecoder>());
        SetScreen(screen);

        engine::RectTransform& root = engine::CreateUiObject("UI");
        // The root stays inactive while it is put together, so the controller already has its
        // container, canvas and templates when the root is switched on below.
        root.Owner().SetActive(false);
        canvas = &root.Owner().Add<engine::Canvas>();
        root.Owner().Add<engine::GraphicRaycaster>();
        engine::RectTransform& container = engine::CreateUiObject("Screens", &root.GetTransform());
        // Anchored to both corners and stretched, the container fills the canvas at whatever
        // screen size the test asks for.
        container.SetAnchors({0, 0}, {1, 1});
        container.Stretch();
        auto& controller = root.Owner().Add<UIController>();
        controller._container = &container.GetTransform();
        controller._canvas = canvas;
        controller._uiScreens = content::ScreenTemplates();
        root.Owner().SetActive(true);

        engine::SceneObject& services = engine::SceneObject::Create("Services");
        wallet = &services.Add<WalletService>();
        Step();
    }
    ~Screens() override {
        // The controller, storages and configs are reached through statics that outlive the
        // fixture; without these resets, one test's balance or settings would carry over into the
        // next.
        UIController::Reset();
        Drovi::Storages::Storages::Reset();
        Drovi::Configs::Configs::Reset();
    }

    // Goes through the static controller, so it works only between the fixture's constructor and
    // destructor.
    template <class T> T& Screen() { return UIController::Instance->Get<T>(); }

    /// The first object of that name below `root`, active or not.
    static engine::SceneObject* FindObject(engine::SceneObject& root, std::string_view name) {
        // The search goes depth first and tests an object before its children, so with a repeated
        // name a deep match under an earlier child wins over a shallow one under a later child.
        if (root.Name() == name) return &root;
        for (const auto& child : root.Children()) {
            if (auto* found = FindObject(*child, name)) return found;
        }
        return nullptr;
    }
    // Throws when the object or its component is missing, so a renamed element fails the test with
    // its name in the message instead of through a null reference.
    template <class T> T& Find(engine::Component& screen, std::string_view name) {
        engine::SceneObject* object = FindObject(screen.Owner(), name);
        if (!object) throw std::runtime_error("no object named " + std::string(name));
        auto component = object->Get<T>();
        if (!component) throw std::runtime_error(std::string(name) + " lacks the component asked for");
        return *component;
    }

    /// The centre of an element on the screen, in pixels.
    static engine::Vec2 CentreOf(const engine::Component& c) {
        return c.Owner().Get<engine::RectTransform>()->ScreenRect().Center();
    }
    // The tap is given as a screen position, not as a call on the button, so the element must also
    // be reachable at its centre.
    void TapOn(const engine::Component& c) { Tap(CentreOf(c)); }

    std::shared_ptr<MemoryFiles> files;
    engine::Canvas* canvas = nullptr;
    WalletService* wallet = nullptr;
};

} // namespace testing_support
