#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

#include <cstdint>

namespace engine {

class RectTransform;

/// An on-screen stick. A finger that goes down on its touch area (the object's own graphic) holds
/// it until it lifts: the background is shown exactly while held (under the finger for a
/// floating stick, in place for a fixed one) and the handle follows the finger within the
/// background's radius. Hiding or disabling the stick releases it.
class Joystick final : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    enum class Mode : std::uint8_t { Fixed, Floating };

    Mode mode = Mode::Floating;
    /// The ring; a child of the stick's object. Its radius is half its width.
    Ref<RectTransform> background;
    /// The knob; a child of the background.
    Ref<RectTransform> handle;
    /// Deflections below this fraction of the radius read as zero; above it the direction is
    /// rescaled so that it still reaches 1 at the rim.
    float deadZone = 0.1f;
    /// Keep the background hidden while not held (the game's sticks do).
    bool hideWhenReleased = true;
    /// On a desktop the arrow keys push this stick: while it is active it tells the input module
    /// where its resting centre and radius are on the screen.
    bool steeredByArrowKeys = false;

    CallbackList<> onPressed;
    CallbackList<> onReleased;

    /// Where the stick points, length 0..1 after the dead zone; x right, y up.
    [[nodiscard]] Vec2 Direction() const { return _direction; }
    [[nodiscard]] float Horizontal() const { return _direction.x; }
    [[nodiscard]] float Vertical() const { return _direction.y; }
    /// The handle's centre on the screen, in pixels.
    [[nodiscard]] Vec2 HandleScreenPosition() const;
    [[nodiscard]] bool IsHeld() const { return _finger >= 0; }
    /// Whether the background is shown.
    [[nodiscard]] bool BackgroundShown() const;
    /// Lets go of the finger, centres the handle and hides the background.
    void Release();
    /// Shows or hides the background without touching the finger (the game hides both sticks'
    /// backgrounds when it switches them).
    void SetBackgroundShown(bool shown);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void Follow(Vec2 screenPoint);
    [[nodiscard]] float Radius() const;

    int _finger = -1;
    Vec2 _direction{0};
    Vec2 _restPosition{0}; ///< The background's anchored position while released.
};

} // namespace engine
