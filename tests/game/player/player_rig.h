/*
 * Builds the small scene the player tests run in, along with the test doubles that record what the
 * player asks for. The PlayerRig constructor lays down the floor and wall, then the HUD, then the
 * player, and keeps plain pointers to the parts so that a test can push a stick and read back
 * position, yaw or pitch. TestHud and TestBox implement the interfaces the player talks to and log
 * the calls they get. Tests call Start() before driving the sticks and then step time forwards,
 * because a box flight advances frame by frame.
 */
#pragma once

#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_service.h"
#include "game/framework/storage/storages.h"
#include "game/framework/tweens/tween_extensions.h"
#include "game/player/blocking_screens.h"
#include "game/player/carriable_box.h"
#include "game/player/dualstick_controller.h"
#include "game/player/joystick_area.h"
#include "game/player/joysticks.h"
#include "game/player/player.h"
#include "game/player/player_hud.h"
#include "game/screens/base_ui.h"
#include "support/rig.h"

#include <functional>
#include <glm/common.hpp>
#include <vector>

namespace player_test {

/// The HUD as the player sees it: the sticks' holder, and a record of the throw button's requests.
class TestHud final : public engine::Component, public IPlayerHud {
public:
    engine::Ref<Joysticks> joysticks;
    // Requests in the order they came; comparing the whole list also catches a request made twice.
    std::vector<bool> throwButton;

    [[nodiscard]] Joysticks* GetJoysticks() const override { return joysticks.Get(); }
    void SetThrowButtonActive(bool status) override { throwButton.push_back(status); }

protected:
    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        // Clears the shared pointer only while it still names this HUD, so destroying an old one
        // cannot unhook a newer one.
        if (Instance == this) Instance = nullptr;
    }
};

/// A box that flies straight to its target and records what the player asks of it.
class TestBox final : public engine::Component, public ICarriableBox {
public:
    engine::CallbackList<> unloaded;
    // Set by MakeBox; stays null on a box added by hand.
    engine::SceneObject* zone = nullptr;
    int items = 2;
    int opened = 0;
    int thrown = 0;
    // Whether the player still counted the box as carried at the moment it called Throw().
    bool carriedWhenThrown = false;

    engine::Component& BoxComponent() override { return *this; }
    engine::SceneObject* TriggerZoneObject() override { return zone; }
    [[nodiscard]] bool HasItems() const override { return items > 0; }
    engine::CallbackList<>& Unloaded() override { return unloaded; }
    void FlyByArc(float time, engine::Transform& target, std::function<void()> callback) override {
        // The callback is moved into the routine, which then owns it for the whole flight.
        StartRoutine(Fly(time, target, std::move(callback)));
    }
    void OpenBox() override { ++opened; }
    void Throw() override {
        ++thrown;
        // Read inside the call, since a check made after the throw could not tell whether the
        // player let go before or after it.
        carriedWhenThrown = Player::Instance->HasContainer();
        GetTransform().SetParent(nullptr, true);
    }
    void TakeItem() {
        // Fires on the step from 1 to 0 and not again: with two items the first call leaves 1 and
        // is silent, the second raises the event.
        if (--items == 0) unloaded.Invoke();
    }

private:
    // Start is read once but the target on each frame, so the box follows hands that move; the
    // target must outlive the flight. A time of zero skips the loop, and with it the division, and
    // calls back at once.
    engine::Routine Fly(float time, engine::Transform& target, std::function<void()> callback) {
        const engine::Vec3 start = GetTransform().Position();
        float elapsed = 0;
        while (elapsed < time) {
            elapsed += GetTime().deltaTime;
            // The clamp makes the last step land exactly on the target: 0.32 s elapsed of a 0.3 s
            // flight would give about 1.07 and overshoot. The callback follows one frame later.
            GetTransform().SetPosition(glm::mix(start, target.Position(), std::min(elapsed / time, 1.0f)));
            co_await engine::NextFrame();
        }
        if (callback) callback();
    }
};

