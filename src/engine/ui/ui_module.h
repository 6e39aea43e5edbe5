#pragma once

#include "engine/scene/application.h"
#include "engine/ui/pointer_event.h"

#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Input;
class OverlayQueue;
struct Touch;

/// The UI's part of the frame. At input delivery it turns the frame's touches into pointer events
/// for the controls under them; each finger belongs to the receiver it went down on until it
/// lifts. At layout it fits canvases to the screen, runs layout groups, refills changed geometry
/// and hands every canvas's draw list to the overlay queue. Register it after the input module and
/// before any canvas is enabled (canvases sign up with it when they are enabled).
class UiModule final : public EngineModule {
public:
    UiModule();
    ~UiModule() override;
    UiModule(const UiModule&) = delete;
    UiModule& operator=(const UiModule&) = delete;

    /// The module of the running application, or null (also while the application takes its
    /// modules down).
    static UiModule* Find();

    void DeliverInput() override;
    void Layout() override;

    /// The topmost graphic that takes touches at a screen point, or null.
    [[nodiscard]] Graphic* Raycast(Vec2 screenPoint) const;
    /// Whether a screen point lies over UI that takes touches (world taps there are ignored).
    [[nodiscard]] bool IsPointerOverUi(Vec2 screenPoint) const { return Raycast(screenPoint) != nullptr; }
    /// Whether a finger went down on UI and is still held.
    [[nodiscard]] bool IsFingerOnUi(int pointerId) const;

    /// The control that has keyboard focus (a text field), or null; a press elsewhere clears it.
    [[nodiscard]] Component* Selected() const { return _selected.Get(); }
    void SetSelected(Component* selected) { _selected = selected; }

    /// Screen distance in pixels a finger must move before a drag begins.
    float dragThreshold = 10;

    // Canvases register themselves while enabled.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    [[nodiscard]] const std::vector<Canvas*>& Canvases() const { return _canvases; }

private:
    struct Finger {
        int id = 0;
        PointerEventData data;
    };
    Graphic* RaycastCanvas(Vec2 point, Canvas*& canvas) const;
    void Press(const Touch& touch);
    void Move(Finger& finger, const Touch& touch);
    void Release(Finger& finger, const Touch& touch, bool click);
    void Hover(PointerEventData& data, SceneObject* hit);
    void SortCanvases();

    std::vector<Canvas*> _canvases;
    /// What the canvases are sorted by, worked out once per sort rather than at every comparison.
    struct CanvasKey {
        int sortingOrder;
        int depth;
        std::uint64_t sequence;
        bool root;
        Canvas* canvas;
    };
    std::vector<CanvasKey> _keys; ///< In the order of `_canvases` after a sort.
    std::vector<Finger> _fingers;
    Ref<Component> _selected;
};

} // namespace engine
