#include "game/tutorials/instruction.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

void Instruction::ShowMessage(const std::string& message) {
    SetMessage(message);
    const bool has = HaveMessage();
    Owner().SetActive(has);
    SetAnimStatus(has);
}

void Instruction::SetMessage(const std::string& message) {
    if (_instructionText) _instructionText->SetText(message);
}

void Instruction::SetAnimStatus(bool show) {
    // A bubble hidden for want of a message comes back when it is shown with one.
    if (show && !Owner().ActiveSelf()) Owner().SetActive(true);
    if (_animator && _animator->IsActiveAndEnabled()) _animator->SetBool("Show", show);
}

bool Instruction::HaveMessage() const { return _instructionText && !_instructionText->GetText().empty(); }
