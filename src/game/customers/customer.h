#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "game/framework/game_enums.h"
#include "game/framework/pools/pool.h"
#include "game/framework/tweens/tween.h"

#include <memory>

namespace engine {
class NavMeshAgent;
class Transform;
} // namespace engine
class CustomerSystem;
class CashDeskSystem;
class ProductPoints;
class EconomicsSystem;
class ProgressionSystem;
class EmotionMarker;
class TriggerTracker;
class CustomerAnimator;
class CustomerBag;
class CustomerPaymentInHand;
class CustomerPlan;
class IStateMachine;
class IDecisionMaker;
class ADecisionMaker;

/// One pooled person in the level, a shopper or a passer-by. The customer system takes it from
/// its pool, hands it its collaborators and sets up its AI; from then on it advances its state
/// machine every frame. Each character model is a subclass, so that each has its own pool.
class Customer : public Drovi::Entities::Element, public Drovi::Tweens::ITweenable {
public:
    Customer();
    ~Customer() override;

    /// Raised with the product and the emotion the marker shows.
    engine::CallbackList<ProductType, EmotionStatus> OnEmotion;

    void Construct(CustomerSystem* customerSystem, EconomicsSystem* economicsSystem,
                   ProgressionSystem* progressionSystem, CashDeskSystem* cashDeskSystem, ProductPoints* productPoints);
    /// Builds a fresh decision maker of type T, plan, states and pay type.
    template <class T> void InitAI();
    /// A joy animation, when a payment is solved.
    void EnjoyedReaction();
    [[nodiscard]] int GetPoolStartElementsCount() const override { return 5; }
    [[nodiscard]] engine::SceneObject& TweenObject() const override { return Owner(); }

    [[nodiscard]] CustomerBag* Bag() const { return _customerBag.Get(); }
    [[nodiscard]] ::CustomerPaymentInHand* CustomerPaymentInHand() const { return _customerPaymentInHand.Get(); }
    [[nodiscard]] ::CustomerPlan* CustomerPlan() const { return _customerPlan.Get(); }
    [[nodiscard]] IStateMachine* AIStateMachine() const { return _stateMachine.get(); }
    [[nodiscard]] IDecisionMaker* AIDecisionMaker() const { return _decisionMaker; }
    [[nodiscard]] CustomerPayType PayType() const { return _payType; }
    void SetPayType(CustomerPayType payType) { _payType = payType; }
    [[nodiscard]] bool AIInitialized() const { return _aiInitialized; }
    [[nodiscard]] CustomerSystem* GetCustomerSystem() const { return _customerSystem; }

    [[nodiscard]] engine::NavMeshAgent* Agent() const { return _agent.Get(); }
    [[nodiscard]] ::TriggerTracker* TriggerTracker() const { return _triggerTracker.Get(); }
    [[nodiscard]] ::CustomerAnimator* CustomerAnimator() const { return _customerAnimator.Get(); }
    [[nodiscard]] ::EmotionMarker* EmotionMarker() const { return _emotionMarker.Get(); }
    /// Where taken products are held until they go onto the belt; null without one.
    [[nodiscard]] engine::Transform* RightHand() const;
    [[nodiscard]] engine::Transform* LeftHand() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnReturnedToPool() override;

private:
    void InitAI(ADecisionMaker& decisionMaker);
    void RelayEmotion(ProductType product, EmotionStatus status);
    /// Destroys the products still in the hand, so that a reused customer starts empty-handed.
    void DropHeldProducts();

    CustomerSystem* _customerSystem = nullptr;
    CashDeskSystem* _cashDeskSystem = nullptr;
    ProductPoints* _productPoints = nullptr;
    EconomicsSystem* _economicsSystem = nullptr;
    ProgressionSystem* _progressionSystem = nullptr;
    engine::Ref<::EmotionMarker> _emotionMarker;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<::TriggerTracker> _triggerTracker;
    engine::Ref<::CustomerAnimator> _customerAnimator;
    engine::Ref<CustomerBag> _customerBag;
    engine::Ref<::CustomerPaymentInHand> _customerPaymentInHand;
    std::unique_ptr<IStateMachine> _stateMachine;
    IDecisionMaker* _decisionMaker = nullptr; ///< A component on this object; see `_decisionMakerRef`.
    engine::Ref<ADecisionMaker> _decisionMakerRef;
    engine::Ref<::CustomerPlan> _customerPlan;
    CustomerPayType _payType = CustomerPayType::Cash;
    bool _aiInitialized = false;
};

class MarketDecisionMaker;
class PasserByDecisionMaker;
extern template void Customer::InitAI<MarketDecisionMaker>();
extern template void Customer::InitAI<PasserByDecisionMaker>();
