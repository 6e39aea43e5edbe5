#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

/// The primary pointer as pressed, held, released and clicked notices.
class IInputService {
public:
    virtual ~IInputService() = default;
    engine::CallbackList<engine::Vec2> OnPressed;
    engine::CallbackList<engine::Vec2> OnHold;
    engine::CallbackList<engine::Vec2> OnReleased;
    engine::CallbackList<engine::Vec2> OnClicked;

    [[nodiscard]] virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    [[nodiscard]] virtual bool IsPressed() const = 0;
    [[nodiscard]] virtual engine::Vec2 Point() const = 0;
};

/// Polls the primary pointer once a frame and reports each change first to its own subscribers,
/// then through the matching game event. A release within 10 pixels of the press is a click.
class InputService final : public engine::Component, public IInputService {
public:
    static inline IInputService* Instance = nullptr;
    static constexpr float CLICK_RADIUS = 10.0f; ///< Pixels.

    [[nodiscard]] bool Enabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override { _enabled = enabled; }
    [[nodiscard]] bool IsPressed() const override { return _pressed; }
    [[nodiscard]] engine::Vec2 Point() const override { return _point; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFirstFrame() override { _enabled = true; }
    void OnFrame() override;

private:
    void Press();
    void Hold();
    void Release();

    bool _enabled = false;
    engine::Vec2 _point{0};
    engine::Vec2 _pressPosition{0};
    bool _pressed = false;
};