/// A screen that stops the player while shown, and one that does not.
class BlockingTestScreen final : public BaseUI, public IMovementBlockingScreen {};
class PlainTestScreen final : public BaseUI {};

/// A lit-less shop corner: a floor, a wall ahead at z = 3, the player standing at the origin facing
/// +z with its eye 1.6 m up, and the HUD's two floating sticks (left and right halves of the lower
/// screen) with a button above them. Sticks: ring 300 px wide, no dead zone.
class PlayerRig : public testing_support::Rig {
protected:
    static constexpr float kSpeed = 2;     ///< Metres per second.
    static constexpr float kRadius = 0.4f; ///< The capsule's, metres.
    // Centre of the left ring: its corner at (120, 350) plus half of 300 gives (270, 500). The
    // right half starts at x = 540, which gives 810. Moving the rings in Stick() means changing
    // these too.
    static constexpr engine::Vec2 kLeftStick{270, 500};
    static constexpr engine::Vec2 kRightStick{810, 500};
    static constexpr engine::Vec2 kButton{540, 1800};

    PlayerRig() {
        BuildFloor();
        BuildHud();
        BuildPlayer();
    }
    // Tweens and storages are reached through static calls and outlive a rig, so they are reset
    // here to keep one test's saved data or running tweens out of the next.
    ~PlayerRig() override {
        Drovi::Tweens::TweenExtensions::Reset();
        Drovi::Storages::Storages::Reset();
    }

