/*
 * Keeps a map from ids to label copies and moves each live label to its world point's place on the
 * screen every frame. AddMarker copies the hidden original and files the copy under a free id, and
 * the other calls look that id up again. OnFrame reads each item's Active flag as the caller's
 * wish and turns its object on or off from that wish and the OnScreen test. Clear runs on request
 * and on the OnDeInit event, which is subscribed to from OnCreate until OnDestroy.
 */
#include "game/widgets/markers_ui.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_module.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/services_events.h"
#include "game/player/player.h"
#include "game/widgets/marker_item_ui.h"

void MarkersUI::OnCreate() {
    if (_originalItem) _originalItem->Owner().SetActive(false);
    const engine::Vec2 size = engine::GraphicsModule::CurrentScreenSize();
    _screen = {0, 0, size.x, size.y};
    ServicesEvents::OnDeInit.Subscribe(this, &MarkersUI::Clear);
}

void MarkersUI::OnDestroy() { ServicesEvents::OnDeInit.Unsubscribe(this, &MarkersUI::Clear); }

// Among the ids 0 to count - 1 at least one is free unless they fill the map exactly, in which
// case count itself is free. Ids {0, 2} give 1, and {0, 1} give 2.
int MarkersUI::FreeId() const {
    const int count = static_cast<int>(_items.size());
    for (int k = 0; k < count; ++k) {
        if (!_items.contains(k)) return k;
    }
    return count;
}

int MarkersUI::AddMarker(std::string_view text, engine::Vec3 position, engine::Vec3 offset,
                         std::function<void(int)> onClick) {
    if (!_originalItem) return -1;
    engine::SceneObject& original = _originalItem->Owner();
    engine::SceneObject& copy = engine::Copy(original, original.GetTransform().Parent());
    // The original was switched off in OnCreate, so the copy is switched on explicitly.
    copy.SetActive(true);
    const engine::Ref<MarkerItemUI> item = copy.Get<MarkerItemUI>();
    const int id = FreeId();
    item->Init(id, text, position, offset, std::move(onClick));
    _items[id] = item;
    return id;
}

void MarkersUI::RemoveMarker(int id) {
    const auto it = _items.find(id);
    if (it == _items.end()) return;
    // An empty reference has no object to destroy, but its entry still goes, which frees the id.
    if (it->second) engine::Destroy(it->second->Owner());
    _items.erase(it);
}

bool MarkersUI::TryGetMarker(int id, MarkerItemUI*& item) const {
    const auto it = _items.find(id);
    item = it == _items.end() ? nullptr : it->second.Get();
    return it != _items.end();
}

void MarkersUI::SetMarkerActive(int id, bool active) {
    const auto it = _items.find(id);
    if (it != _items.end() && it->second) it->second->Active = active;
}

void MarkersUI::Clear() {
    for (auto& [id, item] : _items) {
        if (item) engine::Destroy(item->Owner());
    }
    _items.clear();
}

bool MarkersUI::OnScreen(engine::Vec3 world, engine::Vec3 screenPoint) const {
    if (const engine::Ref<Player> player = Player::Instance) {
        const engine::Transform& body = player->GetTransform();
        const engine::Vec3 from = body.Position();
        // The point is taken at the player's own height, so only the horizontal direction decides
        // what is behind. A point straight above or below gives a zero direction, whose dot
        // product of 0 counts as in front.
        const engine::Vec3 to(world.x, from.y, world.z);
        const engine::Vec3 d = to - from;
        const float distance = glm::length(d);
        const engine::Vec3 direction = distance > 0.00001f ? d / distance : engine::Vec3(0);
        if (glm::dot(body.Forward(), direction) < 0) return false;
    }
    return screenPoint.x >= _screen.x && screenPoint.x < _screen.x + _screen.width && screenPoint.y >= _screen.y &&
           screenPoint.y < _screen.y + _screen.height;
}

void MarkersUI::OnFrame() {
    const engine::Camera* camera = engine::Camera::Main();
    for (auto& [id, item] : _items) {
        if (!item || !camera) continue;
        const engine::Vec3 world = item->Position() + item->Offset();
        engine::Vec3 screenPoint = camera->WorldToScreenPoint(world);
        screenPoint.z = 0;
        const bool show = item->Active && OnScreen(world, screenPoint);
        item->Owner().SetActive(show);
        if (show) item->GetTransform().SetPosition(screenPoint);
    }
}
