#pragma once

#include "game/customers/ai/a_decision_maker.h"

/// A passer-by only walks the street.
class PasserByDecisionMaker final : public ADecisionMaker {
public:
    void Created() override;
};