    // The floor is 1 m thick and centred at y = -0.5, so its top is y = 0. The wall is 0.5 m thick
    // and centred at z = 3.25, so its near face is z = 3.
    void BuildFloor() {
        auto& floor = engine::SceneObject::Create("floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.Add<engine::BoxCollider>().SetSize({40, 1, 40});
        auto& wall = engine::SceneObject::Create("wall");
        wall.GetTransform().SetPosition({0, 1.5f, 3.25f});
        wall.Add<engine::BoxCollider>().SetSize({40, 3, 0.5f});
    }

    // With anchors and pivot at zero, min is the offset of the lower left corner from the parent's
    // lower left corner.
    engine::RectTransform& Rect(const char* name, engine::RectTransform& parent, engine::Vec2 min, engine::Vec2 size) {
        engine::RectTransform& rt = engine::CreateUiObject(name, &parent.GetTransform());
        rt.SetAnchors(engine::Vec2(0), engine::Vec2(0));
        rt.SetPivot(engine::Vec2(0));
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(min);
        return rt;
    }

    // The joystick sits on the 540 by 1000 area, not on the ring, and the ring and handle are
    // built first because it points at both.
    engine::Joystick& Stick(const char* name, engine::RectTransform& holder, engine::Vec2 min) {
        engine::RectTransform& area = Rect(name, holder, min, {540, 1000});
        area.Owner().Add<engine::Image>().SetColor(engine::Color::Clear);
        engine::RectTransform& bg = Rect("ring", area, {120, 350}, {300, 300});
        bg.Owner().Add<engine::Image>();
        engine::RectTransform& handle = engine::CreateUiObject("handle", &bg.GetTransform());
        handle.SetSizeDelta({132, 132});
        auto& stick = area.Owner().Add<engine::Joystick>();
        stick.background = &bg;
        stick.handle = &handle;
        stick.deadZone = 0;
        return stick;
    }

    void BuildHud() {
        engine::RectTransform& canvas = engine::CreateUiObject("hud");
        canvas.Owner().Add<engine::Canvas>();
        canvas.Owner().Add<engine::GraphicRaycaster>();
        // One holder carries both sticks, so switching its object off hides them together.
        engine::RectTransform& holder = Rect("joysticks", canvas, {0, 0}, {1080, 1000});
        left = &Stick("left", holder, {0, 0});
        right = &Stick("right", holder, {540, 0});
        area = &right->Owner().Add<JoystickArea>();
        sticks = &holder.Owner().Add<Joysticks>();
        sticks->_leftJoystick = left;
        sticks->_rightJoystick = right;
        sticks->_rightJoystickArea = area;
        // Half the 200 px size is taken off kButton, which makes that point the button's centre.
        button = &Rect("button", canvas, kButton - engine::Vec2(100), {200, 200})
                      .Owner()
                      .Add<engine::Image>()
                      .Owner()
                      .Add<engine::Button>();
        button->onClick.Add([this] { ++clicks; });
        hud = &engine::SceneObject::Create("hudLink").Add<TestHud>();
        hud->joysticks = sticks;
    }

    // The chain is body, camera pivot, eye, hands: turning the body swings them all, and tilting
    // the pivot moves the eye and hands without tipping the capsule. At rest the hands are at y =
    // 1.6 - 0.6 = 1, one metre ahead.
    void BuildPlayer() {
        body = &engine::SceneObject::Create("player");
        body->SetTag("Player");
        player = &body->Add<Player>();
        controller = &body->Add<DualstickController>();
        capsule = &body->Add<engine::CharacterController>();
        capsule->SetRadius(kRadius);
        auto& pivot = engine::SceneObject::Create("cameraPlace", &body->GetTransform());
        pivot.GetTransform().SetLocalPosition({0, 1.6f, 0});
        auto& eye = engine::SceneObject::Create("camera", &pivot.GetTransform());
        auto& hands = engine::SceneObject::Create("hands", &eye.GetTransform());
        hands.GetTransform().SetLocalPosition({0, -0.6f, 1});
        player->CameraPlace = &pivot.GetTransform();
        player->Camera = &eye.GetTransform();
        player->_hands = &hands.GetTransform();
        controller->_cameraPlace = &pivot.GetTransform();
        controller->_moveSpeed = kSpeed;
        // Degrees per pixel dragged: 100 px turns the body by 50 degrees.
        controller->_angularSpeed = 0.5f;
        controller->_rotationLerpSpeed = 1000; // follows the target angles at once
    }

    /// Steps past the first frames and switches the sticks on as the level's start does.
    void Start() {
        Step(2);
        controller->SetActiveJoystickInput(true);
        Step();
    }

    [[nodiscard]] engine::Vec3 Position() const { return body->GetTransform().Position(); }
    [[nodiscard]] float Yaw() const { return body->GetTransform().EulerAngles().y; }
    // Brings the angle from 0..360 to -180..180, so that looking up reads as negative: 320 becomes
    // -40, while 80 stays 80.
    [[nodiscard]] float Pitch() const {
        const float x = player->CameraPlace->LocalEulerAngles().x;
        return x > 180 ? x - 360 : x;
    }

    // The zone is a child, so it travels with the box. A test in which the box may be destroyed
    // should watch it through a Ref, as the returned reference would dangle.
    TestBox& MakeBox(engine::Vec3 at) {
        auto& box = engine::SceneObject::Create("box");
        box.GetTransform().SetPosition(at);
        box.SetLayer(engine::Layers::Interactive);
        auto& zone = engine::SceneObject::Create("zone", &box.GetTransform());
        auto& made = box.Add<TestBox>();
        made.zone = &zone;
        return made;
    }

    // Pointers to parts of the scene, not owned here; a fixture that destroys one of them must
    // stop using its pointer.
    engine::Joystick* left = nullptr;
    engine::Joystick* right = nullptr;
    JoystickArea* area = nullptr;
    Joysticks* sticks = nullptr;
    engine::Button* button = nullptr;
    TestHud* hud = nullptr;
    int clicks = 0;
    engine::SceneObject* body = nullptr;
    Player* player = nullptr;
    DualstickController* controller = nullptr;
    engine::CharacterController* capsule = nullptr;
};

} // namespace player_test
