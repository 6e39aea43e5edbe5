/*
 * Ties a customer's components, AI states and decision maker together, and readies the object for
 * reuse from a pool. OnCreate finds the components, Construct hands in the shop systems, and
 * InitAI builds a new plan and state machine from both, so it has to come last. After that OnFrame
 * runs the state machine, while the decision maker switches states as they report.
 * OnReturnedToPool winds the use up, and the next InitAI replaces what is left of it.
 */
#include "game/customers/customer.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "game/customers/ai/checkout_products_state.h"
#include "game/customers/ai/choose_product_point_state.h"
#include "game/customers/ai/choose_product_state.h"
#include "game/customers/ai/customer_ai_state_machine.h"
#include "game/customers/ai/get_out_from_market_state.h"
#include "game/customers/ai/go_to_cash_desk.h"
#include "game/customers/ai/go_to_product_point_state.h"
#include "game/customers/ai/go_to_store_state.h"
#include "game/customers/ai/market_decision_maker.h"
#include "game/customers/ai/passer_by_decision_maker.h"
#include "game/customers/ai/pay_for_products_state.h"
#include "game/customers/ai/road_walk_state.h"
#include "game/customers/ai/stay_in_queue_state.h"
#include "game/customers/customer_animator.h"
#include "game/customers/customer_bag.h"
#include "game/customers/customer_payment_in_hand.h"
#include "game/customers/customer_plan.h"
#include "game/customers/emotion_marker.h"
#include "game/customers/trigger_tracker.h"
#include "game/floor/container_product.h"

using namespace Core::CustomersSystem::AI;

Customer::Customer() = default;
// Destroying the unique_ptr to the state machine needs the full type of what it holds, which this
// file includes.
Customer::~Customer() = default;

void Customer::Construct(CustomerSystem* customerSystem, EconomicsSystem* economicsSystem,
                         ProgressionSystem* progressionSystem, CashDeskSystem* cashDeskSystem,
                         ProductPoints* productPoints) {
    _customerSystem = customerSystem;
    _economicsSystem = economicsSystem;
    _progressionSystem = progressionSystem;
    _cashDeskSystem = cashDeskSystem;
    _productPoints = productPoints;
    // The marker is found in OnCreate; if Construct ran earlier, the marker would be left without
    // product points.
    if (_emotionMarker) _emotionMarker->SetProductPoints(productPoints);
}

void Customer::OnCreate() {
    _emotionMarker = GetInChildren<::EmotionMarker>(true);
    _agent = Get<engine::NavMeshAgent>();
    _triggerTracker = Get<::TriggerTracker>();
    _customerAnimator = Get<::CustomerAnimator>();
    _customerBag = GetInChildren<CustomerBag>(true);
    _customerPaymentInHand = GetInChildren<::CustomerPaymentInHand>(true);
}

void Customer::OnEnable() {
    // Paired with OnDisable, so that a customer switched on again doesn't relay each emotion
    // twice.
    if (_emotionMarker) _emotionMarker->OnEmotion.Add({this, &Customer::RelayEmotion});
}

void Customer::OnDisable() {
    if (_emotionMarker) _emotionMarker->OnEmotion.Clear();
}

void Customer::RelayEmotion(ProductType product, EmotionStatus status) { OnEmotion.Invoke(product, status); }

void Customer::OnFrame() {
    if (_aiInitialized && _stateMachine) _stateMachine->Update();
}

engine::Transform* Customer::RightHand() const { return _customerAnimator ? _customerAnimator->RightHand() : nullptr; }

engine::Transform* Customer::LeftHand() const { return _customerAnimator ? _customerAnimator->LeftHand() : nullptr; }

// Adds the new maker first; the overload below spares it by address while it removes the rest.
template <class T> void Customer::InitAI() { InitAI(Owner().Add<T>()); }

// The template body is in this file, so another type of decision maker needs its own instantiation
// here to be usable elsewhere.
template void Customer::InitAI<MarketDecisionMaker>();
template void Customer::InitAI<PasserByDecisionMaker>();

