/*
 * Fills a label with its text, world anchor and click callback, and switches it between its
 * interactable and non-interactable looks. Init can be called again to reuse a label, which makes
 * it interactable once more.
 */
#include "game/widgets/marker_item_ui.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

engine::RectTransform* MarkerItemUI::Rect() {
    if (!_rectTransform) _rectTransform = Get<engine::RectTransform>();
    return _rectTransform.Get();
}

engine::Button* MarkerItemUI::LabelButton() const { return Owner().GetInChildren<engine::Button>(true).Get(); }

void MarkerItemUI::Init(int id, std::string_view text, engine::Vec3 position, engine::Vec3 offset,
                        std::function<void(int)> onClick) {
    _id = id;
    _position = position;
    _offset = offset;
    if (_textMesh) _textMesh->SetText(text);
    SetViewMode(true);
    engine::Button* button = LabelButton();
    if (!button) return;
    // Old listeners go first, so a label set up again does not also fire its earlier callback.
    button->onClick.Clear();
    // The id and callback are captured by value, so the listener does not depend on Init's
    // arguments staying alive.
    if (onClick) button->onClick.Add([id, onClick = std::move(onClick)] { onClick(id); });
}

void MarkerItemUI::SetViewMode(bool status) {
    if (engine::Button* button = LabelButton()) button->SetInteractable(status);
    if (_canInteract) _canInteract->Owner().SetActive(status);
    if (_cantInteract) _cantInteract->Owner().SetActive(!status);
}
