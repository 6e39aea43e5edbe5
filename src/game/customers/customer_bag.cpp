/*
 * Hangs the bag in a hand; the pose follows the reparenting because it is relative to the hand.
 */
#include "game/customers/customer_bag.h"

#include "engine/scene/scene_object.h"

void CustomerBag::Construct(engine::Transform& hand) {
    GetTransform().SetParent(&hand, false);
    GetTransform().SetLocalPosition(_localPosition);
    GetTransform().SetLocalEulerAngles(_localRotation);
}
