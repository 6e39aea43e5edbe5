#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/customers/ai/i_decision_maker.h"

#include <string_view>

class Customer;

/// A decision maker on a customer's object. Every notification writes a debug line when
/// `AiLogging` is set; subclasses choose the next state.
class ADecisionMaker : public engine::Component, public IDecisionMaker {
public:
    bool AiLogging = false;

    void ReachedStorePoint() override;
    void ReachedProductPoint() override;
    void GotProducts(ProductType type, int count) override;
    void FailedGetProduct() override;
    void FailedFindShelf() override;
    /// Finds the customer on its own object and hides its payment.
    void Created() override;
    void ReachedCashDesk() override;
    void Payed() override;
    void DestinationProductPointChosen() override;
    void NoDestinationProductPoint() override;
    void ProductsCheckedOut() override;

protected:
    void AiLog(std::string_view text) const;

    engine::Ref<Customer> _customer;
};
