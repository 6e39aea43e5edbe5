#pragma once

class BaseUI;

/// Marks the screens under which the player stands still: the shop, the price screen and the
/// day-end summary (and anything derived from them).
class IMovementBlockingScreen {
public:
    virtual ~IMovementBlockingScreen() = default;
};

/// Marks the tutorial overlay, which also stops the twin sticks.
class ITutorialOverlayScreen {
public:
    virtual ~ITutorialOverlayScreen() = default;
};

/// Which screens switch the sticks off while shown.
struct BlockingScreens {
    /// The twin-stick scheme: the three movement-blocking screens and the tutorial overlay.
    static bool BlocksTwinSticks(const BaseUI& screen);
    /// The single-stick schemes: only the three movement-blocking screens.
    static bool BlocksSingleStick(const BaseUI& screen);
};
