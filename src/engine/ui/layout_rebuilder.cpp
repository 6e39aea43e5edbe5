/*
 * Lays out an object tree, finishing the horizontal axis before it starts the vertical one. On
 * each axis wanted sizes are gathered from the leaves up, then real sizes are applied from the
 * root down, so parents know their children's needs and heights can depend on final widths. An
 * inactive object is skipped with everything below it.
 */
#include "engine/ui/layout_rebuilder.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout_element.h"

#include <exception>

namespace engine {

namespace {
void Gather(SceneObject& object, int axis) {
    if (!object.ActiveSelf()) return;
    for (const auto& child : object.Children())
        Gather(*child, axis);
    for (const auto& c : object.Components()) {
        auto* source = dynamic_cast<LayoutSource*>(c.get());
        if (!source || !c->Enabled()) continue;
        // Caught per component, so one that throws is logged and the rest of the tree is still
        // laid out.
        try {
            if (axis == 0) {
                source->CalculateLayoutInputHorizontal();
            } else {
                source->CalculateLayoutInputVertical();
            }
        } catch (const std::exception& e) {
            Hooks::LogException(e);
        }
    }
}

void Apply(SceneObject& object, int axis) {
    if (!object.ActiveSelf()) return;
    // Pass 0 takes the controllers that size their own object, so that in pass 1 a group divides
    // the new size among its children.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : object.Components()) {
            auto* controller = dynamic_cast<LayoutController*>(c.get());
            if (!controller || !c->Enabled() || controller->ControlsSelf() != (pass == 0)) continue;
            try {
                if (axis == 0) {
                    controller->SetLayoutHorizontal();
                } else {
                    controller->SetLayoutVertical();
                }
            } catch (const std::exception& e) {
                Hooks::LogException(e);
            }
        }
    }
    for (const auto& child : object.Children())
        Apply(*child, axis);
}
} // namespace

void LayoutRebuilder::Run(SceneObject& root) {
    for (int axis = 0; axis < 2; ++axis) {
        Gather(root, axis);
        Apply(root, axis);
    }
}

} // namespace engine
