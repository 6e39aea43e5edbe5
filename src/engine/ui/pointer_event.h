#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class SceneObject;
class Component;
class Canvas;

/// What a UI receiver learns about one finger. Positions are screen pixels from the lower left.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0};
    Vec2 delta{0};                 ///< Movement since the last event of this finger.
    Vec2 pressPosition{0};         ///< Where the finger went down.
    Ref<SceneObject> hovered;      ///< The object under the finger now (the hit graphic's object).
    Ref<SceneObject> pressRaycast; ///< The object the finger went down on.
    Ref<Component> pressed;        ///< The receiver that took the press (it owns the finger).
    Ref<Component> dragging;       ///< The receiver of drag events.
    Ref<Canvas> canvas;            ///< The canvas of the hit graphic at the press.
    bool dragStarted = false;
    bool eligibleForClick = false;
    /// A receiver may clear this at the press to get drag events from the first movement.
    bool useDragThreshold = true;
    /// Screen pixels per canvas unit of the pressed canvas (1 without one).
    float scale = 1;
};

// Receivers: a component implements the kinds it wants. An event goes to the first active and
// enabled receiver of its kind on the hit object or its ancestors.

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
/// Enter and exit reach every receiver on the objects between the hit object and the first
/// ancestor that it shares with the previous hit object.
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

} // namespace engine
