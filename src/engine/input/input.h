#pragma once

#include "engine/core/math.h"
#include "engine/scene/application.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, in pixels from the lower left.
struct Touch {
    int id = 0;
    Vec2 position{0};
    Vec2 delta{0}; ///< Movement since the last frame.
    Vec2 startPosition{0};
    TouchPhase phase = TouchPhase::Began;
    float startTime = 0;      ///< Unscaled time when it went down.
    bool canBePrimary = true; ///< False for fingers that a keyboard stands in for.
};

/// Keys the game and its debug tools read.
enum class Key : std::uint8_t {
    Unknown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Left,
    Right,
    Up,
    Down,
    Escape,
    Return,
    Backspace,
    Space,
    Tab,
    Shift,
    Control,
    Period,
    Comma,
    Minus,
    Count
};

/// The frame's touches and keys. A device pushes raw events at any time; they take effect at the
/// start of the next frame, at most one change per finger per frame, so that a quick tap is never lost.
/// The primary pointer is the first finger down; it never jumps to another finger.
class Input final : public EngineModule {
public:
    // Device side.
    void FingerDown(int id, Vec2 position, bool canBePrimary = true);
    void FingerMove(int id, Vec2 position);
    void FingerUp(int id, Vec2 position);
    /// Ends every finger (focus lost, window hidden).
    void CancelAll();
    void KeyDown(Key key);
    void KeyUp(Key key);
    void TextEntered(std::string_view utf8);
    void SetScreenSize(Vec2 size) { _screen = size; }
    /// Lets the arrow keys act as a finger on an on-screen stick centred at `origin` (pixels),
    /// pushed `radius` pixels towards the held arrows. That finger is never the primary pointer.
    void SetKeyStick(std::optional<Vec2> origin, float radius);
    static constexpr int KeyStickFinger = 1000;

    // Frame side.
    [[nodiscard]] const std::vector<Touch>& Touches() const { return _touches; }
    [[nodiscard]] int TouchCount() const { return static_cast<int>(_touches.size()); }
    [[nodiscard]] const Touch* Find(int id) const;
    /// The primary pointer's finger while it is down (its Ended frame included).
    [[nodiscard]] const Touch* Primary() const;
    [[nodiscard]] bool PrimaryHeld() const;
    [[nodiscard]] bool PrimaryPressed() const;  ///< Went down this frame.
    [[nodiscard]] bool PrimaryReleased() const; ///< Went up this frame.
    [[nodiscard]] Vec2 PrimaryPosition() const { return _primaryPosition; }

    [[nodiscard]] bool GetKey(Key key) const { return _keys[Index(key)].held; }
    [[nodiscard]] bool GetKeyDown(Key key) const { return _keys[Index(key)].down; }
    [[nodiscard]] bool GetKeyUp(Key key) const { return _keys[Index(key)].up; }
    [[nodiscard]] const std::string& TextThisFrame() const { return _text; }
    [[nodiscard]] Vec2 ScreenSize() const { return _screen; }

    void DeliverInput() override;

private:
    struct Event {
        enum Kind : std::uint8_t { Down, Move, Up, Cancel } kind;
        int id;
        Vec2 position;
        bool canBePrimary;
    };
    struct KeyState {
        bool held = false, down = false, up = false;
    };
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    Touch* FindMutable(int id);
    void SteerKeyStick();

    std::deque<Event> _events;
    std::vector<Touch> _touches;
    std::vector<int> _changed; ///< Fingers that already changed phase this frame.
    std::array<KeyState, static_cast<std::size_t>(Key::Count)> _keys{};
    std::vector<std::pair<Key, bool>> _keyEvents;
    std::string _text;
    std::string _pendingText;
    std::optional<int> _primary;
    Vec2 _primaryPosition{0};
    Vec2 _screen{1080, 2340};
    std::optional<Vec2> _keyStickOrigin;
    float _keyStickRadius = 0;
    bool _keyStickDown = false;
};

} // namespace engine
