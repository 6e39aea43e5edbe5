#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>

namespace engine {
class Animator;
class Text;
} // namespace engine

/// The finger's speech bubble. Its animator's bool "Show" brings the bubble in and out.
class Instruction final : public engine::Component {
public:
    engine::Ref<engine::Text> _instructionText;
    engine::Ref<engine::Animator> _animator;

    /// Sets the text and shows the bubble exactly when there is one.
    void ShowMessage(const std::string& message);
    /// Sets the text only.
    void SetMessage(const std::string& message);
    void SetAnimStatus(bool show);
    [[nodiscard]] bool HaveMessage() const;
};
