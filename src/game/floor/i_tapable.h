#pragma once

#include "game/floor/tap_mode.h"

/// Anything the player can tap.
class ITapable {
public:
    virtual ~ITapable() = default;
    virtual void TapInteract() = 0;
    [[nodiscard]] virtual ::TapMode TapMode() const { return ::TapMode::OnUp; }
};

/// Anything a press can be held on; called once per frame while the press lasts.
class IHoldable {
public:
    virtual ~IHoldable() = default;
    virtual void HoldInteract() = 0;
};

/// Marks a screen that keeps taps off the shop floor while it is shown.
class ITapBlockingScreen {
public:
    virtual ~ITapBlockingScreen() = default;
};

/// Marks a screen that keeps new holds from starting while it is shown (the price screen).
class IHoldBlockingScreen {
public:
    virtual ~IHoldBlockingScreen() = default;
};
