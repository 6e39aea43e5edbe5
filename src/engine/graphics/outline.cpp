/*
 * Lists the outline in its type's render registry between enable and disable.
 */
#include "engine/graphics/outline.h"

#include "engine/graphics/render_registry.h"

namespace engine {

void Outline::OnEnable() { RenderRegistry<Outline>::Add(this); }
void Outline::OnDisable() { RenderRegistry<Outline>::Remove(this); }

} // namespace engine
