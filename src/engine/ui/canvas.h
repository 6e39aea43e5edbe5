#pragma once

#include "engine/graphics/draw_list_2d.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

namespace engine {

class Graphic;
class RectTransform;
class SceneObject;

/// A surface of UI: a screen overlay scaled to fit the reference size, or a panel placed in the
/// world (price tags, bubbles). It gathers the graphics below it in hierarchy order and batches
/// them into one draw list. A nested canvas starts its own list, drawn after its parent's; it keeps
/// its parent's sorting order unless it overrides it, and the groups and masks above it still apply.
class Canvas final : public Component {
public:
    enum class Mode : std::uint8_t { Screen, World };

    Mode mode = Mode::Screen;
    /// Higher orders draw above and take touches first.
    int sortingOrder = 0;
    /// For a nested canvas: use `sortingOrder` instead of the parent's.
    bool overrideSorting = false;
    /// The layout size the screen is fitted to (portrait reference).
    Vec2 referenceSize{1080, 2340};

    /// Screen pixels per canvas unit (1 for a world canvas, whose units are its own).
    [[nodiscard]] float ScaleFactor() const { return _scale; }
    [[nodiscard]] bool IsRoot() const;
    [[nodiscard]] Canvas* ParentCanvas() const;
    [[nodiscard]] Canvas& RootCanvas();
    [[nodiscard]] const Canvas& RootCanvas() const;
    [[nodiscard]] bool IsWorld() const;
    [[nodiscard]] int EffectiveSortingOrder() const;
    /// Whether an enabled hit-test component sits beside it.
    [[nodiscard]] bool TakesTouches() const;
    [[nodiscard]] const DrawList2D& List() const { return _list; }
    [[nodiscard]] std::uint64_t ListRevision() const { return _listRevision; }
    /// Sequence number of registration, a stable tie-break between equal sorting orders.
    [[nodiscard]] std::uint64_t Sequence() const { return _sequence; }
    /// Nesting depth below the root canvas.
    [[nodiscard]] int Depth() const;

    /// The topmost graphic below `screenPoint` that takes touches, or null; `alsoBlocked` is set
    /// when a group with touches blocked hid a graphic there.
    [[nodiscard]] Graphic* Raycast(Vec2 screenPoint) const;

    // Driven by the UI module.
    /// A root screen canvas fits itself to the screen.
    void FitScreen(Vec2 screenSize);
    /// Refills the local meshes that changed and, when anything changed, the draw list.
    void Rebuild();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        Graphic* graphic = nullptr; ///< Only valid during the rebuild that collected it.
        Rect clip{};
        bool clipped = false;
        float alpha = 1;
        std::uint64_t meshRevision = 0;
        std::uint64_t transformVersion = 0;
        bool operator==(const Entry&) const = default;
    };
    struct WalkState {
        float alpha = 1;
        bool clipped = false;
        Rect clip{};
        bool blocks = true;
    };
    void Collect(const SceneObject& object, WalkState state, bool isRoot);
    Graphic* RaycastIn(const SceneObject& object, Vec2 point, WalkState state, bool isRoot) const;
    static WalkState Enter(const SceneObject& object, WalkState state);
    /// What groups and masks above this canvas's object (a nested canvas's surroundings) pass down.
    [[nodiscard]] WalkState Inherited() const;
    static WalkState Above(const SceneObject* object);
    void FillList();

    DrawList2D _list;
    std::vector<Entry> _entries;
    std::vector<Entry> _previous;
    std::vector<Vertex2D> _scratch;
    std::uint64_t _listRevision = 0;
    std::uint64_t _sequence = 0;
    std::uint64_t _rootVersion = 0;
    float _scale = 1;
};

} // namespace engine
