#pragma once

class Joysticks;

/// What the player and its controls need of the HUD: the holder of the two sticks and the throw
/// button. The HUD screen registers itself as `Instance` while it exists.
class IPlayerHud {
public:
    static inline IPlayerHud* Instance = nullptr;

    virtual ~IPlayerHud() = default;
    /// The sticks' holder, or null when the HUD has none.
    [[nodiscard]] virtual Joysticks* GetJoysticks() const = 0;
    /// Asks for the throw button; the HUD shows it only once throwing is allowed.
    virtual void SetThrowButtonActive(bool status) = 0;
};
