#pragma once

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "support/engine_fixture.h"

#include <string>

namespace ui_test {

/// An application with the input and UI modules and helpers to build screens and touch them.
class UiTest : public testing_support::EngineTest {
protected:
    UiTest()
        : input(app.AddModule<engine::Input>())
        , ui(app.AddModule<engine::UiModule>()) {
        input.SetScreenSize({1080, 2340});
    }

    /// A root screen canvas that takes touches.
    engine::RectTransform& MakeCanvas(const std::string& name = "Canvas", int order = 0) {
        engine::RectTransform& rt = engine::CreateUiObject(name);
        auto& canvas = rt.Owner().Add<engine::Canvas>();
        canvas.sortingOrder = order;
        rt.Owner().Add<engine::GraphicRaycaster>();
        return rt;
    }

    /// A child at a fixed place: lower-left corner `min` and `size`, in the parent's units from its
    /// lower-left corner.
    static engine::RectTransform& MakeRect(const std::string& name, engine::RectTransform& parent, engine::Vec2 min,
                                           engine::Vec2 size) {
        engine::RectTransform& rt = engine::CreateUiObject(name, &parent.GetTransform());
        rt.SetAnchors(engine::Vec2(0), engine::Vec2(0));
        rt.SetPivot(engine::Vec2(0));
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(min);
        return rt;
    }

    static engine::Image& MakeImage(const std::string& name, engine::RectTransform& parent, engine::Vec2 min,
                                    engine::Vec2 size) {
        return MakeRect(name, parent, min, size).Owner().Add<engine::Image>();
    }

    void Down(int finger, engine::Vec2 p) { input.FingerDown(finger, p); }
    void MoveTo(int finger, engine::Vec2 p) { input.FingerMove(finger, p); }
    void Up(int finger, engine::Vec2 p) { input.FingerUp(finger, p); }
    void Tap(engine::Vec2 p, int finger = 1) {
        Down(finger, p);
        Step();
        Up(finger, p);
        Step();
    }

    engine::Input& input;
    engine::UiModule& ui;
};

} // namespace ui_test