void Customer::InitAI(ADecisionMaker& decisionMaker) {
    // A customer from the pool still carries the decision maker and plan of its last use.
    std::vector<engine::Ref<ADecisionMaker>> makers;
    Owner().GetAll(makers);
    for (const auto& old : makers) {
        if (old && old.Get() != &decisionMaker) engine::Destroy(*old);
    }
    if (_customerPlan) engine::Destroy(*_customerPlan);
    // Lets the old states drop their subscriptions before the machine is replaced. After a return
    // to the pool this is the second Dispose, so the states must bear a repeated one.
    if (_stateMachine) _stateMachine->Dispose();

    _decisionMaker = &decisionMaker;
    _decisionMakerRef = &decisionMaker;
    _customerPlan = &Owner().Add<::CustomerPlan>();
    _customerPlan->Construct(_progressionSystem, _customerSystem);

    ::EmotionMarker* marker = _emotionMarker.Get();
    engine::NavMeshAgent* agent = _agent.Get();
    ::TriggerTracker* tracker = _triggerTracker.Get();
    ::CustomerAnimator* animator = _customerAnimator.Get();
    CustomerAIStateMachine::States states;
    // Files each state under its concrete class, read from the unique_ptr's element type; the
    // decision makers name states by that class too.
    const auto add = [&states](auto state) {
        using State = typename decltype(state)::element_type;
        states.emplace_back(std::type_index(typeid(State)), std::move(state));
    };
    // Shoppers and passers-by get the same ten states; what differs is the decision maker.
    add(std::make_unique<GoToStoreState>(marker, agent, tracker, animator, *this));
    add(std::make_unique<ChooseProductPointState>(*this, _productPoints, marker));
    add(std::make_unique<GoToProductPointState>(marker, agent, tracker, animator, *this));
    add(std::make_unique<ChooseProductState>(_economicsSystem, animator, marker, *this));
    add(std::make_unique<GetOutFromMarketState>(_customerSystem, agent, animator, marker, *this));
    add(std::make_unique<GoToCashDesk>(_cashDeskSystem, tracker, agent, animator, *this));
    add(std::make_unique<StayInQueueState>(_cashDeskSystem, agent, animator, marker, *this));
    add(std::make_unique<CheckoutProductsState>(_cashDeskSystem, agent, animator, *this));
    add(std::make_unique<PayForProductsState>(_cashDeskSystem, animator, *this));
    add(std::make_unique<RoadWalkState>(agent, animator, marker, *this));
    _stateMachine = std::make_unique<CustomerAIStateMachine>(std::move(states));

    // A draw of 0.3 gives Card, one of 0.5 Cash. It has to be settled before the payment object is
    // constructed with it below.
    _payType = engine::Random::Value() < 0.5f ? CustomerPayType::Card : CustomerPayType::Cash;
    if (engine::Transform* left = LeftHand(); left && _customerBag) _customerBag->Construct(*left);
    if (engine::Transform* right = RightHand(); right && _customerPaymentInHand) {
        _customerPaymentInHand->Construct(*right, _payType);
    }
    // Set last, so OnFrame leaves the machine alone until the setup is complete. No state is
    // entered here; the decision maker's Created does that.
    _aiInitialized = true;
}

void Customer::EnjoyedReaction() {
    if (_customerAnimator) _customerAnimator->Enjoyed();
}

void Customer::DropHeldProducts() {
    engine::Transform* hand = RightHand();
    if (!hand) return;
    for (const auto& product : hand->Owner().GetAllInChildren<ContainerProduct>(true)) {
        if (!product) continue;
        // Detaching empties the hand at once, even if the engine destroys the object later.
        product->GetTransform().SetParent(nullptr);
        engine::Destroy(product->Owner());
    }
}

void Customer::OnReturnedToPool() {
    Element::OnReturnedToPool();
    // Disposing comes first, so that the states' subscriptions and routines are gone before the
    // hand is emptied and the path cleared.
    if (_stateMachine) _stateMachine->Dispose();
    DropHeldProducts();
    if (_agent) _agent->ResetPath();
}
