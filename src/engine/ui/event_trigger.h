/*
 * Adapts the pointer handler interfaces to callback lists, so code can react to touches without
 * writing a component class. Each override does nothing but pass its event on to the list of the
 * matching name. The component keeps no state of its own besides the lists, so what happens on an
 * event depends on what was added to them.
 */
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {

/// Hands every pointer event that reaches its object to plain callback lists.
class EventTrigger final : public Component,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerClickHandler,
                           public PointerEnterHandler,
                           public PointerExitHandler,
                           public BeginDragHandler,
                           public DragHandler,
                           public EndDragHandler {
public:
    // The lists carry the event by non-const reference, so listeners work on the caller's own
    // event object.
    CallbackList<PointerEventData&> onPointerDown, onPointerUp, onPointerClick, onPointerEnter, onPointerExit;
    CallbackList<PointerEventData&> onBeginDrag, onDrag, onEndDrag;

    void OnPointerDown(PointerEventData& e) override { onPointerDown.Invoke(e); }
    void OnPointerUp(PointerEventData& e) override { onPointerUp.Invoke(e); }
    void OnPointerClick(PointerEventData& e) override { onPointerClick.Invoke(e); }
    void OnPointerEnter(PointerEventData& e) override { onPointerEnter.Invoke(e); }
    void OnPointerExit(PointerEventData& e) override { onPointerExit.Invoke(e); }
    void OnBeginDrag(PointerEventData& e) override { onBeginDrag.Invoke(e); }
    void OnDrag(PointerEventData& e) override { onDrag.Invoke(e); }
    void OnEndDrag(PointerEventData& e) override { onEndDrag.Invoke(e); }
};

} // namespace engine
