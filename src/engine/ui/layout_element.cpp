/*
 * Answers how large an object wants to be on an axis by polling its components. Each size query
 * hands a getter to one shared scan, which picks among the enabled layout sources. Nothing is
 * cached here, so an answer is as fresh as the values the sources hold at the time of the call.
 */
#include "engine/ui/layout_element.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <climits>

namespace engine {

namespace {
template <class F> float Combine(const RectTransform& rect, F&& read, float fallback) {
    float best = fallback;
    int bestPriority = INT_MIN;
    for (const auto& c : rect.Owner().Components()) {
        auto* source = dynamic_cast<LayoutSource*>(c.get());
        if (!source || !c->Enabled()) continue;
        const float v = read(*source);
        // Tested before the priority, so a source without an opinion does not hide a lower one: -1
        // at priority 1 and 40 at priority 0 give 40.
        if (v < 0) continue;
        const int p = source->LayoutPriority();
        if (p > bestPriority) {
            best = v;
            bestPriority = p;
        } else if (p == bestPriority) {
            best = std::max(best, v);
        }
    }
    return best;
}
} // namespace

float LayoutUtility::Min(const RectTransform& rect, int axis) {
    return axis == 0 ? Combine(
                           rect, [](const LayoutSource& s) { return s.MinWidth(); }, 0)
                     : Combine(
                           rect, [](const LayoutSource& s) { return s.MinHeight(); }, 0);
}

float LayoutUtility::Preferred(const RectTransform& rect, int axis) {
    const float pref = axis == 0 ? Combine(
                                       rect, [](const LayoutSource& s) { return s.PreferredWidth(); }, 0)
                                 : Combine(
                                       rect, [](const LayoutSource& s) { return s.PreferredHeight(); }, 0);
    // Min and preferred may come from different components, so a min of 80 from one lifts a
    // preferred of 50 from another to 80.
    return std::max(pref, Min(rect, axis));
}

float LayoutUtility::Flexible(const RectTransform& rect, int axis) {
    return axis == 0 ? Combine(
                           rect, [](const LayoutSource& s) { return s.FlexibleWidth(); }, 0)
                     : Combine(
                           rect, [](const LayoutSource& s) { return s.FlexibleHeight(); }, 0);
}

bool LayoutUtility::Ignores(const RectTransform& rect) {
    auto element = rect.Owner().Get<LayoutElement>();
    return element && element->Enabled() && element->ignoreLayout;
}

} // namespace engine
