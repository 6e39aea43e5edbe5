#pragma once

#include "game/framework/game_enums.h"

/// What a customer's AI states report; the decision maker chooses the state that comes next.
class IDecisionMaker {
public:
    virtual ~IDecisionMaker() = default;
    virtual void ReachedStorePoint() = 0;
    virtual void ReachedProductPoint() = 0;
    virtual void GotProducts(ProductType type, int count) = 0;
    virtual void FailedGetProduct() = 0;
    virtual void ReachedCashDesk() = 0;
    virtual void Payed() = 0;
    virtual void FailedFindShelf() = 0;
    virtual void Created() = 0;
    virtual void NoDestinationProductPoint() = 0;
    virtual void DestinationProductPointChosen() = 0;
    virtual void ProductsCheckedOut() = 0;
};
