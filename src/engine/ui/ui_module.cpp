/*
 * Routes touches to UI components and prepares the canvases for drawing. DeliverInput keeps one
 * Finger per touch and passes it through Press, Move and Release, which find receivers by
 * raycasting and walking up the parents. Layout fits, lays out and rebuilds the canvases and
 * queues their draw lists. Both share the canvas list, which SortCanvases puts in draw order;
 * raycasts walk it backwards, so what is drawn last is hit first.
 */
#include "engine/ui/ui_module.h"

#include "engine/core/log.h"
#include "engine/graphics/draw_list_2d.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {
/// The first active, enabled receiver of kind `H` on `object` or above it.
template <class H> Component* FindHandler(SceneObject* object) {
    // The nearest object wins. A disabled receiver is passed over and the search goes on upwards.
    for (SceneObject* o = object; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return c.get();
        }
    }
    return nullptr;
}

// Does nothing if the receiver is missing, inactive or not an `H`, so callers may pass a component
// found for another interface. A standard exception is logged here, so one failing handler does
// not stop the rest of the input.
template <class H, class F> void Send(Component* receiver, F&& call) {
    if (!receiver || !receiver->IsActiveAndEnabled()) return;
    auto* handler = dynamic_cast<H*>(receiver);
    if (!handler) return;
    try {
        call(*handler);
    } catch (const std::exception& e) {
        Hooks::LogException(e);
    }
}

bool IsAncestorOrSelf(const SceneObject* ancestor, const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->Parent()) {
        if (o == ancestor) return true;
    }
    return false;
}

/// Sends enter or exit to every receiver on `from` and its ancestors below `stop`.
template <class H, class F> void SendChain(SceneObject* from, const SceneObject* stopAt, F&& call) {
    // Stops at `stopAt` or anything above it; with null the chain runs up to the root.
    for (SceneObject* o = from; o && !IsAncestorOrSelf(o, stopAt); o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (dynamic_cast<H*>(c.get())) Send<H>(c.get(), call);
        }
    }
}

// Gives null when the two objects are in separate trees.
SceneObject* CommonAncestor(SceneObject* a, SceneObject* b) {
    for (SceneObject* o = a; o; o = o->Parent()) {
        if (IsAncestorOrSelf(o, b)) return o;
    }
    return nullptr;
}
} // namespace

namespace {
UiModule* instance = nullptr;
} // namespace

UiModule::UiModule() { instance = this; }

UiModule::~UiModule() {
    // An older module going away must not clear a newer one that has taken its place.
    if (instance == this) instance = nullptr;
}

UiModule* UiModule::Find() { return instance; }

// Only the pointer is kept, so a canvas must be unregistered before it is destroyed.
void UiModule::Register(Canvas& canvas) {
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) _canvases.push_back(&canvas);
}

void UiModule::Unregister(Canvas& canvas) { std::erase(_canvases, &canvas); }

void UiModule::SortCanvases() {
    // Draw order: sorting order, then nesting, then the order in which canvases appeared.
    // Each canvas's keys walk its parents: they are found once, then sorted.
    _keys.clear();
    for (Canvas* c : _canvases) {
        const Canvas* parent = c->ParentCanvas();
        int depth = 0;
        for (const Canvas* p = parent; p; p = p->ParentCanvas())
            ++depth;
        _keys.push_back({c->EffectiveSortingOrder(), depth, c->Sequence(), parent == nullptr, c});
    }
    // std::sort does not preserve the order of equal elements, so the sequence has to settle ties.
    std::sort(_keys.begin(), _keys.end(), [](const CanvasKey& a, const CanvasKey& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.sequence < b.sequence;
    });
    // There is one key per canvas, so writing back by index leaves both lists in the same order.
    for (std::size_t i = 0; i < _keys.size(); ++i)
        _canvases[i] = _keys[i].canvas;
}

