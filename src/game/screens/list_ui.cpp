/*
 * Rebuilds a set of buttons from a template that stays in place as child 0, and passes each click
 * through OnButtonClick, which subclasses may override, to OnSelected.
 */
#include "game/screens/list_ui.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"

#include <string>

void ListUI::InitList(engine::Button& buttonTemplate, int index, int count, const Created& created) {
    engine::Transform* parent = buttonTemplate.GetTransform().Parent();
    if (parent) {
        // Destruction waits for the end of the frame, so the children keep their places meanwhile.
        for (int child = 1; child < parent->ChildCount(); ++child)
            engine::Destroy(parent->Child(child).Owner());
    }
    for (int i = 0; i < count; ++i) {
        const engine::Ref<engine::Button> button = engine::Copy(buttonTemplate, parent);
        if (!button) continue;
        button->Owner().SetName(std::to_string(index + i + 1));
        button->Owner().SetActive(true);
        // With index 10 and count 3, the buttons are named 11 to 13 but report 10 to 12.
        const int selected = index + i;
        const engine::Ref<ListUI> self(this);
        button->onClick.Add([self, selected, button] {
            // Both references are tested at click time, so the handler does nothing once either is
            // empty.
            if (self && button) self->OnButtonClick(selected, *button);
        });
        if (created) created(selected, *button);
    }
}

void ListUI::OnButtonClick(int index, engine::Button& /*button*/) { OnSelected.Invoke(index); }
