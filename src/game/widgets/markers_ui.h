#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <functional>
#include <map>
#include <string_view>

class MarkerItemUI;

/// A layer of clickable labels anchored to world points. Each label follows its point on the
/// screen and hides while the point is off screen or behind the player. The layer empties itself
/// at every level end.
class MarkersUI final : public engine::Component {
public:
    /// The label copied for each marker; hidden when the layer is created.
    engine::Ref<MarkerItemUI> _originalItem;

    /// Adds a label for a world point and returns its id: the smallest id not in use.
    int AddMarker(std::string_view text, engine::Vec3 position, engine::Vec3 offset, std::function<void(int)> onClick);
    /// Removes a marker; an unknown id does nothing.
    void RemoveMarker(int id);
    [[nodiscard]] bool TryGetMarker(int id, MarkerItemUI*& item) const;
    /// Sets whether a marker may show; an unknown id does nothing.
    void SetMarkerActive(int id, bool active);
    void Clear();
    [[nodiscard]] std::size_t Count() const { return _items.size(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    [[nodiscard]] int FreeId() const;
    [[nodiscard]] bool OnScreen(engine::Vec3 world, engine::Vec3 screenPoint) const;

    std::map<int, engine::Ref<MarkerItemUI>> _items;
    engine::Rect _screen{};
};
