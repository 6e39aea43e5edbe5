#pragma once

#include "engine/scene/component.h"

namespace engine {

class RectTransform;

/// Something that tells layouts how big it wants to be on each axis. A negative value means
/// "no opinion". Inputs are calculated children first, the horizontal axis before the vertical.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    [[nodiscard]] virtual float MinWidth() const { return -1; }
    [[nodiscard]] virtual float PreferredWidth() const { return -1; }
    [[nodiscard]] virtual float FlexibleWidth() const { return -1; }
    [[nodiscard]] virtual float MinHeight() const { return -1; }
    [[nodiscard]] virtual float PreferredHeight() const { return -1; }
    [[nodiscard]] virtual float FlexibleHeight() const { return -1; }
    /// Sources of a higher priority on the same object override lower ones.
    [[nodiscard]] virtual int LayoutPriority() const { return 0; }
};

/// Something that sets rect sizes and positions: layout groups (their children) and size
/// fitters (their own). Runs parents first, the horizontal axis before the vertical.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    /// Controllers of their own size run before those of their children on the same object.
    [[nodiscard]] virtual bool ControlsSelf() const { return false; }
};

/// Overrides the sizes that the other components of its object report, or takes the object out
/// of its parent's layout.
class LayoutElement final : public Component, public LayoutSource {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int priority = 1;

    [[nodiscard]] float MinWidth() const override { return minWidth; }
    [[nodiscard]] float PreferredWidth() const override { return preferredWidth; }
    [[nodiscard]] float FlexibleWidth() const override { return flexibleWidth; }
    [[nodiscard]] float MinHeight() const override { return minHeight; }
    [[nodiscard]] float PreferredHeight() const override { return preferredHeight; }
    [[nodiscard]] float FlexibleHeight() const override { return flexibleHeight; }
    [[nodiscard]] int LayoutPriority() const override { return priority; }
};

/// Reads the combined layout sizes of an object: the highest priority that has an opinion wins,
/// and among equals the largest value. Preferred is never below min.
struct LayoutUtility {
    static float Min(const RectTransform& rect, int axis);
    static float Preferred(const RectTransform& rect, int axis);
    static float Flexible(const RectTransform& rect, int axis);
    /// Whether the object is left out of its parent's layout.
    static bool Ignores(const RectTransform& rect);
};

} // namespace engine
