#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Input::FingerDown(int id, Vec2 position, bool canBePrimary) {
    _events.push_back({Event::Down, id, position, canBePrimary});
}
void Input::FingerMove(int id, Vec2 position) { _events.push_back({Event::Move, id, position, true}); }
void Input::FingerUp(int id, Vec2 position) { _events.push_back({Event::Up, id, position, true}); }
void Input::CancelAll() {
    for (const Touch& t : _touches)
        _events.push_back({Event::Cancel, t.id, t.position, true});
    // A finger whose Down is still queued is not in _touches yet, so it needs its own Cancel. The
    // loop runs over a copy because push_back invalidates a deque's iterators.
    for (const Event& e : std::vector<Event>(_events.begin(), _events.end())) {
        if (e.kind == Event::Down) _events.push_back({Event::Cancel, e.id, e.position, true});
    }
}
void Input::KeyDown(Key key) { _keyEvents.emplace_back(key, true); }
void Input::KeyUp(Key key) { _keyEvents.emplace_back(key, false); }
void Input::TextEntered(std::string_view utf8) { _pendingText.append(utf8); }

const Touch* Input::Find(int id) const {
    for (const Touch& t : _touches) {
        if (t.id == id) return &t;
    }
    return nullptr;
}

Touch* Input::FindMutable(int id) { return const_cast<Touch*>(Find(id)); }

// The primary is kept as an id, since pointers into _touches break when the vector grows or
// erases.
const Touch* Input::Primary() const { return _primary ? Find(*_primary) : nullptr; }
bool Input::PrimaryHeld() const { return Primary() != nullptr; }
bool Input::PrimaryPressed() const {
    const Touch* p = Primary();
    return p && p->phase == TouchPhase::Began;
}
bool Input::PrimaryReleased() const {
    const Touch* p = Primary();
    return p && (p->phase == TouchPhase::Ended || p->phase == TouchPhase::Canceled);
}

void Input::SetKeyStick(std::optional<Vec2> origin, float radius) {
    _keyStickOrigin = origin;
    _keyStickRadius = radius;
}

void Input::SteerKeyStick() {
    Vec2 direction{0};
    if (GetKey(Key::Left)) direction.x -= 1;
    if (GetKey(Key::Right)) direction.x += 1;
    if (GetKey(Key::Up)) direction.y += 1;
    if (GetKey(Key::Down)) direction.y -= 1;
    // Opposite arrows add up to zero and count as none held. Clearing the origin also makes this
    // false, which lifts the finger below.
    const bool wanted = _keyStickOrigin && (direction.x != 0 || direction.y != 0);
    if (wanted && !_keyStickDown) {
        // The finger lands on the centre this frame, because the queue is walked after this call;
        // the push outwards starts once Find sees it.
        _events.push_back({Event::Down, KeyStickFinger, *_keyStickOrigin, false});
        _keyStickDown = true;
    } else if (wanted && Find(KeyStickFinger)) {
        // Dividing by the length keeps diagonals on the circle: Right and Up with radius 100 give
        // about (70.7, 70.7), not (100, 100).
        const float len = std::sqrt(direction.x * direction.x + direction.y * direction.y);
        const Vec2 target = *_keyStickOrigin + direction / len * _keyStickRadius;
        if (Find(KeyStickFinger)->position != target) _events.push_back({Event::Move, KeyStickFinger, target, false});
    } else if (!wanted && _keyStickDown) {
        const Touch* t = Find(KeyStickFinger);
        // The touch may be gone already, for instance after CancelAll; the Up then matches no
        // finger and is dropped.
        _events.push_back({Event::Up, KeyStickFinger, t ? t->position : Vec2(0), false});
        _keyStickDown = false;
    }
}

void Input::DeliverInput() {
    const float now = Application::Current() ? Application::Current()->GetTime().unscaledTime : 0.0f;

    // Fingers that ended last frame leave; the others start the frame still.
    std::erase_if(_touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // The primary is released only after its Ended frame has been seen. Fingers already down do
    // not inherit the role; it waits for a new Down.
    if (_primary && !Find(*_primary)) _primary.reset();
    for (Touch& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.delta = Vec2(0);
    }

    for (KeyState& k : _keys)
        k.down = k.up = false;
    for (const auto& [key, down] : _keyEvents) {
        KeyState& k = _keys[Index(key)];
        // A key pressed and released between two frames gets both down and up, with held false.
        // Repeated downs of a held key set nothing.
        if (down && !k.held) k.down = true;
        if (!down && k.held) k.up = true;
        k.held = down;
    }
    _keyEvents.clear();
    SteerKeyStick();

    _changed.clear();
    for (auto it = _events.begin(); it != _events.end();) {
        const Event e = *it;
        Touch* touch = FindMutable(e.id);
        // A tap whose Down and Up arrive together is Began in this frame and Ended in the next,
        // and leaves in the one after.
        const bool changedAlready = std::find(_changed.begin(), _changed.end(), e.id) != _changed.end();
        bool consumed = true;
        switch (e.kind) {
        case Event::Down:
            if (changedAlready) {
                consumed = false; // the same finger lifted this frame: it comes down again next frame
                break;
            }
            if (touch) break; // a repeated down is ignored
            _touches.push_back({e.id, e.position, Vec2(0), e.position, TouchPhase::Began, now, e.canBePrimary});
            _changed.push_back(e.id);
            if (!_primary && e.canBePrimary) _primary = e.id;
            break;
        case Event::Move:
            if (!touch) break;
            if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) {
                // This move belongs to the finger's next touch, whose Down is waiting ahead of it.
                consumed = false;
                break;
            }
            // Several moves in a frame add up: 10 pixels and then 5 give a delta of 15.
            touch->delta += e.position - touch->position;
            touch->position = e.position;
            // Began is kept, so PrimaryPressed still reports a finger that moved in its first
            // frame.
            if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
            break;
        case Event::Up:
        case Event::Cancel:
            if (!touch) break;
            if (changedAlready) {
                consumed = false; // went down this frame: it goes up in the next
                break;
            }
            touch->delta += e.position - touch->position;
            touch->position = e.position;
            touch->phase = e.kind == Event::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            _changed.push_back(e.id);
            break;
        }
        if (consumed) {
            it = _events.erase(it);
        } else {
            ++it;
        }
        if (!consumed && e.kind != Event::Move) {
            // Keep later events of this finger behind the one that waits.
            if (std::find(_changed.begin(), _changed.end(), e.id) == _changed.end()) _changed.push_back(e.id);
        }
    }
    // Without a primary the last position stays readable.
    if (const Touch* p = Primary()) _primaryPosition = p->position;

    _text = std::move(_pendingText);
    _pendingText.clear();
}

} // namespace engine
