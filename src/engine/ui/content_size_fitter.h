#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout_element.h"

#include <cstdint>

namespace engine {

/// Sizes its own rect to the minimum or preferred size that its object's layout sources report
/// (a text's wrapped height, a layout group's content).
class ContentSizeFitter final : public Component, public LayoutController {
public:
    enum class Fit : std::uint8_t { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void SetLayoutHorizontal() override { Apply(0); }
    void SetLayoutVertical() override { Apply(1); }
    [[nodiscard]] bool ControlsSelf() const override { return true; }

private:
    void Apply(int axis);
};

} // namespace engine
