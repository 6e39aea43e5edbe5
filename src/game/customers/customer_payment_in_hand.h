#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/floor/i_tapable.h"
#include "game/framework/game_enums.h"

/// The cash or the card in a shopper's right hand. The player takes it with a press, which
/// starts the payment.
class CustomerPaymentInHand final : public engine::Component, public ITapable {
public:
    /// A local pose in the hand.
    struct PositionRotation {
        engine::Vec3 position{0};
        engine::Vec3 rotation{0}; ///< Euler angles, degrees.
    };

    PositionRotation _positionRotation;
    engine::Ref<engine::SceneObject> _cash;
    engine::Ref<engine::SceneObject> _card;

    [[nodiscard]] ::TapMode TapMode() const override { return ::TapMode::OnDown; }
    /// Moves into the hand at its pose and shows what this pay type hands over.
    void Construct(engine::Transform& hand, CustomerPayType payType);
    /// Shows the card only for a card payment and the cash only for a cash one.
    void PreparePayType(CustomerPayType payType);
    void TapInteract() override;
};