Graphic* UiModule::RaycastCanvas(Vec2 point, Canvas*& canvas) const {
    for (auto it = _canvases.rbegin(); it != _canvases.rend(); ++it) {
        if (!(*it)->IsActiveAndEnabled()) continue;
        if (Graphic* hit = (*it)->Raycast(point)) {
            canvas = *it;
            return hit;
        }
    }
    canvas = nullptr;
    return nullptr;
}

Graphic* UiModule::Raycast(Vec2 screenPoint) const {
    Canvas* canvas = nullptr;
    return RaycastCanvas(screenPoint, canvas);
}

bool UiModule::IsFingerOnUi(int pointerId) const {
    // Looks at where the finger went down, not where it is now: a press that began on the UI still
    // counts after sliding off it.
    return std::any_of(_fingers.begin(), _fingers.end(),
                       [&](const Finger& f) { return f.id == pointerId && f.data.pressRaycast; });
}

void UiModule::DeliverInput() {
    Application* app = Application::Current();
    Input* input = app ? app->Module<Input>() : nullptr;
    if (!input) return;
    // With no finger down and no touches nothing will be raycast, so the sort is skipped.
    if (!_fingers.empty() || !input->Touches().empty()) SortCanvases();
    for (const Touch& touch : input->Touches()) {
        auto it = std::find_if(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.id == touch.id; });
        if (touch.phase == TouchPhase::Began) {
            // A repeated begin for a known finger is ignored, so one touch cannot press twice.
            if (it == _fingers.end()) Press(touch);
            continue;
        }
        if (it == _fingers.end()) continue;
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release(*it, touch, touch.phase == TouchPhase::Ended);
            // Searched again by id, because the handlers run by Release may have changed the list
            // and made the iterator invalid.
            _fingers.erase(
                std::find_if(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.id == touch.id; }));
        } else {
            Move(*it, touch);
        }
    }
    // Fingers that vanished without an end (input reset) are let go without a click.
    for (std::size_t i = 0; i < _fingers.size();) {
        if (!input->Find(_fingers[i].id)) {
            Touch gone;
            gone.id = _fingers[i].id;
            // The last known position is reused, which makes the final delta zero.
            gone.position = _fingers[i].data.position;
            Release(_fingers[i], gone, false);
            // The index stays put, since the next finger has moved into this slot.
            _fingers.erase(_fingers.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void UiModule::Hover(PointerEventData& data, SceneObject* hit) {
    SceneObject* old = data.hovered.Get();
    if (old == hit) return;
    // Objects above both the old and the new hit stay hovered: going from a button's icon to its
    // label exits the icon and enters the label, while the button hears nothing.
    SceneObject* common = (old && hit) ? CommonAncestor(old, hit) : nullptr;
    SendChain<PointerExitHandler>(old, common, [&](PointerExitHandler& h) { h.OnPointerExit(data); });
    // Changed between the two chains, so exit handlers still see the old object and enter handlers
    // the new one.
    data.hovered = hit;
    SendChain<PointerEnterHandler>(hit, common, [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void UiModule::Press(const Touch& touch) {
    Finger& finger = _fingers.emplace_back();
    finger.id = touch.id;
    PointerEventData& data = finger.data;
    data.pointerId = touch.id;
    data.position = touch.position;
    data.pressPosition = touch.position;
    Canvas* canvas = nullptr;
    Graphic* hit = RaycastCanvas(touch.position, canvas);
    SceneObject* object = hit ? &hit->Owner() : nullptr;
    data.canvas = canvas;
    data.scale = canvas ? canvas->RootCanvas().ScaleFactor() : 1.0f;
    data.pressRaycast = object;
    Hover(data, object);

    Component* receiver = FindHandler<PointerDownHandler>(object);
    // A control that only handles clicks is still recorded as pressed, which Release needs for the
    // click; Send then skips the down event for it.
    if (!receiver) receiver = FindHandler<PointerClickHandler>(object);
    // Pressing anything else, empty space included, drops the selection.
    if (_selected && _selected.Get() != receiver) _selected = nullptr;
    data.pressed = receiver;
    data.eligibleForClick = true;
    // Looked up apart from the pressed control, so a press on a button inside a draggable parent
    // can become either a click or a drag.
    data.dragging = FindHandler<DragHandler>(object);
    Send<PointerDownHandler>(receiver, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
}

void UiModule::Move(Finger& finger, const Touch& touch) {
    PointerEventData& data = finger.data;
    data.delta = touch.position - data.position;
    data.position = touch.position;
    // A finger that has not moved keeps its hovered object without a new raycast.
    if (touch.phase == TouchPhase::Moved) {
        Canvas* canvas = nullptr;
        Graphic* hit = RaycastCanvas(touch.position, canvas);
        Hover(data, hit ? &hit->Owner() : nullptr);
    }
    Component* drag = data.dragging.Get();
    if (!drag) return;
    // Distance is measured from the press position, not the last one, so slow movement adds up.
    // Without the threshold the drag starts on the first call.
    if (!data.dragStarted &&
        (!data.useDragThreshold || glm::length(data.position - data.pressPosition) >= dragThreshold)) {
        data.dragStarted = true;
        // A component that takes both press and drag, such as a slider, keeps its press and can
        // still get a click.
        if (data.pressed.Get() != drag) {
            // The drag takes the finger from the control it went down on: that one is released.
            Send<PointerUpHandler>(data.pressed.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pressed = nullptr;
        }
        Send<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    // Checked after the start above, so the move that begins a drag also delivers its first drag
    // event.
    if (data.dragStarted && touch.phase == TouchPhase::Moved) {
        Send<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(data); });
    }
}

// Handlers hear up, then click, then end of drag, then exit. `click` is false for cancelled and
// vanished touches.
void UiModule::Release(Finger& finger, const Touch& touch, bool click) {
    PointerEventData& data = finger.data;
    data.delta = touch.position - data.position;
    data.position = touch.position;
    Component* pressed = data.pressed.Get();
    Send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    if (click && pressed && data.eligibleForClick) {
        Canvas* canvas = nullptr;
        Graphic* hit = RaycastCanvas(touch.position, canvas);
        Component* clickReceiver = FindHandler<PointerClickHandler>(hit ? &hit->Owner() : nullptr);
        // Owners are compared, not components, because the press and the click may be handled by
        // two components of one object. Releasing over another object gives no click.
        if (clickReceiver && &clickReceiver->Owner() == &pressed->Owner()) {
            Send<PointerClickHandler>(clickReceiver, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
        }
    }
    if (data.dragStarted) {
        Send<EndDragHandler>(data.dragging.Get(), [&](EndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.pressed = nullptr;
    data.dragging = nullptr;
    Hover(data, nullptr);
}

// The order matters: roots take the screen size first, layout then works within it, and the meshes
// are rebuilt from the resulting rects.
void UiModule::Layout() {
    Application* app = Application::Current();
    if (!app) return;
    Input* input = app->Module<Input>();
    const Vec2 screen = input ? input->ScreenSize() : Vec2(1080, 2340);
    SortCanvases();
    for (const CanvasKey& key : _keys) {
        if (key.root) key.canvas->FitScreen(screen);
    }
    for (const CanvasKey& key : _keys) {
        // Run on root canvases only; nested ones sit inside a root's tree.
        if (key.root) LayoutRebuilder::Run(key.canvas->Owner());
    }
    for (Canvas* canvas : _canvases)
        canvas->Rebuild();

    OverlayQueue* queue = app->Device<OverlayQueue>();
    if (!queue) {
        app->SetDevice(std::make_shared<OverlayQueue>());
        queue = app->Device<OverlayQueue>();
    }
    // The UI is the queue's filler: what it holds from an undrawn frame is stale.
    queue->Clear();
    // Submitted in draw order, so later canvases cover earlier ones.
    for (Canvas* canvas : _canvases) {
        if (!canvas->List().commands.empty()) queue->Submit(canvas->List());
    }
}

} // namespace engine
