/*
 * Builds a UIController from a list of screen templates, then checks which copy a lookup by type
 * returns and which screens HideAll closes. Make wires the controller on an inactive root and
 * switches the root on last, so each test starts from an initialized registry. The tests look
 * screens up through IUIController and use `made` to walk the object tree.
 */
#include "game/screens/ui_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/game_events.h"
#include "support/rig.h"

#include <gtest/gtest.h>

namespace {

class Card final : public BaseUI {};
class Sheet final : public BaseUI {};

/// A screen controller made over a list of templates, as the screens scene makes it.
class ScreenRegistry : public testing_support::Rig {
protected:
    // Instance is static and would carry over to the next test. This body runs before the
    // destructor of Rig.
    ~ScreenRegistry() override {
        UIController::Reset();
        UIController::Instance = nullptr;
    }
    template <class T> static ScreenTemplate Screen(const std::string& name) {
        return ScreenTemplate::Of(engine::Template<T>(name, [](engine::SceneObject& o) {
            o.Add<engine::RectTransform>();
            o.Add<T>();
        }));
    }
    /// The controller as the game reaches it.
    IUIController& Make(std::vector<ScreenTemplate> screens) {
        engine::SceneObject& root = engine::SceneObject::Create("UI");
        // The root stays inactive until the container and the templates are set, so the controller
        // does not start up with empty fields.
        root.SetActive(false);
        auto& controller = root.Add<UIController>();
        controller._container = &root.GetTransform();
        controller._uiScreens = std::move(screens);
        root.SetActive(true);
        made = &controller;
        return controller;
    }
    UIController* made = nullptr;
};

TEST_F(ScreenRegistry, TheLastTemplateOfATypeIsTheOneHandedOutAndLookupsGoByExactType) {
    IUIController& ui = Make({Screen<Card>("Card"), Screen<Sheet>("Sheet"), Screen<Card>("Card")});
    ASSERT_TRUE(ui.IsInitialized());
    std::vector<Card*> cards;
    for (int i = 0; i < made->Root()->ChildCount(); ++i) {
        if (const auto card = made->Root()->Child(i).Owner().Get<Card>()) cards.push_back(card.Get());
    }
    ASSERT_EQ(cards.size(), 2u) << "both copies are made";
    // Two templates share the key Card: both become children of the root, in list order, and the
    // later one takes the key.
    EXPECT_EQ(&ui.Get<Card>(), cards[1]);
    EXPECT_FALSE(cards[0]->Owner().ActiveSelf());
    EXPECT_FALSE(cards[1]->Owner().ActiveSelf());
    EXPECT_THROW((void)ui.Get<BaseUI>(), std::out_of_range) << "a base type is no key";
    class Never final : public BaseUI {};
    EXPECT_THROW((void)ui.Get<Never>(), std::out_of_range);
}

TEST_F(ScreenRegistry, HidingAllClosesEveryRegisteredScreenShownOrNot) {
    IUIController& ui = Make({Screen<Card>("Card"), Screen<Sheet>("Sheet"), Screen<Card>("Card")});
    ui.Get<Sheet>().SetActive(true);
    std::vector<BaseUI*> closed;
    // The handler writes to the local `closed`, so it has to be removed with the same owner and
    // key before the test returns.
    GameEvents::OnUIClosed.SubscribeFull(this, 1, [&](BaseUI& screen) { closed.push_back(&screen); });
    ui.HideAll();
    GameEvents::OnUIClosed.UnsubscribeFull(this, 1);
    // Three templates give two entries: the first Card copy holds no key and is not reported,
    // while the second is reported though it was never shown.
    EXPECT_EQ(closed, (std::vector<BaseUI*>{&ui.Get<Card>(), &ui.Get<Sheet>()}));
    EXPECT_FALSE(ui.Get<Sheet>().Owner().ActiveSelf());
}

} // namespace
