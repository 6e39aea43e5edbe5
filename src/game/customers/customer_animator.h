#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>

namespace engine {
class Animator;
class Transform;
} // namespace engine

/// The animator parameters a person drives: walking speed, choosing and taking a product,
/// holding the payment up and down, and a joy reaction.
class CustomerAnimator final : public engine::Component {
public:
    const std::string Speed = "Speed";
    const std::string Take = "Take";
    const std::string Choose = "Choose";
    const std::string HandUp = "HandUp";
    const std::string HandDown = "HandDown";
    /// The bones that hold things: the payment and taken products right, the bag left.
    static constexpr std::string_view RIGHT_HAND_BONE = "GripR";
    static constexpr std::string_view LEFT_HAND_BONE = "GripL";

    void Walk(float speed);
    void ChooseProduct();
    void TakeProduct();
    /// Raises the payment to the till (true) or lowers it again (false).
    void GiveMoney(bool status);
    /// Plays "Joy1" or "Joy2", with equal chance.
    void Enjoyed();
    /// The cached animator, or the first one among the children when none is cached.
    [[nodiscard]] engine::Animator* Animator();
    [[nodiscard]] engine::Transform* RightHand() const;
    [[nodiscard]] engine::Transform* LeftHand() const;

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Animator> _animator;
};
