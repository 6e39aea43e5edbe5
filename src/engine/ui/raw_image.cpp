/*
 * Fills the element's rectangle with one quad carrying the uv rectangle.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void RawImage::OnPopulateMesh(UiMesh& mesh, Vec4 color) { mesh.Quad(GetRectTransform().GetRect(), _uvRect, color); }

} // namespace engine
