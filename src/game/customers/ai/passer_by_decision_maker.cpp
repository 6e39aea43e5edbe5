/*
 * Starts a passer-by: hides the bag, which a pooled customer may have carried as a shopper, and
 * enters RoadWalkState, which reports nothing, so no further choice is made here.
 */
#include "game/customers/ai/passer_by_decision_maker.h"

#include "engine/scene/scene_object.h"
#include "game/customers/ai/road_walk_state.h"
#include "game/customers/customer.h"
#include "game/customers/customer_bag.h"
#include "game/customers/state_machine.h"
#include "game/framework/utils/debug.h"

void PasserByDecisionMaker::Created() {
    ADecisionMaker::Created();
    if (CustomerBag* bag = _customer->Bag()) bag->Owner().SetActive(false);
    _customer->AIStateMachine()->Enter<Core::CustomersSystem::AI::RoadWalkState>();
    if (AiLogging) ColorLog::Log("Passer by created", engine::Color::Rgb(0, 1, 0, 1));
}
