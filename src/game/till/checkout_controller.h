#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

/// The till's queue, places and basket. It announces the paid basket of the shopper at the till.
class CheckoutController final : public engine::Component {
public:
    /// The basket of the shopper at the till has been paid.
    engine::CallbackList<> OnProductsPayed;
};
